/*
 * Builds one rig on flat ground and takes it through three phases in the same physics world: 8 s
 * standing, 8 s at the commanded motor speed, then up to 4 s with the motor at 0. Each phase
 * starts from the state the one before it left, so their order matters. The largest joint gap is
 * gathered across all three, while the other results each come from a single phase.
 */
#include "rig_probe.h"

#include "race/fall_check.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane::balance {
namespace {

namespace physics = platform::physics;

constexpr float kTrackLength = 200000;

}  // namespace

void buildProbeGround(physics::World& world, float length) {
    physics::BodyDef ground;
    ground.position = {-length / 2, 305};
    ground.shape = physics::Box{length + 1000, 10};
    ground.friction = 0.5f;
    ground.density = 1.0f;
    world.createBody(ground);
}

RigProbeResult probeRig(const platform::Runtime& runtime, const RigProbeCase& probe) {
    physics::World world(raceWorldDef());
    world.setContinuous(false);
    buildProbeGround(world, kTrackLength);
    RigDef def;
    def.look = {"X0velg0.png", "X0voorwiel0.png", "oarm1.png", "barm1.png", "X0hoofd0.png", "torso1.png", "X0kar0.png"};
    def.headFriction = 1.0f;
    def.torsoFriction = 0.3f;
    def.balanceDensity = probe.balanceDensity;
    def.maxTorque = probe.maxTorque;
    def.tuning.elbowUpperDeg = probe.elbowUpperDeg;
    Rig rig = buildRig(world, runtime, def);

    RigProbeResult result;
    constexpr int kFps = 30;
    int frame = 0;
    int calmSince = -1;
    for (; frame < 8 * kFps; ++frame) {
        world.stepFrame();
        result.maxStretch = std::max(result.maxStretch, world.widestJointGap());
        // Frames 0 to 30 never count as calm, and one fast frame clears calmSince, so it ends up
        // as the start of the last unbroken calm stretch. Calm from frame 45 to the end gives 45 /
        // 30 = 1.5 s; a chair still turning at the end gives 8.
        const bool calm = std::abs(rig.chair->angularVelocityDegPerSec()) < 5 && frame > kFps;
        if (calm && calmSince < 0) calmSince = frame;
        if (!calm) calmSince = -1;
    }
    result.settleSeconds = calmSince < 0 ? 8.0f : static_cast<float>(calmSince) / kFps;
    result.restAngleDeg = -rig.chair->angleDegrees();

    rig.motor->setMotorSpeed(probe.commandDegPerSec);
    const float wanted = probe.commandDegPerSec * std::numbers::pi_v<float> / 180.0f * rig_layout::kRearRadius;
    float travelled = 0;
    for (int f = 0; f < 8 * kFps; ++f) {
        const float before = rig.rearX();
        world.stepFrame();
        result.maxStretch = std::max(result.maxStretch, world.widestJointGap());
        result.wheelieDeg = std::max(result.wheelieDeg, rig.chair->angleDegrees());
        // Progress is towards negative x, so before - rearX() is positive. Only frames 180 to 239
        // count, which leaves 6 s to get up to speed.
        if (f >= 6 * kFps) travelled += before - rig.rearX();
    }
    result.speedShare = travelled / (2.0f * wanted);

    rig.motor->setMotorSpeed(0);
    for (int f = 0; f < 4 * kFps && !result.pitchedOnBrake; ++f) {
        world.stepFrame();
        result.maxStretch = std::max(result.maxStretch, world.widestJointGap());
        result.pitchedOnBrake = hasFallen(rig.head->position(), rig.rearX(), kTrackLength);
    }
    return result;
}

}  // namespace quorvane::balance
