/*
 * Plays one race without a display, with a bot at the controls, and reports how it went. The game
 * runs in a scratch folder on the given record and seed, frame by frame, until the player falls,
 * he and the opponents are in, or a time limit ends it. Race progress is read from the scene and
 * the game's globals after each frame, and the opponents' times are counted in frames from the
 * start signal.
 */
#include "race/tools/race_harness.h"

#include "app/game.h"
#include "core/level_catalogue.h"
#include "core/startup.h"
#include "race/race_scene.h"

#include <platform/app.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <random>
#include <unistd.h>

namespace quorvane::balance {
namespace {

// Opponents keep rolling after the player's finish; this long is waited for their times.
constexpr double kOpponentWaitSeconds = 60;

// The process id and two random numbers keep runs side by side out of each other's data.
std::filesystem::path scratchFolder() {
    std::random_device entropy;
    return std::filesystem::temp_directory_path() / ("quorvane-balance-" + std::to_string(getpid()) + "-" +
                                                     std::to_string(entropy()) + std::to_string(entropy()));
}

}  // namespace

RaceRun runRace(const RaceSetup& setup) {
    const auto data = scratchFolder();
    RaceRun run;
    // The game's console lines would drown the report.
    std::ostringstream console;
    // The old buffer is put back before the function returns, as cout must not keep pointing at a
    // local stream.
    std::streambuf* out = std::cout.rdbuf(console.rdbuf());
    {
        // This block ends the game and the app before their data folder is removed.
        platform::AppConfig config;
        config.headless = true;
        config.assetDir = QUORVANE_ASSET_DIR;
        config.dataDir = data;
        config.seed = setup.seed;
        config.network = false;
        platform::App app(config);
        GameContext game(app);
        defineAllScenes(game);
        StartUp(game).run();
        app.advanceFrames(1);
        // The record goes in before the scene is entered, because a race reads it when it is
        // built.
        game.myGameSettings = setup.record;
        game.save();
        game.globals.levelselected = setup.levelId;
        const bool death = setup.levelId == kSpinRaceId;
        // A scene named in the setup wins over the one chosen by level.
        app.scenes().gotoScene(!setup.scene.empty() ? setup.scene : death ? "level1metspin" : "level1");
        RaceBot bot(app, setup.skill, setup.seed);

        const auto framesOf = [](double seconds) {
            return static_cast<std::int64_t>(seconds * platform::Clock::kFramesPerSecond);
        };
        std::int64_t startFrame = -1, finishFrame = -1;
        // Patience runs from here, so the wait for the start signal uses it up too. When it runs
        // out, neither fell nor finished is set.
        const std::int64_t giveUp = app.clock().frame() + framesOf(setup.patienceSeconds);
        while (app.clock().frame() < giveUp) {
            app.frame();
            auto* race = dynamic_cast<RaceScene*>(app.scenes().current());
            if (!race) continue;
            const auto& racers = race->opponents().racers();
            // One empty time for each racing entry, in the racers' order; the loop below skips the
            // same entries to keep its index in step.
            if (run.opponentSeconds.empty()) {
                for (const auto& entry : racers) {
                    if (entry.racing()) run.opponentSeconds.emplace_back();
                }
            }
            if (startFrame < 0 && race->drive().state() != DriveState::waiting) startFrame = app.clock().frame();
            if (startFrame >= 0) {
                const double since =
                    static_cast<double>(app.clock().frame() - startFrame) / platform::Clock::kFramesPerSecond;
                std::size_t i = 0;
                for (const auto& entry : racers) {
                    if (!entry.racing()) continue;
                    auto& time = run.opponentSeconds.at(i++);
                    // The track runs towards negative x: a length of 3000 is done at x = -3000.
                    // Only the first such frame counts.
                    if (!time && entry.racer->x() <= -static_cast<float>(race->config().length)) time = since;
                }
            }
            if (game.globals.eindplekteller == eindplek::fallen) {
                run.fell = true;
                break;
            }
            if (game.globals.eindplekteller == eindplek::finished && finishFrame < 0) {
                finishFrame = app.clock().frame();
                run.finished = true;
                run.place = game.globals.plek;
                run.raceSeconds = race->raceTimeMs() / 1000.0;
            }
            // True for an empty list, so a race without opponents ends on the finish frame.
            const bool allIn = std::all_of(run.opponentSeconds.begin(), run.opponentSeconds.end(),
                                           [](const auto& t) { return t.has_value(); });
            if (finishFrame >= 0 && (allIn || app.clock().frame() - finishFrame > framesOf(kOpponentWaitSeconds)))
                break;
        }
        app.advanceFrames(2);  // the standings record a win one frame after the finish
        run.recordAfter = game.myGameSettings;
    }
    std::cout.rdbuf(out);
    std::error_code ec;
    // With the error code a failed removal does not throw, and the result is still returned.
    std::filesystem::remove_all(data, ec);
    return run;
}

}  // namespace quorvane::balance
