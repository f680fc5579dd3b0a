// The physics layer on the race's own world (level 1 as the race builds it: the track and four
// rigs): a frame through World::stepFrame (the steps, then every part's picture following its
// body) against the bare Box2D steps. Both replay the motor speeds recorded from a real race, over
// its first 900 stepped frames, on a freshly built race.
//   build-release/bench/physics_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "race_under_test.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bench;

constexpr int kFrames = 900;

const MotorRecording& recording() {
    static const MotorRecording recorded = recordRace(kLevel1);
    return recorded;
}

template <typename StepFrame>
void replay(benchmark::State& state, StepFrame stepFrame) {
    if (recording().frames.size() < kFrames) state.SkipWithError("the recorded race is too short");
    RaceUnderTest race(kLevel1);
    race.build();
    platform::physics::World& world = race.world();
    world.run();  // the scene stands still: nothing but the world moves
    const Controls controls(*world.raw());
    std::size_t next = 0;
    for (auto _ : state) stepFrame(world, controls, recording().frames.at(next++));
    state.counters["bodies"] = static_cast<double>(world.raw()->GetBodyCount());
    state.counters["fixtures"] = [&world] {
        int count = 0;
        for (const b2Body* body = world.raw()->GetBodyList(); body; body = body->GetNext())
            for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) ++count;
        return static_cast<double>(count);
    }();
    state.counters["joints"] = static_cast<double>(world.raw()->GetJointCount());
}

void BM_WrapperFrame(benchmark::State& state) {
    replay(state, [](platform::physics::World& world, const Controls& controls, const FrameSettings& settings) {
        controls.set(settings);
        world.stepFrame();
    });
}

void BM_BareBox2DSteps(benchmark::State& state) {
    replay(state, [](platform::physics::World& world, const Controls& controls, const FrameSettings& settings) {
        replayFrame(*world.raw(), world.def(), controls, settings);
    });
}

BENCHMARK(BM_WrapperFrame)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(kFrames);
BENCHMARK(BM_BareBox2DSteps)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond)->Iterations(kFrames);

}  // namespace

BENCHMARK_MAIN();
