// One frame of four driven wheelchair rigs, through the wrapper and as bare Box2D steps.
#include <platform/physics.h>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace platform;
using namespace platform::physics;

constexpr Filter kTrack{.groupIndex = -1};
constexpr Filter kGhost{.categoryBits = 1, .maskBits = 6};
constexpr float kDriveDegPerSec = 600;
constexpr std::array kRigOffsets{0.0f, -75.0f, 150.0f, 300.0f};
// Rigs reach about 520 units/s; rebuilt well before they run off the 20000-unit ground.
constexpr int kFramesPerBuild = 600;

enum Part { RearWheel, FrontWheel, LowerArm, UpperArm, Shoulder, Ballast, Head, Torso, Chair };

struct PartDef {
    Vec2 centre;
    Shape shape;
    std::optional<float> density;
    std::optional<float> friction;
    Filter filter;
    std::optional<float> mass;
};

// Image boxes take the sizes of the shop's sprite frames.
const std::array<PartDef, 9> kParts{{
    {{250, 200}, Circle{50}, 0.05f, 1.0f, kTrack, 1.0f},
    {{170, 200}, Circle{20}, 0.5f, 0.1f, kTrack, std::nullopt},
    {{260, 200}, Box{85, 38}, std::nullopt, std::nullopt, kGhost, 1.0f},
    {{300, 160}, Box{39, 90}, std::nullopt, std::nullopt, kGhost, 1.0f},
    {{300, 120}, Box{10, 10}, std::nullopt, std::nullopt, kTrack, 1.0f},
    {{210, 300}, Box{10, 200}, 0.19f, std::nullopt, kGhost, std::nullopt},
    {{282.5f, 87.5f}, Box{135, 135}, std::nullopt, 1.0f, kGhost, 1.0f},
    {{275, 157.5f}, Box{112, 102}, std::nullopt, 0.3f, kTrack, 1.0f},
    {{250, 145}, Box{240, 160}, 0.0f, std::nullopt, kGhost, std::nullopt},
}};

struct PivotDef {
    Part a;
    Part b;
    Vec2 anchor;
    bool elbowLimit;
};

// The drive motor (rear wheel, chair) comes first.
constexpr std::array<PivotDef, 7> kPivots{{
    {RearWheel, Chair, {250, 200}, false},
    {LowerArm, RearWheel, {225, 200}, false},
    {LowerArm, UpperArm, {300, 200}, true},
    {Shoulder, UpperArm, {300, 120}, false},
    {Shoulder, Torso, {300, 120}, false},
    {Chair, FrontWheel, {170, 200}, false},
    {Chair, Head, {294, 77}, false},
}};

struct NullSprite : Transformable {
    void setTransform(float x, float y, float rotation) override { benchmark::DoNotOptimize(x + y + rotation); }
};

Vec2 shifted(Vec2 at, float dx) {
    return {at.x + dx, at.y};
}

void buildRig(World& world, float dx, std::vector<std::shared_ptr<NullSprite>>& sprites) {
    std::array<Body*, kParts.size()> bodies{};
    for (std::size_t i = 0; i < kParts.size(); ++i) {
        const PartDef& part = kParts[i];
        bodies[i] = &world.createBody({.type = BodyType::Dynamic,
                                       .position = shifted(part.centre, dx),
                                       .shape = part.shape,
                                       .density = part.density,
                                       .friction = part.friction,
                                       .filter = part.filter,
                                       .mass = part.mass});
        bodies[i]->follow(sprites.emplace_back(std::make_shared<NullSprite>()));
    }
    for (const PivotDef& pivot : kPivots) {
        const bool drive = pivot.a == RearWheel;
        world.createPivot({.bodyA = bodies[pivot.a],
                           .bodyB = bodies[pivot.b],
                           .anchor = shifted(pivot.anchor, dx),
                           .enableMotor = drive,
                           .motorSpeedDegPerSec = drive ? kDriveDegPerSec : 0,
                           .maxMotorTorque = drive ? 1000.0f : 0,
                           .enableLimit = pivot.elbowLimit,
                           .lowerDeg = -180,
                           .upperDeg = 0});
    }
    world.createDistance({.bodyA = bodies[Head],
                          .bodyB = bodies[Torso],
                          .anchorA = shifted({268, 98}, dx),
                          .anchorB = shifted({268, 125}, dx)});
    world.createWeld({.bodyA = bodies[Torso], .bodyB = bodies[Chair], .anchor = shifted({277, 140}, dx)});
    world.createWeld({.bodyA = bodies[Ballast], .bodyB = bodies[Chair], .anchor = shifted({210, 203}, dx)});
}

struct Race {
    Race() {
        // Top at y = 300, from x = -19000 to 1000: under every rig's start.
        world.createBody({.position = {-9000, 305}, .shape = Box{20000, 10}, .density = 1, .friction = 0.5f});
        for (const float dx : kRigOffsets) {
            buildRig(world, dx, sprites);
        }
        world.setContinuous(false);
    }

    World world;
    std::vector<std::shared_ptr<NullSprite>> sprites;
};

template <typename StepFrame>
void runFrames(benchmark::State& state, StepFrame stepFrame) {
    auto race = std::make_unique<Race>();
    int frames = 0;
    for (auto _ : state) {
        if (++frames == kFramesPerBuild) {
            state.PauseTiming();
            race = std::make_unique<Race>();
            frames = 0;
            state.ResumeTiming();
        }
        stepFrame(race->world);
    }
    state.counters["bodies"] = static_cast<double>(race->world.raw()->GetBodyCount());
    state.counters["joints"] = static_cast<double>(race->world.raw()->GetJointCount());
}

void BM_WrapperFrame(benchmark::State& state) {
    runFrames(state, [](World& world) { world.stepFrame(); });
}

void BM_BareBox2DSteps(benchmark::State& state) {
    runFrames(state, [](World& world) {
        const WorldDef& def = world.def();
        const float stepSeconds = def.frameSeconds / static_cast<float>(def.subStepsPerFrame);
        for (int step = 0; step < def.subStepsPerFrame; ++step) {
            world.raw()->Step(stepSeconds, def.velocityIterations, def.positionIterations);
        }
    });
}

BENCHMARK(BM_WrapperFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2DSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
