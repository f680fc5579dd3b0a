#pragma once
// What a drag race needs to be run again exactly: the theme and start delay it was built with,
// the outfit and boosts it was raced in, and for every tap and boost fired the number of frames
// the race had run before it and whether it came between frames or inside one. The clock moves in whole frames and the
// physics is stepped once a frame, so the same inputs on the same build give the same time.
//
// The record's run is kept beside the save record, and the online leaderboard checks a
// submitted time by replaying its run.

#include "core/save_record.h"

#include <platform/json_store.h>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorvane {

enum class RunInputKind { tap, boost };

struct RunInput {
    std::int64_t frame = 0;  // frames the race had stepped when it came
    RunInputKind kind = RunInputKind::tap;
    // A player's touch or key comes between frames. An input given by a per-frame callback (a
    // bot's) comes inside the next frame, after its timers and before the race steps.
    bool inFrame = false;
    double ageMs = 0;  // a tap's age when rated: its age in the frame and the player's latency
    bool operator==(const RunInput&) const = default;
};

// What of the save record the race reads to build and drive the rider.
struct RunOutfit {
    std::vector<int> outfit = SaveRecord{}.outfit;  // as raced: after the dice drew theirs
    std::vector<int> boosts = SaveRecord{}.boosts;
    std::vector<int> bestSpeed = SaveRecord{}.bestSpeed;
    std::vector<int> bestWeight = SaveRecord{}.bestWeight;
    std::vector<int> bestGrip = SaveRecord{}.bestGrip;
    bool operator==(const RunOutfit&) const = default;
};

struct DragRun {
    long long timeMs = 0;  // what the run finished in, as the game showed it
    int theme = 1;
    int startDelayMs = 5000;
    RunOutfit rider;
    std::vector<RunInput> inputs;  // in the order the race took them
    bool operator==(const DragRun&) const = default;
};

// Five minutes of racing after the longest start delay, as the ghost keeps; more inputs than
// two a frame cannot come from a player.
inline constexpr std::int64_t kMaxRunFrames = (8000 + 5 * 60 * 1000) / 33;
inline constexpr std::size_t kMaxRunInputs = 2 * static_cast<std::size_t>(kMaxRunFrames);
inline constexpr const char* kRunFile = "dragrun.json";

// A record time in seconds as whole milliseconds, to the nearest; a time no run can reach (0 or
// below, beyond the no-record time, not a number) is no record.
long long recordMsOf(double seconds);

nlohmann::json toJson(const DragRun& run);

struct ParsedRun {
    std::optional<DragRun> run;
    std::string problem;  // why there is none: the first thing found wrong
};
// Strict: every member present with the right type, no unknown members, values in range, inputs
// in frame order.
ParsedRun parseRun(const nlohmann::json& value);

// The record-holder's fields of `run` put onto a record, the dice switched off: they drew the
// outfit the run already carries.
void wearRunOutfit(const RunOutfit& rider, SaveRecord& record);
RunOutfit runOutfitOf(const SaveRecord& record);

// The run of the record `recordMs` kept beside the save record; nothing, with one line on
// `log`, when it is missing, damaged or of another record.
std::optional<DragRun> loadRecordRun(const platform::JsonStore& store, long long recordMs, std::ostream& log);
bool saveRecordRun(const platform::JsonStore& store, const DragRun& run);

}  // namespace quorvane
