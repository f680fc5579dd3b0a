/*
 * Plays one race in a throwaway app: the bot and game are set on a fresh data folder, frames are
 * stepped until the race on screen is finished, and the run kept in that folder is loaded back by
 * the record's time.
 */
#pragma once
// A drag race run by the perfect bot in the headless game, as the record's run it keeps.

#include "game_fixture.h"

#include "app/game.h"
#include "core/drag_run.h"
#include "race/race_bot.h"
#include "race/race_scene.h"
#include "race/time_trial_rules.h"

#include <sstream>

namespace quorvane_test {

inline quorvane::DragRun recordBotRun() {
    // Locals die in reverse order, so the game and the bot go before the app they were given, and
    // the folder goes last.
    TempDir data;
    auto app = std::make_unique<platform::App>(headlessConfig(data.path()));
    quorvane::RaceBot bot(*app, quorvane::BotSkill::perfect, 1);
    quorvane::Game booted(*app);
    quorvane::GameContext& game = booted.context();
    app->scenes().gotoScene("dragrace");
    const auto finished = [&app] {
        const auto* race = quorvane::raceOnScreen(app->scenes());
        return race && race->progress() == quorvane::RaceProgress::finished;
    };
    // The limit of 9000 frames keeps a race that never finishes from hanging the test.
    for (int i = 0; i < 9000 && !finished(); ++i) app->frame();
    std::ostringstream log;
    const long long recordMs = quorvane::recordMsOf(game.myGameSettings.highScore);
    auto run = quorvane::loadRecordRun(platform::JsonStore(data.path()), recordMs, log);
    app->scenes().gotoScene("menu");
    app->frame();
    // When no run could be loaded the caller gets a default DragRun, not a failure.
    return run.value_or(quorvane::DragRun{});
}

}  // namespace quorvane_test
