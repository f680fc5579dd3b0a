/*
 * Plays whole races with a bot in a headless game and reports how each went. A race boots its own
 * game in a fresh data folder, steps it frame by frame until a fall, a finish or the time limit,
 * and copies the results out before the game is destroyed. The parallel runner forks children that
 * share the list by stride and hand their outcomes back through text files. Whatever does not come
 * back is raced again in the parent.
 */
#include "race_harness.h"

#include "app/game.h"
#include "core/level_catalogue.h"
#include "race/race_scene.h"

#include <platform/app.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <random>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvane::balance {
namespace {

// Opponents keep rolling after the player's finish; this long is waited for their times.
constexpr double kOpponentWaitSeconds = 60;

// Only composes a path and creates nothing. The process id and two random numbers keep forked
// children and successive races out of each other's folders.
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
    // The real buffer is put back only after the block below has closed, so output from the game's
    // shutdown is swallowed too.
    std::streambuf* out = std::cout.rdbuf(console.rdbuf());
    {
        platform::AppConfig config;
        config.headless = true;
        config.assetDir = QUORVANE_ASSET_DIR;
        config.dataDir = data;
        config.seed = setup.seed;
        config.network = false;
        Game booted(config);
        platform::App& app = booted.app();
        GameContext& game = booted.context();
        app.advanceFrames(1);
        game.myGameSettings = setup.record;
        game.save();
        game.globals.selectedLevel = setup.levelId;
        const bool death = setup.levelId == kSpinRaceId;
        // An explicit scene wins over the level id; without one, kSpinRaceId picks its own scene
        // and every other id gets "level1".
        app.scenes().gotoScene(!setup.scene.empty() ? setup.scene : death ? "level1metspin" : "level1");
        RaceBot bot(app, setup.skill, setup.seed, BotHands::touch, setup.lateByMs);

        const auto framesOf = [](double seconds) {
            return static_cast<std::int64_t>(seconds * platform::Clock::kFramesPerSecond);
        };
        std::int64_t startFrame = -1, finishFrame = -1;
        // The limit counts game frames, not wall time, so a slow machine does not cut a race
        // short.
        const std::int64_t giveUp = app.clock().frame() + framesOf(setup.patienceSeconds);
        while (app.clock().frame() < giveUp) {
            app.frame();
            auto* race = dynamic_cast<RaceScene*>(app.scenes().current());
            if (!race) continue;
            const auto& racers = race->opponents().racers();
            // One empty slot per racing opponent, in racer order. The loop below relies on that
            // order and count, since it pairs slots by position.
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
                    // Racers move towards negative x: with a length of 1000, the line is crossed
                    // at -1000 or below. Only the first crossing is kept.
                    if (!time && entry.racer->x() <= -static_cast<float>(race->config().length)) time = since;
                }
            }
            if (race->progress() == RaceProgress::fallen) {
                run.fell = true;
                break;
            }
            if (race->progress() == RaceProgress::finished && finishFrame < 0) {
                finishFrame = app.clock().frame();
                run.finished = true;
                run.place = race->place();
                run.raceSeconds = race->raceTimeMs() / 1000.0;
            }
            // With no opponents this is true at once, so the loop ends on the player's finish.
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
    std::filesystem::remove_all(data, ec);
    return run;
}

namespace {

// Zero stands for "none yet", so times of none, 52.5 and 50.4 give 50.4, and no times at all give
// 0.
double fastestOpponent(const RaceRun& run) {
    double fastest = 0;
    for (const auto& t : run.opponentSeconds) {
        if (t && (fastest == 0 || *t < fastest)) fastest = *t;
    }
    return fastest;
}

}  // namespace

// Each child runs every jobs-th race and writes its outcomes, one line each, into a file of
// its own; the parent reads them back once all children are done.
std::vector<RaceOutcome> runRacesInParallel(const std::vector<RaceSetup>& setups, int jobs) {
    const auto folder = scratchFolder();
    std::filesystem::create_directories(folder);
    const auto fileOf = [&folder](int job) { return folder / ("job" + std::to_string(job)); };
    std::vector<pid_t> children;
    for (int job = 0; job < jobs; ++job) {
        // Unprinted text would otherwise be copied into the child along with the buffer.
        std::cout.flush();
        const pid_t pid = fork();
        if (pid < 0) {
            std::cerr << "race_balance: fork failed\n";
            break;
        }
        if (pid > 0) {
            children.push_back(pid);
            continue;
        }
        std::ofstream out(fileOf(job));
        // With 3 jobs and 8 races, job 1 takes races 1, 4 and 7. The stride stays the same even if
        // a later fork fails.
        for (std::size_t i = static_cast<std::size_t>(job); i < setups.size(); i += static_cast<std::size_t>(jobs)) {
            const RaceRun run = runRace(setups[i]);
            out << i << ' ' << run.finished << ' ' << run.fell << ' ' << run.place << ' ' << run.raceSeconds << ' '
                << fastestOpponent(run) << '\n';
        }
        out.close();
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent.
        _exit(out ? 0 : 1);
    }
    for (const pid_t pid : children) waitpid(pid, nullptr, 0);
    std::vector<RaceOutcome> outcomes(setups.size());
    std::vector<bool> seen(setups.size());
    for (int job = 0; job < static_cast<int>(children.size()); ++job) {
        std::ifstream in(fileOf(job));
        std::size_t i = 0;
        RaceOutcome o;
        // The leading index puts each outcome back in its place; a missing or unreadable line ends
        // this file, leaving its remaining races unseen.
        while (in >> i >> o.finished >> o.fell >> o.place >> o.raceSeconds >> o.fastestOpponentSeconds) {
            if (i >= outcomes.size()) continue;
            outcomes[i] = o;
            seen[i] = true;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    // A race that a failed child left out is run here, so every row counts all its races.
    for (std::size_t i = 0; i < setups.size(); ++i) {
        // With zero jobs nothing was forked, so all races run here.
        if (seen[i]) continue;
        const RaceRun run = runRace(setups[i]);
        outcomes[i] = {run.finished, run.fell, run.place, run.raceSeconds, fastestOpponent(run)};
    }
    return outcomes;
}

}  // namespace quorvane::balance
