#pragma once

#include <platform/physics_units.h>

class b2Joint;
class b2RevoluteJoint;
class b2DistanceJoint;

namespace platform::physics {

// A joint of a World, which creates and owns it; see physics_defs.h for units.
class Joint {
public:
    virtual ~Joint() = default;
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;

    // For tests and benchmarks; the game goes through the methods of the joint kinds.
    b2Joint* raw() const { return joint_; }

protected:
    Joint(b2Joint* joint, UnitScale scale) : joint_(joint), scale_(scale) {}

    b2Joint* joint_;
    UnitScale scale_;
};

class PivotJoint : public Joint {
public:
    void setMotorSpeed(float degPerSec);
    float motorSpeed() const;              // degrees/s
    void setMaxMotorTorque(float torque);  // N·m
    float angleDegrees() const;            // B's turn relative to A since the build, clockwise
    float speedDegPerSec() const;          // how fast that angle changes

private:
    friend class World;
    using Joint::Joint;
    b2RevoluteJoint* revolute() const;
};

class DistanceJoint : public Joint {
public:
    float length() const;  // the anchors' distance now, units

private:
    friend class World;
    using Joint::Joint;
    b2DistanceJoint* distance() const;
};

class WeldJoint : public Joint {
private:
    friend class World;
    using Joint::Joint;
};

}  // namespace platform::physics
