#pragma once
// The wheelchair racer: rider and chair as nine jointed bodies, for the player and the opponents.

#include "core/rig/race_world.h"

#include <platform/display.h>
#include <platform/physics.h>
#include <platform/runtime.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace quorvane {

// The images of a racer.
struct RigLook {
    std::string velg, voorwiel, oarm, barm, hoofd, torso, kar;
};

// What tells one racer from another; everything else is the same for all.
struct RigDef {
    RigLook look;
    float offset = 0;  // the whole rig is built this far to the right of the player's place
    float rearFriction = 1;
    std::optional<float> headFriction;  // unset: the world's default
    std::optional<float> torsoFriction;
    float balanceDensity = 0.19f;
    float maxTorque = 1000;
    bool limbsTouchGround = false;    // arms and head in the track class (the opponents')
    bool shoulderDrawnFirst = false;  // the player's shoulder block lies behind his other parts
    RigTuning tuning;
};

namespace rig_layout {
inline constexpr platform::Vec2 kRearAxle{250, 200};
inline constexpr float kRearRadius = 50;
inline constexpr float kFrontRadius = 20;
}  // namespace rig_layout

struct Rig {
    platform::physics::Body* rearWheel = nullptr;
    platform::physics::Body* frontWheel = nullptr;
    platform::physics::Body* lowerArm = nullptr;
    platform::physics::Body* upperArm = nullptr;
    platform::physics::Body* shoulder = nullptr;
    platform::physics::Body* balance = nullptr;
    platform::physics::Body* head = nullptr;
    platform::physics::Body* torso = nullptr;
    platform::physics::Body* chair = nullptr;
    platform::physics::PivotJoint* motor = nullptr;  // rear wheel to chair
    std::shared_ptr<platform::Group> view;           // the parts in drawing order
    std::shared_ptr<platform::Image> rearWheelImage;

    float rearX() const { return rearWheel->position().x; }
    std::array<platform::physics::Body*, 9> bodies() const {
        return {rearWheel, frontWheel, lowerArm, upperArm, shoulder, balance, head, torso, chair};
    }
    // A racer off the end of the ground falls without end; Box2D loses its footing at the
    // distances that reaches, so such a racer is held where it is once it is far out of sight.
    void freezeIfFallenOff();
};

// Builds the rig into the world, its parts following their bodies.
Rig buildRig(platform::physics::World& world, const platform::Runtime& runtime, const RigDef& def);

}  // namespace quorvane
