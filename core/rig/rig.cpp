#include "core/rig/rig.h"

namespace quorvane {
namespace {

namespace physics = platform::physics;
using platform::Vec2;

constexpr physics::Filter kTrack{-1, 0x0001, 0xFFFF};  // touches the ground, never another racer
constexpr physics::Filter kGhost{0, 0x0001, 0x0006};   // touches nothing

struct Part {
    std::shared_ptr<platform::DisplayObject> look;
    physics::Body* body;
};

class RigBuilder {
public:
    RigBuilder(physics::World& world, const platform::Runtime& runtime, const RigDef& def)
        : world_(world), runtime_(runtime), def_(def) {}

    Rig build() {
        const RigLook& look = def_.look;
        const physics::Filter limbs = def_.limbsTouchGround ? kTrack : kGhost;
        auto rearImage = runtime_.newImage(look.velg);
        Part rear = circle(rearImage, {250, 200}, rig_layout::kRearRadius, 0.05f, def_.rearFriction);
        Part front = circle(runtime_.newImage(look.voorwiel), {170, 200}, rig_layout::kFrontRadius, 0.5f, 0.1f);
        Part lowerArm = imageBox(look.oarm, {260, 200}, {}, limbs);
        Part upperArm = imageBox(look.barm, {300, 160}, {}, limbs);
        Part shoulder =
            block(std::make_shared<platform::Rect>(10, 10), {300, 120}, kTrack, {}, def_.tuning.shoulderMass);
        Part balance = block(std::make_shared<platform::Rect>(10, 200), {210, 300}, kGhost, def_.balanceDensity, {});
        Part head = imageBox(look.hoofd, {282.5f, 87.5f}, def_.headFriction, limbs);
        Part torso = imageBox(look.torso, {275, 157.5f}, def_.torsoFriction, kTrack);
        Part chair = imageBox(look.kar, {250, 145}, {}, kGhost, 0.0f);
        shoulder.look->alpha = 0;
        balance.look->alpha = 0;

        Rig rig;
        rig.rearWheel = rear.body;
        rig.frontWheel = front.body;
        rig.lowerArm = lowerArm.body;
        rig.upperArm = upperArm.body;
        rig.shoulder = shoulder.body;
        rig.balance = balance.body;
        rig.head = head.body;
        rig.torso = torso.body;
        rig.chair = chair.body;
        rig.rearWheelImage = rearImage;
        joinUp(rig);

        rig.view = std::make_shared<platform::Group>();
        if (def_.shoulderDrawnFirst) rig.view->insert(shoulder.look);
        for (const Part& part : {front, head, torso, chair, rear, lowerArm}) rig.view->insert(part.look);
        if (!def_.shoulderDrawnFirst) rig.view->insert(shoulder.look);
        rig.view->insert(upperArm.look);
        rig.view->insert(balance.look);
        return rig;
    }

private:
    Vec2 at(Vec2 p) const { return {p.x + def_.offset, p.y}; }

    physics::Body& body(physics::BodyDef def, const std::shared_ptr<platform::DisplayObject>& look) {
        def.type = physics::BodyType::Dynamic;
        def.position = at(def.position);
        physics::Body& made = world_.createBody(def);
        made.follow(look);
        return made;
    }

    Part circle(const std::shared_ptr<platform::Image>& look, Vec2 centre, float radius, float density,
                float friction) {
        look->setSize(2 * radius, 2 * radius);
        physics::BodyDef def;
        def.position = centre;
        def.shape = physics::Circle{radius};
        def.density = density;
        def.friction = friction;
        def.filter = kTrack;
        return {look, &body(def, look)};
    }

    Part imageBox(const std::string& file, Vec2 centre, std::optional<float> friction, physics::Filter filter,
                  std::optional<float> density = {}) {
        auto look = runtime_.newImage(file);
        physics::BodyDef def;
        def.position = centre;
        def.shape = physics::Box{look->width(), look->height()};
        def.density = density;
        def.friction = friction;
        def.filter = filter;
        return {look, &body(def, look)};
    }

    Part block(const std::shared_ptr<platform::Rect>& look, Vec2 centre, physics::Filter filter,
               std::optional<float> density, std::optional<float> mass) {
        physics::BodyDef def;
        def.position = centre;
        def.shape = physics::Box{look->width(), look->height()};
        def.density = density;
        def.mass = mass;
        def.filter = filter;
        return {look, &body(def, look)};
    }

    physics::PivotJoint& pivot(physics::Body* a, physics::Body* b, Vec2 anchor) {
        physics::PivotJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.anchor = at(anchor);
        return world_.createPivot(def);
    }

    void joinUp(Rig& rig) {
        physics::PivotJointDef motor;
        motor.bodyA = rig.rearWheel;
        motor.bodyB = rig.chair;
        motor.anchor = at({250, 200});
        motor.enableMotor = true;
        motor.maxMotorTorque = def_.maxTorque;
        rig.motor = &world_.createPivot(motor);

        pivot(rig.lowerArm, rig.rearWheel, {225, 200});
        physics::PivotJointDef elbow;
        elbow.bodyA = rig.lowerArm;
        elbow.bodyB = rig.upperArm;
        elbow.anchor = at({300, 200});
        elbow.enableLimit = true;
        elbow.lowerDeg = -180;
        elbow.upperDeg = def_.tuning.elbowUpperDeg;
        world_.createPivot(elbow);
        pivot(rig.shoulder, rig.upperArm, {300, 120});
        pivot(rig.shoulder, rig.torso, {300, 120});
        pivot(rig.chair, rig.frontWheel, {170, 200});
        pivot(rig.chair, rig.head, {294, 77});

        physics::DistanceJointDef tie;
        tie.bodyA = rig.head;
        tie.bodyB = rig.torso;
        tie.anchorA = at({268, 98});
        tie.anchorB = at({268, 125});
        world_.createDistance(tie);

        physics::WeldJointDef seat;
        seat.bodyA = rig.torso;
        seat.bodyB = rig.chair;
        seat.anchor = at({277, 140});
        world_.createWeld(seat);
        physics::WeldJointDef ballast;
        ballast.bodyA = rig.balance;
        ballast.bodyB = rig.chair;
        ballast.anchor = at({210, 203});
        world_.createWeld(ballast);
    }

    physics::World& world_;
    const platform::Runtime& runtime_;
    const RigDef& def_;
};

}  // namespace

void Rig::freezeIfFallenOff() {
    constexpr float kOutOfTheWorld = 3000;  // units below the track
    if (chair->type() == physics::BodyType::Static || chair->position().y < kOutOfTheWorld) return;
    for (physics::Body* body : bodies()) body->setType(physics::BodyType::Static);
}

Rig buildRig(physics::World& world, const platform::Runtime& runtime, const RigDef& def) {
    return RigBuilder(world, runtime, def).build();
}

}  // namespace quorvane
