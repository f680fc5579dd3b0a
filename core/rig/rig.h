#pragma once
// The wheelchair racer: rider and chair as nine jointed bodies, for the player and the opponents.

#include "core/rig/race_world.h"

#include <platform/display.h>
#include <platform/physics.h>
#include <platform/runtime.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quorvane {

// The images of a racer.
struct RigLook {
    std::string rim, frontWheel, lowerArm, upperArm, head, torso, chair;
};

// The parts that show a picture of the equipped items.
enum class RigPart { rim, frontWheel, lowerArm, upperArm, head, torso, chair };

// Those parts in the order the rig draws them, back to front.
inline constexpr std::array kDrawnParts{RigPart::frontWheel, RigPart::head,     RigPart::torso,   RigPart::chair,
                                        RigPart::rim,        RigPart::lowerArm, RigPart::upperArm};

// A rig on show instead of in a race (the garage's): the rear wheel turns on an axle body welded
// to the chair, the front wheel on a hub that two distance joints hold at the rear wheel's
// centre and at the chair, and both wheels are driven from the start.
struct RigStand {
    std::string axleLook = "as1.png";
    float axleDensity = 6.5f;
    float hubDensity = 2;
    float hubFriction = 1;
    float rearMotorDegPerSec = 150;
    float frontMotorDegPerSec = -200;
};

// What tells one racer from another; everything else is the same for all.
struct RigDef {
    RigLook look;
    // Makes a part's look instead of the image that `look` names (the garage's sprites).
    std::function<std::shared_ptr<platform::DisplayObject>(RigPart)> makeLook;
    float offset = 0;                          // the whole rig is built this far to the right of the player's place
    std::optional<float> rearDensity = 0.05f;  // unset: the world's default
    float rearFriction = 1;
    float frontDensity = 0.5f;
    float frontFriction = 0.1f;
    std::optional<float> headFriction;  // unset: the world's default
    std::optional<float> torsoFriction;
    std::optional<float> chairDensity = 0.0f;     // 0: weighs 1 kg
    std::optional<float> balanceDensity = 0.19f;  // unset: no balance weight
    float maxTorque = 1000;
    bool elbowLimit = true;
    bool limbsTouchGround = false;    // arms and head in the track class (the opponents')
    bool shoulderDrawnFirst = false;  // the player's shoulder block lies behind his other parts
    std::optional<RigStand> stand;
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
    platform::physics::Body* axle = nullptr;              // on a stand only
    platform::physics::Body* hub = nullptr;               // on a stand only
    platform::physics::PivotJoint* motor = nullptr;       // rear wheel to chair, or to the axle
    platform::physics::PivotJoint* frontMotor = nullptr;  // on a stand only: hub to front wheel
    std::shared_ptr<platform::Group> view;                // the parts in drawing order
    std::shared_ptr<platform::Image> rearWheelImage;      // null when makeLook made it

    float rearX() const { return rearWheel->position().x; }
    // The body that carries the picture of `part`.
    platform::physics::Body* bodyOf(RigPart part) const;
    // The racer's nine; `balance` is null in a rig built without a balance weight.
    std::array<platform::physics::Body*, 9> bodies() const {
        return {rearWheel, frontWheel, lowerArm, upperArm, shoulder, balance, head, torso, chair};
    }
    // A racer off the end of the ground falls without end; Box2D loses its footing at the
    // distances that reaches, so such a racer is held where it is once it is far out of sight.
    void freezeIfFallenOff();
    // Turns the whole rig about the rear axle until the chair stands level again, sets the rear
    // wheel on the track and stops every part: a rider who pitched forward sits up again.
    void setUpright();
};

// The picture of a part as a rig built from `look` shows it, the wheels sized to their bodies.
std::shared_ptr<platform::DisplayObject> partLook(const platform::Runtime& runtime, const RigLook& look, RigPart part);

// Builds the rig into the world, its parts following their bodies.
Rig buildRig(platform::physics::World& world, const platform::Runtime& runtime, const RigDef& def);

}  // namespace quorvane
