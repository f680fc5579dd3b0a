/*
 * Registers the scenes around racing with the scene manager. The three races share one scene class
 * and differ only in the configurator handed to it. That configurator runs when a race is built,
 * so the selected level and the assists are read from the game's state then, not at registration.
 */
#include "race/race_scenes.h"

#include "core/define_scene.h"
#include "core/level_catalogue.h"
#include "core/level_file.h"
#include "race/calibration_scene.h"
#include "race/ending_scene.h"
#include "race/race_bot.h"
#include "race/race_scene.h"
#include "core/scene_names.h"

#include <iostream>

namespace quorvane {
namespace {

// The career level in `selectedLevel`; a wrong id races level 1 rather than nothing.
RaceConfig careerRace(GameContext& game) {
    int id = game.globals.selectedLevel;
    std::optional<int> slot = slotOfId(id);
    // Both lookups have to succeed, because the slot is dereferenced and the id picks the file to
    // load. On failure id and slot change together, so they stay a matching pair.
    if (!slot || !levelById(id)) {
        std::cerr << "level1: " << id << " is no career level, racing level 1\n";
        id = 1;
        slot = 1;
    }
    return careerConfig(loadLevelFile(game.app.store(), id), *slot, game.app.random());
}

// Every race is run with the player's assists.
RaceConfigurator assisted(RaceConfig (*configure)(GameContext&)) {
    return [configure](GameContext& game) { return withAssists(configure(game), game.myGameSettings); };
}

RaceConfig deathRace(GameContext& game) {
    return spinConfig(game.myGameSettings);
}

}  // namespace

void defineRaceScenes(GameContext& game) {
    using platform::Lifetime;
    auto& scenes = game.app.scenes();
    // The factories hold `game` by reference, so it has to outlive their registration.
    auto race = [&game](RaceConfig (*configure)(GameContext&)) {
        return [&game, configure] { return std::make_unique<RaceScene>(game, assisted(configure)); };
    };
    scenes.define(scene::level1, race(careerRace), Lifetime::untilAnotherIsBuilt);
    scenes.define(scene::level1metspin, race(deathRace), Lifetime::untilAnotherIsBuilt);
    scenes.define(scene::dragrace, race(dragConfig), Lifetime::untilAnotherIsBuilt);
    // Played afresh at every visit.
    defineScene<EndingScene>(game, scene::ending, Lifetime::oneVisit);
    defineScene<CalibrationScene>(game, scene::calibration, Lifetime::kept);
    addRaceScriptCommands(game);
}

}  // namespace quorvane
