/*
 * Builds bodies and joints in one Box2D world and steps it frame by frame, with a wrapper object
 * owned here for each. Lengths are scaled to metres and degrees turned to radians on the way in.
 * The joint builders fill a Box2D definition and hand it to adopt, which leaves the wrapper's
 * address in the Box2D joint; destroying a body follows those addresses back to the wrappers.
 */
#include <platform/physics.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <cfloat>
#include <cstdint>

namespace platform::physics {

namespace {

template <typename Def>
void checkBodies([[maybe_unused]] const Def& def) {
    assert(def.bodyA && def.bodyB && "a joint needs both its bodies");
}

Joint& jointOf(b2Joint& joint) {
    return *reinterpret_cast<Joint*>(joint.GetUserData().pointer);
}

template <typename T>
void removeOwned(std::vector<std::unique_ptr<T>>& owned, const T& item) {
    std::erase_if(owned, [&](const auto& candidate) { return candidate.get() == &item; });
}

}  // namespace

// Gravity is converted with scale_, so the class has to declare scale_ ahead of world_.
World::World(const WorldDef& def)
    : def_(def), scale_(def.unitsPerMetre), world_(std::make_unique<b2World>(scale_.metres(def.gravity))) {}

World::~World() = default;

Body& World::createBody(const BodyDef& def) {
    bodies_.push_back(Body::build(*world_, def, def_));
    return *bodies_.back();
}

template <typename JointType, typename B2Def>
JointType& World::adopt(const B2Def& b2def) {
    b2Joint* raw = world_->CreateJoint(&b2def);
    auto* joint = new JointType(raw, scale_);
    joints_.emplace_back(joint);
    // The wrapper lives on the heap, so this address stays good when joints_ grows; jointOf reads
    // it back.
    raw->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(joint);
    return *joint;
}

PivotJoint& World::createPivot(const PivotJointDef& def) {
    checkBodies(def);
    b2RevoluteJointDef b2def;
    // Initialize takes the bodies' present angles as the reference, so the limits below count from
    // the pose at creation.
    b2def.Initialize(def.bodyA->raw(), def.bodyB->raw(), scale_.metres(def.anchor));
    b2def.enableMotor = def.enableMotor;
    b2def.motorSpeed = UnitScale::radians(def.motorSpeedDegPerSec);
    b2def.maxMotorTorque = def.maxMotorTorque;
    b2def.enableLimit = def.enableLimit;
    b2def.lowerAngle = UnitScale::radians(def.lowerDeg);
    b2def.upperAngle = UnitScale::radians(def.upperDeg);
    b2def.collideConnected = def.collideConnected;
    return adopt<PivotJoint>(b2def);
}

// Initialize sets the minimum and maximum length to the built length, which makes the link rigid; a
// spring frees both and lets the stiffness hold the length.
DistanceJoint& World::createDistance(const DistanceJointDef& def) {
    checkBodies(def);
    b2DistanceJointDef b2def;
    b2def.Initialize(def.bodyA->raw(), def.bodyB->raw(), scale_.metres(def.anchorA), scale_.metres(def.anchorB));
    if (def.spring) {
        b2def.minLength = 0.0f;
        b2def.maxLength = FLT_MAX;
        // Works from the masses of the bodies that Initialize stored in b2def, so it has to come
        // after it.
        b2LinearStiffness(b2def.stiffness, b2def.damping, def.spring->frequencyHz, def.spring->dampingRatio,
                          b2def.bodyA, b2def.bodyB);
    }
    b2def.collideConnected = def.collideConnected;
    return adopt<DistanceJoint>(b2def);
}

WeldJoint& World::createWeld(const WeldJointDef& def) {
    checkBodies(def);
    b2WeldJointDef b2def;
    b2def.Initialize(def.bodyA->raw(), def.bodyB->raw(), scale_.metres(def.anchor));
    b2def.collideConnected = def.collideConnected;
    return adopt<WeldJoint>(b2def);
}

void World::destroy(Body& body) {
    // Destroying a joint unlinks its edge, so the list's head is read afresh each time.
    // DestroyBody would free the attached joints itself and leave their wrappers in joints_
    // pointing at nothing.
    while (b2JointEdge* edge = body.raw()->GetJointList()) {
        destroy(jointOf(*edge->joint));
    }
    // The wrapper goes last, since raw() is read from it; the caller's reference dangles
    // afterwards.
    world_->DestroyBody(body.raw());
    removeOwned(bodies_, body);
}

void World::destroy(Joint& joint) {
    world_->DestroyJoint(joint.raw());
    removeOwned(joints_, joint);
}

void World::setContinuous(bool continuous) {
    world_->SetContinuousPhysics(continuous);
}

void World::stepFrame() {
    if (!running_) {
        return;
    }
    // A frame of 0.02 s in 4 sub-steps gives steps of 0.005 s.
    const float stepSeconds = def_.frameSeconds / static_cast<float>(def_.subStepsPerFrame);
    for (int step = 0; step < def_.subStepsPerFrame; ++step) {
        world_->Step(stepSeconds, def_.velocityIterations, def_.positionIterations);
    }
    stats_.steps += static_cast<std::uint64_t>(def_.subStepsPerFrame);
    ++stats_.frames;
    // Once a frame, after the last sub-step, so the poses in between are not passed on.
    for (const auto& body : bodies_) {
        body->syncFollower();
    }
}

}  // namespace platform::physics
