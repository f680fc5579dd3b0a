/*
 * Reads and drives Box2D's pivot and distance joints in degrees and the caller's length units.
 */
#include <platform/physics_joints.h>

#include <box2d/box2d.h>

namespace platform::physics {

b2RevoluteJoint* PivotJoint::revolute() const {
    // The cast is unchecked: joint_ must point to a live revolute joint.
    return static_cast<b2RevoluteJoint*>(joint_);
}

void PivotJoint::setMotorSpeed(float degPerSec) {
    revolute()->SetMotorSpeed(UnitScale::radians(degPerSec));
}

float PivotJoint::motorSpeed() const {
    return UnitScale::degrees(revolute()->GetMotorSpeed());
}

void PivotJoint::setMaxMotorTorque(float torque) {
    // Passed on unconverted, so the torque is in Box2D's newton metres.
    revolute()->SetMaxMotorTorque(torque);
}

float PivotJoint::angleDegrees() const {
    return UnitScale::degrees(revolute()->GetJointAngle());
}

float PivotJoint::speedDegPerSec() const {
    return UnitScale::degrees(revolute()->GetJointSpeed());
}

b2DistanceJoint* DistanceJoint::distance() const {
    return static_cast<b2DistanceJoint*>(joint_);
}

float DistanceJoint::length() const {
    // The present distance between the anchors, not the joint's rest length.
    return scale_.units(distance()->GetCurrentLength());
}

}  // namespace platform::physics
