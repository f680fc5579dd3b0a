// One frame of a race with the perfect bot at the wheel: the whole update (physics, race logic,
// display sync, timers, tweens), the bare Box2D steps inside it, and the update with drawing; then
// a whole race, headless, against the clock. Each for the career's level 1 (four rigs), the race
// against Death (the player and the spider) and, whole, the drag race (the player alone).
//
//   build-<you>/bench/race_bench
//
// Counters: "share" is the part of the 33.3 ms frame budget; "x_real_time" is game time over wall
// time. Peak memory of a race: /usr/bin/time -v build-<you>/app/quorvane --headless --bot perfect
// --script race/tools/level1.script (see the race notes).
#include "app/game.h"
#include "core/startup.h"
#include "race/race_bot.h"
#include "race/race_scene.h"

#include <platform/app.h>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

namespace {

using namespace quorvane;

constexpr double kFrameBudgetSeconds = 1.0 / 30.0;

struct Race {
    const char* scene;
    int levelId;
};
constexpr Race kLevel1{"level1", 1};
constexpr Race kDeath{"level1metspin", 22};
constexpr Race kDrag{"dragrace", 0};

class RaceUnderTest {
public:
    explicit RaceUnderTest(bool draw) {
        std::random_device entropy;
        data_ = std::filesystem::temp_directory_path() / ("quorvane-race-bench-" + std::to_string(entropy()));
        platform::AppConfig config;
        config.headless = true;
        config.drawEveryFrame = draw;
        config.assetDir = QUORVANE_ASSET_DIR;
        config.dataDir = data_;
        config.seed = 1;
        config.network = false;
        app_ = std::make_unique<platform::App>(config);
        game_ = std::make_unique<GameContext>(*app_);
        defineAllScenes(*game_);
        StartUp(*game_).run();
        bot_ = std::make_unique<RaceBot>(*app_, BotSkill::perfect, 1);
    }
    ~RaceUnderTest() {
        bot_.reset();
        game_.reset();
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    // A race under way: started, pushed, rolling.
    void enter(const Race& which) {
        game_->globals.levelselected = which.levelId;
        app_->scenes().gotoScene("levelselect");
        app_->advanceFrames(1);
        app_->scenes().gotoScene(which.scene);
        app_->advanceFrames(1);
        while (race().drive().state() != DriveState::driving) app_->advanceFrames(1);
        app_->advanceFrames(60);
    }
    bool over() const { return game_->globals.eindplekteller != 0; }
    RaceScene& race() { return dynamic_cast<RaceScene&>(*app_->scenes().current()); }
    platform::App& app() { return *app_; }

private:
    std::filesystem::path data_;
    std::unique_ptr<platform::App> app_;
    std::unique_ptr<GameContext> game_;
    std::unique_ptr<RaceBot> bot_;
};

void frameBenchmark(benchmark::State& state, const Race& which, bool draw) {
    RaceUnderTest race(draw);
    race.enter(which);
    for (auto _ : state) {
        race.app().frame();
        if (race.over()) {
            state.PauseTiming();
            race.enter(which);
            state.ResumeTiming();
        }
    }
}

void BM_RaceFrameUpdate(benchmark::State& state, Race which) {
    frameBenchmark(state, which, false);
}
void BM_RaceFrameUpdateAndDraw(benchmark::State& state, Race which) {
    frameBenchmark(state, which, true);
}

// The Box2D steps of one frame of the same world, without anything around them: 20 s of the race
// after the first push, short of the finish.
void BM_RaceFrameBareSteps(benchmark::State& state, Race which) {
    RaceUnderTest race(false);
    race.enter(which);
    b2World* world = race.race().world().raw();
    const auto& def = race.race().world().def();
    const float step = def.frameSeconds / static_cast<float>(def.subStepsPerFrame);
    for (auto _ : state) {
        for (int s = 0; s < def.subStepsPerFrame; ++s)
            world->Step(step, def.velocityIterations, def.positionIterations);
    }
}

// A whole race from the scene's build to the finish, by the wall clock.
void BM_WholeRaceHeadless(benchmark::State& state, Race which) {
    RaceUnderTest race(false);
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        race.app().scenes().gotoScene("levelselect");  // discards the last race
        race.app().advanceFrames(1);
        const auto start = std::chrono::steady_clock::now();
        const std::int64_t firstFrame = race.app().clock().frame();
        race.app().scenes().gotoScene(which.scene);
        while (!race.over() || race.app().clock().frame() == firstFrame) race.app().frame();
        gameSeconds += static_cast<double>(race.app().clock().frame() - firstFrame) / platform::Clock::kFramesPerSecond;
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["x_real_time"] = gameSeconds / wallSeconds;
}

BENCHMARK_CAPTURE(BM_RaceFrameUpdate, level1, kLevel1)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_RaceFrameBareSteps, level1, kLevel1)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_RaceFrameUpdateAndDraw, level1, kLevel1)->Unit(benchmark::kMicrosecond)->Iterations(300);
BENCHMARK_CAPTURE(BM_RaceFrameUpdate, death, kDeath)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_RaceFrameBareSteps, death, kDeath)->Unit(benchmark::kMicrosecond)->Iterations(600);
BENCHMARK_CAPTURE(BM_WholeRaceHeadless, level1, kLevel1)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_WholeRaceHeadless, death, kDeath)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_WholeRaceHeadless, drag, kDrag)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
