#pragma once
// One whole race, run headless as fast as the processor allows, with a bot at the wheel.

#include "core/save_record.h"
#include "race/race_bot.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvane::balance {

struct RaceSetup {
    int levelId = 1;
    SaveRecord record;  // also the player's settings: the calibrated latency
    BotSkill skill = BotSkill::perfect;
    std::uint32_t seed = 1;
    double lateByMs = 0;           // a person's taps land this much later still
    double patienceSeconds = 240;  // a race not over by then counts as given up
    std::string scene = {};        // empty: the race of `levelId`
};

struct RaceRun {
    bool finished = false;
    bool fell = false;
    int place = 0;
    double raceSeconds = 0;
    std::vector<std::optional<double>> opponentSeconds;  // racing opponents only, by their start signal
    SaveRecord recordAfter;
};

RaceRun runRace(const RaceSetup& setup);

// The outcome of a race without the record after it.
struct RaceOutcome {
    bool finished = false;
    bool fell = false;
    int place = 0;
    double raceSeconds = 0;
    double fastestOpponentSeconds = 0;  // 0: none came in while the race was watched
};

// Every race in one of `jobs` child processes, each with its own app; in the order given.
// Call it while no app is alive: a child starts from a copy of this process.
std::vector<RaceOutcome> runRacesInParallel(const std::vector<RaceSetup>& setups, int jobs);

}  // namespace quorvane::balance
