/*
 * Builds the settings of the drag race, in which the player chases his own stored time and, where
 * one can be loaded, its ghost. A theme is drawn first and the rest is filled in around it; a
 * caller that needs a fixed theme goes straight to the second step. The save record is read during
 * the call, so changes to it must be made before.
 */
#include "race/race_config.h"
#include "race/race_themes.h"
#include "race/time_trial_rules.h"
#include "core/scene_names.h"

#include <platform/random.h>

#include <algorithm>
#include <iostream>

namespace quorvane {
namespace {

// The ghost of the record chased, unless the player has switched ghosts off.
std::optional<GhostRun> recordGhost(GameContext& game) {
    const SaveRecord& record = game.myGameSettings;
    const long long recordMs = recordMsOf(record.highScore);
    if (!record.ghostOn || recordMs == recordMsOf(kNoRecordSeconds)) return std::nullopt;
    return loadGhost(game.app.store(), recordMs, std::cerr);
}

}  // namespace

RaceConfig dragConfig(GameContext& game) {
    // Draws above kThemes are cut down to it, so once levels exceeds kThemes the last theme comes
    // up more often than the others.
    return dragConfigInTheme(game, std::min(game.app.random().uniform(1, game.myGameSettings.levels), kThemes));
}

RaceConfig dragConfigInTheme(GameContext& game, int themeNumber) {
    const SaveRecord& record = game.myGameSettings;
    const Theme& look = theme(themeNumber);
    RaceConfig c;
    c.theme = themeNumber;
    // 25000 world units are shown as 1000, so 25 units count as one.
    c.length = 25000;
    c.distanceShown = 1000;
    c.scenery = {look.background, look.finish, look.far, look.near, look.starterLegs, look.starterBody, 14, 28};
    c.title = "Vozezoda";
    c.winText =
        "Congratulations! You managed to beat your own record. Try to race even faster to reach the top of the online "
        "leaderboard!";
    c.loseText = "Keep practising and you will break that record!";
    c.startSound = look.startSound;
    c.rules = std::make_shared<TimeTrialRules>(record.highScore, record.splitTimes, GhostRider(recordGhost(game)));
    c.headFriction = 0.8f;
    c.torsoFriction = 0.1f;
    c.afterFall = scene::menu;
    return c;
}

}  // namespace quorvane
