// The outfit shop against the 33 ms of a frame: building the scene and drawing its first frame
// (with the pictures already loaded, and on a first visit that loads them), switching the shown
// kind (list, knobs and preview sprites rebuilt) with the frame it is drawn in, and a steady
// frame of the shop for comparison. Every frame is drawn, as in a window.
//   build-release/bench/shop_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "app/game.h"
#include "core/startup.h"
#include "garage/shop_scene.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

platform::AppConfig config() {
    platform::AppConfig c;
    c.headless = true;
    c.drawEveryFrame = true;
    c.assetDir = QUORVANE_ASSET_DIR;
    c.dataDir = std::filesystem::temp_directory_path() / "quorvane-shop-bench";
    std::filesystem::create_directories(c.dataDir);
    c.seed = 1;
    return c;
}

// The game booted and standing in the main menu.
struct Game {
    Game() : app(std::make_unique<platform::App>(config())), game(std::make_unique<quorvane::GameContext>(*app)) {
        quorvane::defineAllScenes(*game);
        startUp = std::make_unique<quorvane::StartUp>(*game);
        startUp->run();
        go("menu");
    }
    void go(const char* scene) {
        app->scenes().gotoScene(scene);
        app->advanceFrames(1);
    }
    quorvane::ShopScene& shop() { return dynamic_cast<quorvane::ShopScene&>(*app->scenes().current()); }

    std::unique_ptr<platform::App> app;
    std::unique_ptr<quorvane::GameContext> game;
    std::unique_ptr<quorvane::StartUp> startUp;
};

void BM_ShopBuildAndFirstFrame(benchmark::State& state) {
    Game g;
    g.go("shop1");  // loads the pictures once
    for (auto _ : state) {
        state.PauseTiming();
        g.go("menu");  // which removes the shop, so that it is built afresh
        state.ResumeTiming();
        g.go("shop1");
    }
}

void BM_ShopFirstVisitAndFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto g = std::make_unique<Game>();
        state.ResumeTiming();
        g->go("shop1");
        state.PauseTiming();
        g.reset();
        state.ResumeTiming();
    }
}

void BM_ShopSwitchKind(benchmark::State& state) {
    Game g;
    g.go("shop1");
    bool chairs = false;
    for (auto _ : state) {
        chairs = !chairs;
        g.shop().showKind(chairs ? quorvane::PartKind::kar : quorvane::PartKind::velg);
        g.app->advanceFrames(1);
    }
}

void BM_ShopSteadyFrame(benchmark::State& state) {
    Game g;
    g.go("shop1");
    for (auto _ : state) g.app->advanceFrames(1);
}

}  // namespace

BENCHMARK(BM_ShopBuildAndFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopFirstVisitAndFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ShopSwitchKind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopSteadyFrame)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
