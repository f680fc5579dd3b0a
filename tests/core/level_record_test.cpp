/*
 * Drives level records through JSON and back: out with toJson, in with levelFromJson, which takes
 * the parsed content, the level's id and a log stream. An intact file yields its own values and an
 * empty log. A damaged one yields the complete built-in level plus one log line, and an id that
 * has no record throws.
 */
#include "core/level_record.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "core/level_catalogue.h"

namespace quorvane {
namespace {

TEST(LevelRecordJson, EveryLevelSurvivesItsFile) {
    for (int id : levelWriteOrder()) {
        SCOPED_TRACE(id);
        const LevelRecord& builtIn = *levelById(id);
        const nlohmann::json written = toJson(builtIn);
        EXPECT_EQ(written.size(), kLevelRecordFields);
        EXPECT_TRUE(written["Q2speed"].is_array());
        EXPECT_TRUE(written["length"].is_number_integer());
        EXPECT_TRUE(written["wintext"].is_string());

        // Going through text, not just the in-memory value, shows that the numbers also survive
        // being printed and parsed.
        const nlohmann::json fileContent = nlohmann::json::parse(written.dump());
        std::ostringstream log;
        EXPECT_EQ(levelFromJson(fileContent, id, log), builtIn);
        EXPECT_EQ(log.str(), "");
    }
}

TEST(LevelRecordJson, AnIntactEditedFileIsTakenAsItIs) {
    nlohmann::json stored = toJson(*levelById(14));
    stored["introtext"] = "Edited Castle";
    stored["Q1speed"][0] = 1;
    stored["comment"] = "members the game does not know are ignored";
    std::ostringstream log;
    const LevelRecord level = levelFromJson(stored, 14, log);
    EXPECT_EQ(level.introtext, "Edited Castle");
    EXPECT_EQ(level.Q1speed[0], 1);
    EXPECT_EQ(log.str(), "");
}

struct DamageCase {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
};

// Each entry breaks one thing in an otherwise good file. A null value plays the missing file, and
// parse with exceptions switched off turns broken text into a discarded value instead of throwing.
const DamageCase kDamageCases[] = {
    {"missing field", [](nlohmann::json& j) { j.erase("finish"); }},
    {"text where a number belongs", [](nlohmann::json& j) { j["length"] = "43750"; }},
    {"fractional length", [](nlohmann::json& j) { j["length"] = 43750.5; }},
    {"number where a text belongs", [](nlohmann::json& j) { j["Q2hoofd"] = 7; }},
    {"empty image name", [](nlohmann::json& j) { j["background"] = ""; }},
    {"truncated speed profile", [](nlohmann::json& j) { j["Q2speed"].erase(8); }},
    {"list where a number belongs", [](nlohmann::json& j) { j["levelbalans"] = nlohmann::json::array({0.45}); }},
    {"colour beyond 1", [](nlohmann::json& j) { j["backcolor"][1] = 163; }},
    {"negative motor speed", [](nlohmann::json& j) { j["Q3speed"][4] = -1070; }},
    {"boolean prize", [](nlohmann::json& j) { j["prijzengeld"][0] = true; }},
    {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); }},
    {"missing file", [](nlohmann::json& j) { j = nullptr; }},
    {"unreadable file", [](nlohmann::json& j) { j = nlohmann::json::parse("{\"length\": 4", nullptr, false); }},
};

TEST(LevelRecordJson, DamagedFileRacesOnTheBuiltInLevel) {
    for (const DamageCase& c : kDamageCases) {
        SCOPED_TRACE(c.what);
        nlohmann::json stored = toJson(*levelById(14));
        stored["introtext"] = "Edited Castle";  // must not survive: the whole file is distrusted
        // Damage comes after the edit, so a loader that mended only the bad field would still
        // return the edited introtext and fail the comparison.
        c.damage(stored);
        std::ostringstream log;
        EXPECT_EQ(levelFromJson(stored, 14, log), *levelById(14));
        const std::string line = log.str();
        EXPECT_TRUE(line.starts_with("levelstructure14.json: ")) << line;
        // One newline means one log line per rejected file.
        EXPECT_EQ(std::ranges::count(line, '\n'), 1) << line;
    }
}

TEST(LevelRecordJson, OnlyLevelsWithARecordCanBeLoaded) {
    std::ostringstream log;
    // Null content alone would fall back to the built-in level, as in the missing file case; these
    // ids have none to fall back on, so the call throws.
    EXPECT_THROW(levelFromJson(nullptr, kSpinRaceId, log), std::out_of_range);
    EXPECT_THROW(levelFromJson(nullptr, 3, log), std::out_of_range);
}

}  // namespace
}  // namespace quorvane
