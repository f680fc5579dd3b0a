#include "core/save_record.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(SaveRecordJson, FreshRecordIsWrittenWithTheRightTypes) {
    const nlohmann::json j = toJson(freshRecord());
    EXPECT_EQ(j.size(), 39u);
    EXPECT_TRUE(j["highScore"].is_number());
    EXPECT_EQ(j["highScore"], 10000);
    EXPECT_EQ(j["soundOn"], true);
    EXPECT_EQ(j["musicOn"], true);
    EXPECT_EQ(j["ghostOn"], true);
    EXPECT_EQ(j["latencyMs"], 0);
    EXPECT_EQ(j["assistTiming"], "standard");
    EXPECT_EQ(j["assistPace"], 100);
    EXPECT_EQ(j["assistNoFalls"], false);
    EXPECT_EQ(j["highScoreAssisted"], false);
    EXPECT_EQ(j["endingSeen"], false);
    EXPECT_EQ(j["playerName"], "Grandpa Tolvek");
    EXPECT_EQ(j["bingovolgorde"], nlohmann::json::array());
    EXPECT_EQ(j["currentkaart"], nlohmann::json::array());
    for (const char* whole : {"levels", "tokens", "geld", "bingoplaats", "bingoballen", "rittenteller"}) {
        EXPECT_TRUE(j[whole].is_number_integer()) << whole;
    }
    EXPECT_TRUE(j["outfit"][5].is_number_integer());
    EXPECT_EQ(j["outfit"], nlohmann::json({1, 1, 1, 1, 1, 9, 1}));
    EXPECT_EQ(j["geld"], 5000);
    EXPECT_EQ(j["vrij6"].size(), 39u);
    EXPECT_EQ(j["vrij6"][8], 1);
    EXPECT_EQ(j["vrij6"][0], 0);
    EXPECT_EQ(j["vrij1"][0], 1);
    EXPECT_EQ(j["levelsgehaald"], nlohmann::json(std::vector<int>(39, 0)));
    EXPECT_EQ(j["rolstoel"], nlohmann::json({1, 1, 1, 1, 1, 1}));
}

TEST(SaveRecordJson, FreshRecordReadBackIsUnchanged) {
    const nlohmann::json written = toJson(freshRecord());
    const nlohmann::json fileContent = nlohmann::json::parse(written.dump());
    const RepairedRecord read = repairRecord(fileContent);
    EXPECT_TRUE(read.repairs.empty());
    EXPECT_EQ(read.record, freshRecord());
    EXPECT_EQ(toJson(read.record), written);
    EXPECT_EQ(toJson(read.record).dump(), written.dump());
}

TEST(SaveRecordLists, CountFromOne) {
    SaveRecord record = freshRecord();
    EXPECT_EQ(at1(record.ownedBoosts, 9), 1);
    EXPECT_EQ(at1(record.outfit, 6), 9);
    at1(record.levelsWon, 22) = 1;
    EXPECT_EQ(record.levelsWon[21], 1);
    EXPECT_THROW(at1(record.outfit, 0), std::out_of_range);
    EXPECT_THROW(at1(record.outfit, 8), std::out_of_range);
}

}  // namespace
}  // namespace quorvane
