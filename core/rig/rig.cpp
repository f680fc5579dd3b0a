/*
 * Builds a rider and his wheelchair out of physics bodies and joints. buildRig creates the bodies
 * at fixed design coordinates, shifted sideways by the definition's offset, then joins them, then
 * puts their pictures into one group from back to front. In a race the rear wheel is driven
 * against the chair; on a stand, an extra axle and hub carry the rig and both wheels have motors.
 * Afterwards setUpright and freezeIfFallenOff act on the finished bodies. The Rig holds plain
 * pointers into the physics world, so it must not be used once that world is gone.
 */
#include "core/rig/rig.h"

#include <cmath>
#include <numbers>

namespace quorvane {
namespace {

namespace physics = platform::physics;
using platform::Vec2;

constexpr physics::Filter kTrack = kTrackFilter;

// Whether a part touches the ground. One that does not is built without a collision shape:
// the rigs' parts overlap, and Box2D's broad phase would re-pair every such part as it moves,
// half of a race frame, only to reject each pair.
enum class Touch { ground, nothing };

struct Part {
    std::shared_ptr<platform::DisplayObject> look;
    physics::Body* body;
};

// Keeps references to the world, runtime and definition, so it must not outlive them; buildRig
// uses it for a single call.
class RigBuilder {
public:
    RigBuilder(physics::World& world, const platform::Runtime& runtime, const RigDef& def)
        : world_(world), runtime_(runtime), def_(def) {}

    Rig build() {
        Rig rig;
        // The stand comes first because it creates the view with the axle at the back, and joinUp
        // needs its axle and hub.
        if (def_.stand) buildStand(rig, *def_.stand);
        // The flag governs the arms and the head; torso and shoulder block touch the ground in any
        // case, and the chair never does.
        const Touch limbs = def_.limbsTouchGround ? Touch::ground : Touch::nothing;
        auto rearLook = look(RigPart::rim);
        Part rear = circle(rearLook, {250, 200}, rig_layout::kRearRadius, def_.rearDensity, def_.rearFriction);
        Part front = circle(look(RigPart::frontWheel), {170, 200}, rig_layout::kFrontRadius, def_.frontDensity,
                            def_.frontFriction);
        Part lowerArm = box(look(RigPart::lowerArm), {260, 200}, {}, limbs);
        Part upperArm = box(look(RigPart::upperArm), {300, 160}, {}, limbs);
        Part shoulder =
            block(std::make_shared<platform::Rect>(10, 10), {300, 120}, Touch::ground, {}, def_.tuning.shoulderMass);
        std::optional<Part> balance;
        if (def_.balanceDensity) {
            // Hangs midway between the front axle at x 170 and the rear one at 250, which pulls
            // the centre of mass forward. It reaches from y 200 down to 400, far below the wheels,
            // so it must not touch the ground.
            balance =
                block(std::make_shared<platform::Rect>(10, 200), {210, 300}, Touch::nothing, def_.balanceDensity, {});
        }
        Part head = box(look(RigPart::head), {282.5f, 87.5f}, def_.headFriction, limbs);
        Part torso = box(look(RigPart::torso), {275, 157.5f}, def_.torsoFriction, Touch::ground);
        Part chair = box(look(RigPart::chair), {250, 145}, {}, Touch::nothing, def_.chairDensity);
        shoulder.look->alpha = 0;

        rig.rearWheel = rear.body;
        rig.frontWheel = front.body;
        rig.lowerArm = lowerArm.body;
        rig.upperArm = upperArm.body;
        rig.shoulder = shoulder.body;
        rig.head = head.body;
        rig.torso = torso.body;
        rig.chair = chair.body;
        // Null when makeLook supplies something other than an image, so users of rearWheelImage
        // must check it.
        rig.rearWheelImage = std::dynamic_pointer_cast<platform::Image>(rearLook);
        if (balance) rig.balance = balance->body;
        joinUp(rig);

        if (!rig.view) rig.view = std::make_shared<platform::Group>();
        if (def_.shoulderDrawnFirst) rig.view->insert(shoulder.look);
        // What is inserted later is drawn on top: the rear wheel covers the chair, and the arms
        // cover the wheel.
        for (const Part& part : {front, head, torso, chair, rear, lowerArm}) rig.view->insert(part.look);
        if (!def_.shoulderDrawnFirst) rig.view->insert(shoulder.look);
        rig.view->insert(upperArm.look);
        if (balance) {
            balance->look->alpha = 0;
            rig.view->insert(balance->look);
        }
        return rig;
    }

private:
    // Every body position and joint anchor passes through here once. Shifting one but not the
    // other would pull the joints apart at the first step.
    Vec2 at(Vec2 p) const { return {p.x + def_.offset, p.y}; }

    physics::Body& body(physics::BodyDef def, const std::shared_ptr<platform::DisplayObject>& look) {
        def.type = physics::BodyType::Dynamic;
        def.position = at(def.position);
        physics::Body& made = world_.createBody(def);
        made.follow(look);
        return made;
    }

    std::shared_ptr<platform::DisplayObject> look(RigPart part) const {
        if (def_.makeLook) return def_.makeLook(part);
        return partLook(runtime_, def_.look, part);
    }

    Part circle(const std::shared_ptr<platform::DisplayObject>& look, Vec2 centre, float radius,
                std::optional<float> density, float friction) {
        // Scales the picture to the collision circle, whatever the size of its file.
        look->setSize(2 * radius, 2 * radius);
        physics::BodyDef def;
        def.position = centre;
        def.shape = physics::Circle{radius};
        def.density = density;
        def.friction = friction;
        def.filter = kTrack;
        return {look, &body(def, look)};
    }

    // A body the size of its picture.
    Part box(const std::shared_ptr<platform::DisplayObject>& look, Vec2 centre, std::optional<float> friction,
             Touch touch, std::optional<float> density = {}) {
        physics::BodyDef def;
        def.position = centre;
        // The picture's size also sets the weight. A 135 x 135 head at 30 units per metre and
        // density 0.01 weighs 4.5 * 4.5 * 0.01, about 0.2 kg, so a new picture can change how the
        // rig balances.
        def.shape = physics::Box{look->width(), look->height()};
        def.density = density;
        def.friction = friction;
        touches(def, touch);
        return {look, &body(def, look)};
    }

    // Callers give either a density or a mass and leave the other empty: the balance weight uses
    // density, the shoulder a fixed mass.
    Part block(const std::shared_ptr<platform::Rect>& look, Vec2 centre, Touch touch, std::optional<float> density,
               std::optional<float> mass) {
        physics::BodyDef def;
        def.position = centre;
        def.shape = physics::Box{look->width(), look->height()};
        def.density = density;
        def.mass = mass;
        touches(def, touch);
        return {look, &body(def, look)};
    }

    static void touches(physics::BodyDef& def, Touch touch) {
        def.filter = kTrack;
        def.collides = touch == Touch::ground;
    }

    physics::PivotJoint& pivot(physics::Body* a, physics::Body* b, Vec2 anchor) {
        physics::PivotJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.anchor = at(anchor);
        return world_.createPivot(def);
    }

    void joinUp(Rig& rig) {
        // The rear axle: on the chair in a race, where the race drives it; on a stand it runs.
        physics::Body* rearHolder = def_.stand ? rig.axle : rig.chair;
        // In a race the motor starts at speed 0 but enabled, so it holds the wheel still until a
        // speed is set.
        rig.motor = &motor(rig.rearWheel, rearHolder, {250, 200}, def_.stand ? def_.stand->rearMotorDegPerSec : 0);
        // The hand grips the rim 25 units from the axle, so the turning wheel works the arms like
        // a crank.
        pivot(rig.lowerArm, rig.rearWheel, {225, 200});
        physics::PivotJointDef elbow;
        elbow.bodyA = rig.lowerArm;
        elbow.bodyB = rig.upperArm;
        elbow.anchor = at({300, 200});
        elbow.enableLimit = def_.elbowLimit;
        elbow.lowerDeg = -180;
        elbow.upperDeg = def_.tuning.elbowUpperDeg;
        world_.createPivot(elbow);
        pivot(rig.shoulder, rig.upperArm, {300, 120});
        pivot(rig.shoulder, rig.torso, {300, 120});
        if (def_.stand) {
            mountFrontOnStand(rig, *def_.stand);
        } else {
            pivot(rig.chair, rig.frontWheel, {170, 200});
        }
        pivot(rig.chair, rig.head, {294, 77});
        // The head could swing on its pivot; this 27-unit rod to the torso, which is welded to the
        // chair, keeps it from nodding.
        distance(rig.head, rig.torso, {268, 98}, {268, 125});
        weld(rig.torso, rig.chair, {277, 140});
        if (rig.balance) weld(rig.balance, rig.chair, {210, 203});
    }

    // The axle and the hub, behind every other part: the axle at the very back.
    void buildStand(Rig& rig, const RigStand& stand) {
        rig.view = std::make_shared<platform::Group>();
        Part axle = box(runtime_.newImage(stand.axleLook), {250, 200}, {}, Touch::ground, stand.axleDensity);
        auto hubLook = std::make_shared<platform::Circle>(5.0f);
        physics::BodyDef hub;
        hub.position = {170, 200};
        hub.shape = physics::Circle{5};
        hub.density = stand.hubDensity;
        hub.friction = stand.hubFriction;
        hub.filter = kTrack;
        rig.axle = axle.body;
        rig.hub = &body(hub, hubLook);
        rig.view->insert(axle.look);
        rig.view->insert(hubLook);
    }

    // The front hub hangs on two distance joints, from the rear wheel's centre and from high on
    // the chair; the chair rides the axle.
    void mountFrontOnStand(Rig& rig, const RigStand& stand) {
        // This rod of 80 units and the next of about 157 form a triangle that holds the hub in
        // place. It is fixed at the centre of the rear wheel, so the wheel can spin without
        // dragging it round.
        distance(rig.rearWheel, rig.hub, {250, 200}, {170, 200});
        distance(rig.chair, rig.hub, {250, 65}, {170, 200});
        weld(rig.chair, rig.axle, {253, 184});
        rig.frontMotor = &motor(rig.hub, rig.frontWheel, {170, 200}, stand.frontMotorDegPerSec);
    }

    // The order of the bodies sets the direction of drive: swapping a and b would turn the wheel
    // the other way for the same speed.
    physics::PivotJoint& motor(physics::Body* a, physics::Body* b, Vec2 anchor, float degPerSec) {
        physics::PivotJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.anchor = at(anchor);
        def.enableMotor = true;
        def.motorSpeedDegPerSec = degPerSec;
        def.maxMotorTorque = def_.maxTorque;
        return world_.createPivot(def);
    }

    void distance(physics::Body* a, physics::Body* b, Vec2 anchorA, Vec2 anchorB) {
        physics::DistanceJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.anchorA = at(anchorA);
        def.anchorB = at(anchorB);
        world_.createDistance(def);
    }

    void weld(physics::Body* a, physics::Body* b, Vec2 anchor) {
        physics::WeldJointDef def;
        def.bodyA = a;
        def.bodyB = b;
        def.anchor = at(anchor);
        world_.createWeld(def);
    }

    physics::World& world_;
    const platform::Runtime& runtime_;
    const RigDef& def_;
};

}  // namespace

physics::Body* Rig::bodyOf(RigPart part) const {
    // In the order of RigPart.
    const std::array parts{rearWheel, frontWheel, lowerArm, upperArm, head, torso, chair};
    // A value outside the seven parts throws std::out_of_range. Shoulder, balance weight, axle and
    // hub cannot be reached this way.
    return parts.at(static_cast<std::size_t>(part));
}

std::shared_ptr<platform::DisplayObject> partLook(const platform::Runtime& runtime, const RigLook& look, RigPart part) {
    // The picture of each part, in the order of RigPart.
    static constexpr std::array kFiles{&RigLook::rim,  &RigLook::frontWheel, &RigLook::lowerArm, &RigLook::upperArm,
                                       &RigLook::head, &RigLook::torso,      &RigLook::chair};
    auto image = runtime.newImage(look.*kFiles[static_cast<std::size_t>(part)]);
    // Just the wheels get a set size; the other pictures keep their own, from which their bodies
    // are measured.
    if (part == RigPart::rim) image->setSize(2 * rig_layout::kRearRadius, 2 * rig_layout::kRearRadius);
    if (part == RigPart::frontWheel) image->setSize(2 * rig_layout::kFrontRadius, 2 * rig_layout::kFrontRadius);
    return image;
}

void Rig::freezeIfFallenOff() {
    // y grows downwards, and the chair decides for the whole rig. Once it is static, later calls
    // return at once.
    if (chair->type() == physics::BodyType::Static || chair->position().y < kOutOfTheWorld) return;
    for (physics::Body* body : bodies()) {
        // Parts a rig was built without are null in the list.
        if (body) body->setType(physics::BodyType::Static);
    }
}

// Turns the whole rig about the rear axle until the chair is level and sets the axle on the track,
// keeping its x. All bodies make the same rigid move, so the joints stay closed.
void Rig::setUpright() {
    constexpr float kRestingAxleY = 250;  // the rear wheel's centre standing on the track
    // Copied before the loop, because the rear wheel is itself moved in it.
    const platform::Vec2 pivot = rearWheel->position();
    const float tilt = chair->angleDegrees();
    const float turn = -tilt * std::numbers::pi_v<float> / 180;
    const float c = std::cos(turn), s = std::sin(turn);
    for (physics::Body* body : bodies()) {
        if (!body) continue;
        const platform::Vec2 from = body->position();
        const float dx = from.x - pivot.x, dy = from.y - pivot.y;
        // With the chair tilted by 90 degrees the front wheel is straight above the axle, dx 0 and
        // dy -80; c is 0 and s is -1, so it lands 80 to the left at y 250, as designed.
        // Subtracting the tilt, rather than setting 0, keeps the angles of arms and wheels to the
        // chair.
        body->setTransform({pivot.x + c * dx - s * dy, kRestingAxleY + s * dx + c * dy}, body->angleDegrees() - tilt);
        // Without this the old fall or spin would carry on from the new pose.
        body->setVelocity({0, 0}, 0);
    }
}

Rig buildRig(physics::World& world, const platform::Runtime& runtime, const RigDef& def) {
    return RigBuilder(world, runtime, def).build();
}

}  // namespace quorvane
