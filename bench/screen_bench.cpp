// A garage screen built and its first frame drawn, headless on the software renderer, beside
// the main menu for comparison; a frame at 30 frames per second lasts 33.3 ms.
//   build-release/bench/screen_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// "Cold" starts from an app whose texture cache holds only what start-up and the splash loaded;
// "Warm" visits again, its pictures already loaded.
#include "booted_game.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Game : bench::BootedGame {
    Game() : BootedGame("quorvane-screen-bench") {}
    // Leaves `scene` for the options, and drops it so that the next visit builds it anew.
    void leave(const char* scene) {
        go("opties");
        app->scenes().removeScene(scene);
        app->advanceFrames(1);
    }
};

void visit(Game& g, const char* scene) {
    g.go(scene);
    benchmark::DoNotOptimize(g.app->scenes().current());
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

BENCHMARK_CAPTURE(BM_Cold, powerups, "powerups")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_Cold, menu, "menu")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_CAPTURE(BM_Warm, powerups, "powerups")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Warm, menu, "menu")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
