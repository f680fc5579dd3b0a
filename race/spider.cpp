/*
 * Builds a walking racer as one jointed physics assembly and drives it with motors. The
 * constructor makes the bodies first, then the joints that link them, then a group of their
 * pictures; the joints refer to bodies, so that order matters. Each leg is a closed loop of body,
 * crank, lower leg and upper leg, moved by a motor at the crank pin. Forward speed comes from the
 * two wheel axles instead. The Spider keeps plain pointers to what the physics world creates, so
 * they hold only as long as the world keeps those objects.
 */
#include "race/spider.h"

#include "core/rig/race_world.h"

#include <optional>

namespace quorvane {
namespace {

namespace physics = platform::physics;
using platform::Vec2;

// The two drive wheels take kTrack and all other parts take kGhost, so the legs swing through the
// ground without pushing on it.
constexpr physics::Filter kTrack = kTrackFilter;
constexpr physics::Filter kGhost = kGhostFilter;

constexpr Vec2 kBodyCentre{240, 175};
constexpr float kBodyDensity = 0.02f;
constexpr float kWheelDensity = 0.05f;  // drive wheels and cranks
constexpr float kCrankRadius = 50;
// Keep this below kCrankRadius so that the pin stays on the crank: for the first leg it sits at
// 200 + 48 = 248, inside the rim at 250.
constexpr float kPinDrop = 48;  // a crank pin lies this far below its crank's centre
constexpr float kMotorTorque = 100000;

struct Wheel {
    Vec2 centre;
    float radius;
};
constexpr Wheel kFrontWheel{{50, 200}, 45};
constexpr Wheel kRearWheel{{400, 200}, 50};

// The positions are those of the assembled pose, in the same coordinates as the body and wheels.
// Pivots are anchored at these points, so moving a part's centre without its crank, hip or knee
// changes where the joint grips it. The knee degrees are read only when the tuning asks for knee
// limits.
struct Leg {
    Vec2 crank;
    const char* lowerImage;
    Vec2 lowerCentre;
    const char* upperImage;
    Vec2 upperCentre;
    Vec2 hip, knee;
    float kneeLowerDeg, kneeUpperDeg;
};
// The first and last cranks share their centres with the drive wheels, (50, 200) and (400, 200),
// but turn on pivots of their own, so leg motion and rolling stay independent.
constexpr std::array<Leg, Spider::kLegs> kLegTable{{
    {{50, 200}, "opoot1.png", {75, 200}, "bpoot1.png", {170, 175}, {208, 175}, {95, 175}, 0, 270},
    {{150, 200}, "opoot1.png", {175, 200}, "bpoot1.png", {270, 175}, {288, 175}, {195, 175}, 0, 270},
    {{270, 200}, "opoot3.png", {270, 150}, "bpoot3.png", {300, 125}, {363, 165}, {280, 125}, -360, 0},
    {{400, 200}, "opoot2.png", {400, 150}, "bpoot2.png", {360, 125}, {343, 115}, {400, 145}, 0, 360},
}};

// The crank-pin speeds at the signal, and 200 ms later.
constexpr std::array<float, Spider::kLegs> kPinSpeeds{900, 730, 830, 830};
constexpr double kSecondPairDelayMs = 200;

class Builder {
public:
    Builder(physics::World& world, const platform::Runtime& runtime) : world_(world), runtime_(runtime) {}

    // The collision box takes its size from the picture, so replacing the art with a larger one
    // also changes the part's shape, and its mass wherever a density is given. The picture is
    // handed back through look because the constructor decides the drawing order later.
    physics::Body& image(const char* file, Vec2 centre, std::optional<float> density,
                         std::shared_ptr<platform::DisplayObject>& look) {
        auto picture = runtime_.newImage(file);
        look = picture;
        return body(centre, physics::Box{picture->width(), picture->height()}, density, {}, kGhost, look);
    }
    // The circle is fully transparent but still goes into the view like the other looks. Wheels
    // and cranks both use kWheelDensity; they differ in friction and filter.
    physics::Body& hiddenCircle(Vec2 centre, float radius, float friction, physics::Filter filter,
                                std::shared_ptr<platform::DisplayObject>& look) {
        look = std::make_shared<platform::Circle>(radius);
        look->alpha = 0;
        return body(centre, physics::Circle{radius}, kWheelDensity, friction, filter, look);
    }
    // Without a torque the joint is a free hinge. With one the motor is enabled and the torque is
    // its upper limit; the speed is set later, through the returned joint.
    physics::PivotJoint& pivot(physics::Body& a, physics::Body& b, Vec2 anchor, std::optional<float> torque = {}) {
        physics::PivotJointDef def;
        def.bodyA = &a;
        def.bodyB = &b;
        def.anchor = anchor;
        def.enableMotor = torque.has_value();
        def.maxMotorTorque = torque.value_or(0);
        return world_.createPivot(def);
    }
    void knee(physics::Body& lower, physics::Body& upper, const Leg& leg) {
        physics::PivotJointDef def;
        def.bodyA = &lower;
        def.bodyB = &upper;
        def.anchor = leg.knee;
        def.enableLimit = true;
        def.lowerDeg = leg.kneeLowerDeg;
        def.upperDeg = leg.kneeUpperDeg;
        world_.createPivot(def);
    }

private:
    physics::Body& body(Vec2 centre, physics::Shape shape, std::optional<float> density, std::optional<float> friction,
                        physics::Filter filter, const std::shared_ptr<platform::DisplayObject>& look) {
        physics::BodyDef def;
        def.type = physics::BodyType::Dynamic;
        def.position = centre;
        def.shape = shape;
        def.density = density;
        def.friction = friction;
        def.filter = filter;
        def.collides = filter != kGhost;  // a part that touches nothing needs no collision shape
        physics::Body& made = world_.createBody(def);
        made.follow(look);
        return made;
    }

    physics::World& world_;
    const platform::Runtime& runtime_;
};

}  // namespace

Spider::Spider(physics::World& world, const platform::Runtime& runtime, const SpiderTuning& tuning) {
    Builder build(world, runtime);
    std::shared_ptr<platform::DisplayObject> bodyLook, frontLook, rearLook;
    std::array<std::shared_ptr<platform::DisplayObject>, kLegs> crankLooks, lowerLooks, upperLooks;
    body_ = &build.image("lichaam1.png", kBodyCentre, kBodyDensity, bodyLook);
    frontWheel_ = &build.hiddenCircle(kFrontWheel.centre, kFrontWheel.radius, 1, kTrack, frontLook);
    rearWheel_ = &build.hiddenCircle(kRearWheel.centre, kRearWheel.radius, 1, kTrack, rearLook);
    // Wheels and cranks get a density, while the leg parts pass none and leave the choice to the
    // physics layer.
    for (std::size_t n = 0; n < kLegs; ++n) {
        const Leg& leg = kLegTable.at(n);
        cranks_.at(n) = &build.hiddenCircle(leg.crank, kCrankRadius, 0, kGhost, crankLooks.at(n));
        lowerLegs_.at(n) = &build.image(leg.lowerImage, leg.lowerCentre, {}, lowerLooks.at(n));
        upperLegs_.at(n) = &build.image(leg.upperImage, leg.upperCentre, {}, upperLooks.at(n));
    }
    frontAxle_ = &build.pivot(*body_, *frontWheel_, kFrontWheel.centre, kMotorTorque);
    rearAxle_ = &build.pivot(*body_, *rearWheel_, kRearWheel.centre, kMotorTorque);
    for (std::size_t n = 0; n < kLegs; ++n) {
        const Leg& leg = kLegTable.at(n);
        // The crank hinge and the hip have no motor. The pin motor turns the crank against the
        // lower leg, and the closed loop converts that into a stride.
        build.pivot(*body_, *cranks_.at(n), leg.crank);
        crankPins_.at(n) =
            &build.pivot(*cranks_.at(n), *lowerLegs_.at(n), {leg.crank.x, leg.crank.y + kPinDrop}, kMotorTorque);
        build.pivot(*body_, *upperLegs_.at(n), leg.hip);
        // Either branch must make a joint at the knee, or the lower and upper leg would come apart
        // there.
        if (tuning.kneeLimits) {
            build.knee(*lowerLegs_.at(n), *upperLegs_.at(n), leg);
        } else {
            build.pivot(*lowerLegs_.at(n), *upperLegs_.at(n), leg.knee);
        }
    }

    // Insertion order is drawing order, back to front: cranks, wheels and body, then lower legs,
    // with upper legs on top.
    view_ = std::make_shared<platform::Group>();
    for (const auto& look : crankLooks) view_->insert(look);
    for (const auto& look : {frontLook, rearLook, bodyLook}) view_->insert(look);
    for (const auto& look : lowerLooks) view_->insert(look);
    for (const auto& look : upperLooks) view_->insert(look);
}

// Gives 3 + 3 * 4 = 15 bodies, main body first. A new kind of part has to be added here too, or
// freezing would leave it moving.
std::vector<physics::Body*> Spider::bodies() const {
    std::vector<physics::Body*> all{body_, frontWheel_, rearWheel_};
    for (const auto& parts : {cranks_, lowerLegs_, upperLegs_}) all.insert(all.end(), parts.begin(), parts.end());
    return all;
}

void Spider::freezeIfFallenOff() {
    // y grows downward, so a smaller y is still in the world. The test for Static makes repeated
    // calls harmless once the parts are frozen.
    if (body_->type() == physics::BodyType::Static || body_->position().y < kOutOfTheWorld) return;
    for (physics::Body* part : bodies()) part->setType(physics::BodyType::Static);
}

float Spider::x() const {
    return frontWheel_->position().x;
}

void Spider::start(platform::Scheduler& scheduler, platform::Random&, int firstSpeed) {
    drive(firstSpeed);
    crankPins_[0]->setMotorSpeed(kPinSpeeds[0]);
    crankPins_[2]->setMotorSpeed(kPinSpeeds[2]);
    // The callback uses this, so the subscription is kept in a member, where stop() can cancel it
    // before the second pair begins.
    secondPairTimer_ = scheduler.after(kSecondPairDelayMs, [this] {
        crankPins_[1]->setMotorSpeed(kPinSpeeds[1]);
        crankPins_[3]->setMotorSpeed(kPinSpeeds[3]);
    });
}

// Sets both axles alike, so 1300 becomes -1300 on each; the crank pins keep the speeds that
// start() gave them.
void Spider::drive(int speed) {
    for (auto* axle : driveAxles()) axle->setMotorSpeed(-static_cast<float>(speed));
}

}  // namespace quorvane
