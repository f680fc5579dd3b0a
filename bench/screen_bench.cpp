// A garage screen built and its first frame drawn, headless on the software renderer, beside
// the main menu for comparison; a frame at 30 frames per second lasts 33.3 ms.
//   build-release/bench/screen_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// "Cold" starts from an app whose texture cache holds only what start-up and the splash loaded;
// "Warm" visits again, its pictures already loaded.
#include "app/game.h"
#include "core/startup.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

platform::AppConfig config() {
    platform::AppConfig c;
    c.headless = true;
    c.drawEveryFrame = true;
    c.assetDir = QUORVANE_ASSET_DIR;
    c.dataDir = std::filesystem::temp_directory_path() / "quorvane-screen-bench";
    std::filesystem::create_directories(c.dataDir);
    c.seed = 1;
    return c;
}

struct Game {
    Game() : app(config()), game(app) {
        quorvane::defineAllScenes(game);
        startUp.emplace(game);
        startUp->run();
        app.advanceFrames(1);
    }
    // Leaves `scene` for the options, and drops it so that the next visit builds it anew.
    void leave(const char* scene) {
        app.scenes().gotoScene("opties");
        app.advanceFrames(1);
        app.scenes().removeScene(scene);
        app.advanceFrames(1);
    }
    platform::App app;
    quorvane::GameContext game;
    std::optional<quorvane::StartUp> startUp;
};

void visit(Game& g, const char* scene) {
    g.app.scenes().gotoScene(scene);
    g.app.advanceFrames(1);  // builds the scene, then draws it
    benchmark::DoNotOptimize(g.app.scenes().current());
}

void BM_Cold(benchmark::State& state, const char* scene) {
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<Game>();
        state.ResumeTiming();
        visit(*g, scene);
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}

void BM_Warm(benchmark::State& state, const char* scene) {
    Game g;
    visit(g, scene);
    for (auto _ : state) {
        state.PauseTiming();
        g.leave(scene);
        state.ResumeTiming();
        visit(g, scene);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_Cold, powerups, "powerups")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_Cold, menu, "menu")->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_Warm, powerups, "powerups")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Warm, menu, "menu")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
