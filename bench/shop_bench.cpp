// The outfit shop against the 33 ms of a frame: building the scene and drawing its first frame
// (with the pictures already loaded, and on a first visit that loads them), switching the shown
// kind (list, knobs and preview sprites rebuilt) with the frame it is drawn in, and a steady
// frame of the shop for comparison. Every frame is drawn, as in a window.
//   build-release/bench/shop_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "booted_game.h"
#include "garage/shop_scene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The game booted and standing in the main menu.
struct Game : bench::BootedGame {
    Game() : BootedGame("quorvane-shop-bench") { go("menu"); }
    quorvane::ShopScene& shop() { return dynamic_cast<quorvane::ShopScene&>(*app->scenes().current()); }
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
        g.shop().showKind(chairs ? quorvane::PartKind::chair : quorvane::PartKind::rim);
        g.app->advanceFrames(1);
    }
}

void BM_ShopSteadyFrame(benchmark::State& state) {
    Game g;
    g.go("shop1");
    for (auto _ : state) g.app->advanceFrames(1);
}

}  // namespace

BENCHMARK(BM_ShopBuildAndFirstFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopFirstVisitAndFirstFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ShopSwitchKind)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopSteadyFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
