// Launch to the first frame, headless: engine, save record load and write-back, catalogue and
// 21 level files written, the splash screen built (its picture decodes on the decoder's thread,
// and a headless frame draws nothing, so nothing waits for it); and one crash-safe save of the
// record.
// Loading the program and its libraries and the exit are not in it: the README's hyperfine
// command measures `--frames 1` as a whole process.
//   build-release/bench/startup_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "app/game.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

std::filesystem::path benchDataDir() {
    auto dir = std::filesystem::temp_directory_path() / "quorvane-startup-bench";
    std::filesystem::create_directories(dir);
    return dir;
}

platform::AppConfig config() {
    platform::AppConfig c;
    c.headless = true;
    c.audio = false;  // as the headless game runs
    c.assetDir = QUORVANE_ASSET_DIR;
    c.dataDir = benchDataDir();
    c.seed = 1;
    return c;
}

void BM_LaunchToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        auto game = std::make_unique<quorvane::Game>(config());
        game->app().advanceFrames(1);
        benchmark::DoNotOptimize(game->app().scenes().current());
        state.PauseTiming();  // tearing down is not part of the launch
        game.reset();
        state.ResumeTiming();
    }
}

void BM_SaveRecord(benchmark::State& state) {
    platform::App app(config());
    quorvane::GameContext game(app);
    game.myGameSettings = quorvane::freshRecord();
    for (auto _ : state) {
        ++game.myGameSettings.racesStarted;
        game.save();
    }
}

}  // namespace

BENCHMARK(BM_LaunchToFirstFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_SaveRecord)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
