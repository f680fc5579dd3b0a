#pragma once
// What makes one race: the career race, the spin race and the drag race are one race scene run
// with different configurations.

#include "core/level_catalogue.h"
#include "core/level_record.h"
#include "core/save_record.h"
#include "core/rig/rig.h"
#include "race/opponents.h"
#include "race/race_rules.h"
#include "race/timing_drive.h"
#include "core/scene_names.h"

#include <platform/color.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Random;
}

namespace quorvane {

// Builds an opponent into the race's world.
using RacerMaker = std::function<std::unique_ptr<Racer>(platform::physics::World&, const platform::Runtime&)>;

struct OpponentDef {
    RacerMaker make;
    SpeedProfile profile{};
};

struct Scenery {
    platform::Color background;
    std::string finish, far, near, starterLegs, starterBody;
    int farCopies = 0, nearCopies = 0;
};

struct RaceConfig {
    int slot = 0;           // progress slot in `levelsWon`
    int length = 0;         // the finish line stands at x = -length
    int distanceShown = 0;  // the track length the player is told
    Scenery scenery;
    std::string title;
    std::array<int, 4> prizeMoney{};  // by place
    std::array<int, 4> prizeBalls{};
    std::string winText, loseText;
    std::string startSound;  // empty: none
    int theme = 0;           // the drag race's scenery theme, 1 to 7, kept with its run
    // The start signal's delay; none draws it, as every race does. A replayed run brings its own.
    std::optional<int> startDelayMs;
    std::vector<OpponentDef> opponents;
    std::shared_ptr<RaceRules> rules;
    bool shadows = true;  // one under every racer's rear wheel
    bool icyTrack = false;
    std::optional<float> headFriction = 1.0f;
    std::optional<float> torsoFriction = 0.3f;
    std::string placeTextStart = "-";
    std::string afterFinish = scene::ads2;
    std::string afterWin;  // set: a first place leads there first, and it leads on to afterFinish
    std::string afterFall = scene::levelselect;
    // What a first place opens: steps on the record, each followed by a write.
    std::vector<std::function<void(SaveRecord&)>> winSteps;
    // The assists (withAssists): the drive's window and floor, and whether a fall ends the race
    // or the rider is set back on his wheels.
    DriveAssist drive;
    bool fallsEndRace = true;
    bool assisted = false;  // an assist makes this race easier than the rules have it
};

// The race with the record's assists on: the drive's, no falls, the opponents' profiles at the
// chosen pace. With every assist off it is the race unchanged.
RaceConfig withAssists(RaceConfig config, const SaveRecord& record);

// The career race of a level; draws each opponent's balance weight.
RaceConfig careerConfig(const LevelRecord& level, int slot, platform::Random& random);

// The final race against Death, `level1metspin`: its values are fixed; the first win leads
// through the ending.
RaceConfig spinConfig(const SaveRecord& record);

// The drag race, `dragrace`, in a theme drawn from the open areas; reads the record it chases.
RaceConfig dragConfig(GameContext& game);
// The drag race in theme 1 to 7.
RaceConfig dragConfigInTheme(GameContext& game, int themeNumber);

}  // namespace quorvane
