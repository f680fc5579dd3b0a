// Races headless with the perfect bot at the wheel: the career's level 1 (four rigs), the race
// against Death (the player and the spider) and the drag race (the player alone).
// - The whole update of a frame (physics, race logic, display sync, timers, tweens) against the
//   bare Box2D steps of the same race, replayed on the same freshly built world with the motors
//   and held racers recorded from it ("same_race" 1: the replay ended bit for bit where the race did); both over
//   the race's stepped frames 300 to 900, past the start, fifteen times each.
// - A whole race of level 1 drawn every frame on the software renderer, with its slowest frame;
//   and the drag race so, alone and with the ghost of a record run beside the player.
// - Whole races by the wall clock, warm (one app, its pictures already decoded) and cold (a new
//   app each time), ten times each for the spread.
//
//   build-release/bench/race_bench
//
// CPU times are the whole process's, every thread, so that work moved to another thread still
// counts. Counters: "share_pct" is the per cent of the 33.3 ms frame budget; "x_real_time" is game
// time over wall time. The update's cost over the bare physics is the ratio of the first two
// medians, over fifteen runs each; on a busy machine count instructions instead
// (scripts/count-instructions.sh).
#include "race_under_test.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using namespace bench;
using Clock = std::chrono::steady_clock;

constexpr double kFrameBudgetSeconds = 1.0 / 30.0;
constexpr std::uint64_t kFramesSkipped = 300;  // the wait for the start and the first pushes
constexpr int kFramesCompared = 600;

void countShareOfFrame(benchmark::State& state, Clock::time_point start) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["share_pct"] = 100 * seconds / (static_cast<double>(state.iterations()) * kFrameBudgetSeconds);
}

void BM_RaceFrameUpdate(benchmark::State& state, Race which) {
    RaceUnderTest race(which);
    race.build();
    if (!race.untilStepped(kFramesSkipped)) state.SkipWithError("the race ended before the frames compared");
    const auto start = Clock::now();
    for (auto _ : state) {
        race.app().frame();
        if (race.over()) state.SkipWithError("the race ended before the frames compared");
    }
    countShareOfFrame(state, start);
}

void BM_RaceFrameBarePhysics(benchmark::State& state, Race which) {
    const MotorRecording recording = recordRace(which);
    if (recording.frames.size() < kFramesSkipped + kFramesCompared) {
        state.SkipWithError("the race ended before the frames compared");
    }
    RaceUnderTest race(which);
    race.build();
    b2World& world = *race.world().raw();
    const platform::physics::WorldDef def = race.world().def();
    const Controls controls(world);
    std::size_t next = 0;
    while (next < kFramesSkipped) replayFrame(world, def, controls, recording.frames.at(next++));
    const auto start = Clock::now();
    for (auto _ : state) replayFrame(world, def, controls, recording.frames.at(next++));
    countShareOfFrame(state, start);
    while (next < recording.frames.size()) replayFrame(world, def, controls, recording.frames[next++]);
    state.counters["same_race"] = worldState(world) == recording.endState ? 1 : 0;
}

// With `ghost`, a first race (not timed) sets the record whose ghost rides in the timed one.
void BM_WholeRaceDrawn(benchmark::State& state, Race which, bool ghost = false) {
    RaceUnderTest race(which, true);
    if (ghost) {
        race.build();
        while (!race.over()) race.app().frame();
    }
    double slowest = 0, frames = 0, overBudget = 0, total = 0;
    for (auto _ : state) {
        race.build();
        while (!race.over()) {
            const auto start = Clock::now();
            race.app().frame();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            slowest = std::max(slowest, seconds);
            total += seconds;
            overBudget += seconds > kFrameBudgetSeconds ? 1 : 0;
            ++frames;
        }
    }
    state.counters["frames"] = frames;
    state.counters["frame_ms"] = total / frames * 1000;
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["over_budget"] = overBudget;
}

// From the race scene's build to the finish.
double raceSeconds(RaceUnderTest& race, double& gameSeconds) {
    const auto start = Clock::now();
    const std::int64_t firstFrame = race.app().clock().frame();
    race.build();
    while (!race.over()) race.app().frame();
    gameSeconds += static_cast<double>(race.app().clock().frame() - firstFrame) / platform::Clock::kFramesPerSecond;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_WholeRaceWarm(benchmark::State& state, Race which) {
    RaceUnderTest race(which);
    double gameSeconds = 0, wallSeconds = 0;
    raceSeconds(race, gameSeconds);  // decodes the pictures
    gameSeconds = 0;
    for (auto _ : state) wallSeconds += raceSeconds(race, gameSeconds);
    state.counters["x_real_time"] = gameSeconds / wallSeconds;
}

void BM_WholeRaceCold(benchmark::State& state, Race which) {
    double gameSeconds = 0, wallSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto race = std::make_unique<RaceUnderTest>(which);
        state.ResumeTiming();
        wallSeconds += raceSeconds(*race, gameSeconds);
        state.PauseTiming();
        race.reset();
        state.ResumeTiming();
    }
    state.counters["x_real_time"] = gameSeconds / wallSeconds;
}

double smallest(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}
double largest(const std::vector<double>& v) {
    return *std::max_element(v.begin(), v.end());
}

void tenTimes(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(10)
        ->ComputeStatistics("min", smallest)
        ->ComputeStatistics("max", largest)
        ->ReportAggregatesOnly(true);
}

void framesCompared(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Iterations(kFramesCompared)->Repetitions(15)->ReportAggregatesOnly(true);
}

BENCHMARK_CAPTURE(BM_RaceFrameUpdate, level1, kLevel1)->MeasureProcessCPUTime()->Apply(framesCompared);
BENCHMARK_CAPTURE(BM_RaceFrameBarePhysics, level1, kLevel1)->MeasureProcessCPUTime()->Apply(framesCompared);
BENCHMARK_CAPTURE(BM_RaceFrameUpdate, death, kDeath)->MeasureProcessCPUTime()->Apply(framesCompared);
BENCHMARK_CAPTURE(BM_RaceFrameBarePhysics, death, kDeath)->MeasureProcessCPUTime()->Apply(framesCompared);
BENCHMARK_CAPTURE(BM_WholeRaceDrawn, level1, kLevel1)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WholeRaceDrawn, drag, kDrag)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WholeRaceDrawn, drag_ghost, kDrag, true)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_WholeRaceWarm, level1, kLevel1)->MeasureProcessCPUTime()->Apply(tenTimes);
BENCHMARK_CAPTURE(BM_WholeRaceCold, level1, kLevel1)->MeasureProcessCPUTime()->Apply(tenTimes);
BENCHMARK_CAPTURE(BM_WholeRaceWarm, death, kDeath)->MeasureProcessCPUTime()->Apply(tenTimes);
BENCHMARK_CAPTURE(BM_WholeRaceCold, death, kDeath)->MeasureProcessCPUTime()->Apply(tenTimes);
BENCHMARK_CAPTURE(BM_WholeRaceWarm, drag, kDrag)->MeasureProcessCPUTime()->Apply(tenTimes);
BENCHMARK_CAPTURE(BM_WholeRaceCold, drag, kDrag)->MeasureProcessCPUTime()->Apply(tenTimes);

}  // namespace

BENCHMARK_MAIN();
