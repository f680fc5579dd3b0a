#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

namespace quorvane {

// One career level (`levelstructure` + id): 47 fields under the names of the level files.
// Positions and lengths are world units (one logical pixel), motor speeds degrees per second.
// Opponent q (1..3) is the fields starting with "Q<q>"; a parked opponent has an all-zero
// speed profile and an offset of 1600 or more.
struct LevelRecord {
    int length = 0;  // the finish line stands at x = -length
    std::string background;
    std::string scroll;
    std::array<double, 3> backcolor{};  // red, green, blue, each 0..1

    int Q1offset = 0;  // start offset: positive behind the player, negative ahead
    int Q2offset = 0;
    int Q3offset = 0;
    std::array<int, 9> Q1speed{};  // entry 1 at the start, then one per second, repeating 2..9
    std::array<int, 9> Q2speed{};
    std::array<int, 9> Q3speed{};

    std::string Q1rim, Q1frontWheel, Q1lowerArm, Q1upperArm, Q1head, Q1torso, Q1chair;
    std::string Q2rim, Q2frontWheel, Q2lowerArm, Q2upperArm, Q2head, Q2torso, Q2chair;
    std::string Q3rim, Q3frontWheel, Q3lowerArm, Q3upperArm, Q3head, Q3torso, Q3chair;
    std::string Q1as, Q1as2, Q2as, Q2as2, Q3as, Q3as2;  // stored, read by nothing

    std::string startLegs;
    std::string startbody;
    std::string finish;
    std::string introtext;
    std::string wintext;
    std::string loseText;
    std::array<int, 5> prizeMoney{};  // prizes for places 1..4, then the length shown
    std::array<int, 4> prizeBalls{};  // bingo balls for places 1..4
    std::string startSound;
    double balanceDensity = 0;  // base density of the opponents' balance weights

    bool operator==(const LevelRecord&) const = default;
};

inline constexpr std::size_t kLevelRecordFields = 47;

// The object of a level file: one member per field, lists as arrays in entry order.
nlohmann::json toJson(const LevelRecord& level);

// The record stored in `stored`, or the first problem found (a missing member, a wrong type,
// a list of the wrong length, a value out of range). Unknown members are ignored.
std::variant<LevelRecord, std::string> parseLevelRecord(const nlohmann::json& stored);

}  // namespace quorvane
