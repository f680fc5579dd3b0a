/*
 * Checks the save format in both directions: the names, types and values toJson writes for a fresh
 * record, and the member each stored field lands in when repairRecord reads it. The literal
 * kStoredRecord and storedRecordByMember describe the same record, once as a file and once as
 * members, and have to be changed together. Reading and writing back must also reproduce the text.
 * The last test fixes the counting from 1 that at1 provides for the lists.
 */
#include "core/save_record.h"

#include <gtest/gtest.h>

#include <numeric>

namespace quorvane {
namespace {

TEST(SaveRecordJson, FreshRecordIsWrittenWithTheRightTypes) {
    const nlohmann::json j = toJson(freshRecord());
    EXPECT_EQ(j.size(), 39u);
    // Only a number is asked for, since a record time may have decimals; the counters below have
    // to be integers.
    EXPECT_TRUE(j["highScore"].is_number());
    EXPECT_EQ(j["highScore"], 10000);
    // JSON equality keeps booleans and numbers apart, so a switch written as 1 would fail here.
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
    // No game under way is stored as an empty list, not as null or an absent member.
    EXPECT_EQ(j["bingovolgorde"], nlohmann::json::array());
    EXPECT_EQ(j["currentkaart"], nlohmann::json::array());
    // The type needs its own check because JSON equality treats 5000 and 5000.0 as the same value.
    for (const char* whole : {"levels", "tokens", "geld", "bingoplaats", "bingoballen", "rittenteller"}) {
        EXPECT_TRUE(j[whole].is_number_integer()) << whole;
    }
    EXPECT_TRUE(j["outfit"][5].is_number_integer());
    EXPECT_EQ(j["outfit"], nlohmann::json({1, 1, 1, 1, 1, 9, 1}));
    EXPECT_EQ(j["geld"], 5000);
    EXPECT_EQ(j["vrij6"].size(), 39u);
    // Index 8 is boost 9, the only boost owned at the start and the one equipped in the outfit's
    // sixth place. Boost 1 is not owned, unlike rim 1.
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
    // Comparing the text catches a whole number that came back as a fraction, such as 1 turned
    // into 1.0, which the comparison of values above lets through.
    EXPECT_EQ(toJson(read.record).dump(), written.dump());
}

// A record as a player's file holds it, every field away from its fresh value, and a member of a
// later build. Read, it lands in the members it belongs to; written, it is the same file again.
constexpr const char* kStoredRecord = R"({
  "Hbalans": [3, 1, 6, 0, 0],
  "Hgrip": [21, 0, 0, 0, 0],
  "Hspeed": [16, 11, 5, 0, 0],
  "assistNoFalls": true,
  "assistPace": 90,
  "assistTiming": "wide",
  "bingoballen": 6,
  "bingokaart": [1, 0, 0],
  "bingoplaats": 4,
  "bingovolgorde": [99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 88, 87, 86, 85, 84, 83, 82, 81, 80,
                    79, 78, 77, 76, 75, 74, 73, 72, 71, 70, 69, 68, 67, 66, 65, 64, 63, 62, 61, 60,
                    59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40,
                    39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20,
                    19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1],
  "bingovrij1": [1, 0, 0, 0, 0],
  "bingovrij2": [0, 1, 0, 0, 0],
  "bingovrij3": [0, 0, 1, 0, 0],
  "boosts": [1, 0, 1, 0],
  "cloudSync": {"device": "tablet"},
  "currentkaart": [99, 12, 35, 47, 51, 3, 98, 26, 60, 77, 8, 44, 97, 82, 90],
  "dummy1": [0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
             0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "endingSeen": true,
  "geld": -123456,
  "ghostOn": false,
  "highScore": 17.375,
  "highScoreAssisted": true,
  "latencyMs": -40,
  "levels": 4,
  "levelsgehaald": [1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "musicOn": false,
  "outfit": [3, 2, 2, 1, 1, 10, 7],
  "playerName": "Opa",
  "rittenteller": 17,
  "rolstoel": [2, 3, 4, 5, 6, 7],
  "soundOn": false,
  "tokens": 12,
  "tussenTijden": [3.5, 7.25, 11.0, 15.5],
  "vrij1": [1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "vrij2": [1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "vrij3": [1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "vrij4": [1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "vrij5": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "vrij6": [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
  "vrij7": [1, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]
})";

// Spells out by hand where each field of kStoredRecord belongs. A pair of names swapped alike in
// reading and writing, say Hbalans and Hgrip, would survive a round trip but not a comparison with
// this record.
SaveRecord storedRecordByMember() {
    SaveRecord r = freshRecord();
    r.bestWeight = {3, 1, 6, 0, 0};
    r.bestGrip = {21, 0, 0, 0, 0};
    r.bestSpeed = {16, 11, 5, 0, 0};
    r.assistNoFalls = true;
    r.assistPace = 90;
    r.assistTiming = AssistTiming::wide;
    r.bingoBalls = 6;
    r.bingoRowsPaid = {1, 0, 0};
    // The balls before the fourth are 99, 98 and 97. They stand at the first place of the card's
    // first row, the second of the second and the third of the third, which gives the three mark
    // rows below.
    r.bingoPosition = 4;
    r.bingoDrawOrder.resize(99);
    std::iota(r.bingoDrawOrder.rbegin(), r.bingoDrawOrder.rend(), 1);
    r.bingoMarks1 = {1, 0, 0, 0, 0};
    r.bingoMarks2 = {0, 1, 0, 0, 0};
    r.bingoMarks3 = {0, 0, 1, 0, 0};
    r.boosts = {1, 0, 1, 0};
    // Holds the members the game does not know under their own names, as they stood at the top
    // level of the file.
    r.unknownFields = {{"cloudSync", {{"device", "tablet"}}}};
    r.bingoCard = {99, 12, 35, 47, 51, 3, 98, 26, 60, 77, 8, 44, 97, 82, 90};
    // Place 3 is index 2 in the stored dummy1 list.
    at1(r.spareFlags, 3) = 3;
    r.endingSeen = true;
    r.money = -123456;
    r.ghostOn = false;
    r.highScore = 17.375;
    r.highScoreAssisted = true;
    r.latencyMs = -40;
    r.levels = 4;
    for (int slot = 1; slot <= 3; ++slot) at1(r.levelsWon, slot) = 1;
    r.musicOn = false;
    r.outfit = {3, 2, 2, 1, 1, 10, 7};
    r.playerName = "Opa";
    r.racesStarted = 17;
    r.chairLook = {2, 3, 4, 5, 6, 7};
    r.soundOn = false;
    r.tokens = 12;
    r.splitTimes = {3.5, 7.25, 11, 15.5};
    // From here on the flags are added to those a fresh record already has, so place 1 stays set
    // for the five kinds of parts and boost 9 stays owned beside boost 10.
    at1(r.ownedRims, 3) = 1;
    at1(r.ownedArms, 2) = 1;
    at1(r.ownedHeads, 2) = at1(r.ownedHeads, 4) = 1;
    at1(r.ownedFrontWheels, 5) = 1;
    at1(r.ownedChairs, 6) = 1;
    at1(r.ownedBoosts, 10) = 1;
    at1(r.spareOwned, 7) = 5;
    return r;
}

TEST(SaveRecordJson, StoredRecordWithEveryFieldReadsIntoItsMembersAndWritesBackUnchanged) {
    const nlohmann::json stored = nlohmann::json::parse(kStoredRecord);
    // The one unknown member is cloudSync. When toJson gains a field, this stops the test until
    // kStoredRecord has it too; otherwise the new field could go untested.
    ASSERT_EQ(stored.size(), toJson(freshRecord()).size() + 1) << "every field, and one unknown";
    const RepairedRecord read = repairRecord(stored);
    EXPECT_TRUE(read.repairs.empty()) << read.repairs.front();
    EXPECT_EQ(read.record, storedRecordByMember());
    // Members come out sorted by name on both sides, so the order and spacing of the literal do
    // not matter, but 11.0 written as 11 would show.
    EXPECT_EQ(toJson(read.record).dump(2), stored.dump(2));
}

TEST(SaveRecordLists, CountFromOne) {
    SaveRecord record = freshRecord();
    EXPECT_EQ(at1(record.ownedBoosts, 9), 1);
    EXPECT_EQ(at1(record.outfit, 6), 9);
    // Writes through at1 and reads by plain index, which shows that it returns a reference into
    // the list and that place 22 is index 21.
    at1(record.levelsWon, 22) = 1;
    EXPECT_EQ(record.levelsWon[21], 1);
    EXPECT_THROW(at1(record.outfit, 0), std::out_of_range);
    // The outfit has seven places, so 8 is the first beyond its end; 0 is refused as well and does
    // not wrap round.
    EXPECT_THROW(at1(record.outfit, 8), std::out_of_range);
}

}  // namespace
}  // namespace quorvane
