#include <platform/physics_body.h>

#include <box2d/box2d.h>

#include <cstdint>
#include <iostream>
#include <variant>

namespace platform::physics {

namespace {

// A dynamic body of density 0 would get mass 0, and Box2D 2.4 then holds it like a static body, so
// that a weightless part pins whatever is jointed to it. It weighs this much instead.
constexpr float kWeightlessMass = 1.0f;
// Sizes from missing art can come out as 0; Box2D needs shapes well above its 0.005 m slop.
constexpr float kSmallestSize = 1.0f;

float atLeast(float value, float smallest, const char* what) {
    if (value >= smallest) {
        return value;
    }
    std::cerr << "physics: " << what << " " << value << " is below " << smallest << ", using " << smallest << '\n';
    return smallest;
}

std::optional<float> fixedMassOf(const BodyDef& def, float density) {
    if (!def.mass) {
        return density > 0.0f ? std::nullopt : std::optional{kWeightlessMass};
    }
    if (*def.mass > 0.0f) {
        return def.mass;
    }
    std::cerr << "physics: mass " << *def.mass << " is not positive, using " << kWeightlessMass << '\n';
    return kWeightlessMass;
}

b2BodyType b2TypeOf(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody;
}

b2Filter b2FilterOf(const Filter& filter) {
    b2Filter b2filter;
    b2filter.groupIndex = filter.groupIndex;
    b2filter.categoryBits = filter.categoryBits;
    b2filter.maskBits = filter.maskBits;
    return b2filter;
}

void attach(b2Body& body, const Circle& circle, b2FixtureDef fixture, UnitScale scale) {
    b2CircleShape shape;
    shape.m_radius = scale.metres(atLeast(circle.radius, kSmallestSize, "circle radius"));
    fixture.shape = &shape;
    body.CreateFixture(&fixture);
}

void attach(b2Body& body, const Box& box, b2FixtureDef fixture, UnitScale scale) {
    b2PolygonShape shape;
    shape.SetAsBox(scale.metres(atLeast(box.width, kSmallestSize, "box width")) / 2.0f,
                   scale.metres(atLeast(box.height, kSmallestSize, "box height")) / 2.0f);
    fixture.shape = &shape;
    body.CreateFixture(&fixture);
}

}  // namespace

Body::Body(b2Body* body, UnitScale scale, std::optional<float> fixedMass)
    : body_(body), scale_(scale), fixedMass_(fixedMass) {}

std::unique_ptr<Body> Body::build(b2World& world, const BodyDef& def, const WorldDef& defaults) {
    const UnitScale scale(defaults.unitsPerMetre);
    b2BodyDef b2def;
    b2def.type = b2TypeOf(def.type);
    b2def.position = scale.metres(def.position);
    b2def.angle = UnitScale::radians(def.angleDegrees);
    b2Body* raw = world.CreateBody(&b2def);

    b2FixtureDef fixture;
    fixture.density = atLeast(def.density.value_or(defaults.defaultDensity), 0.0f, "density");
    fixture.friction = atLeast(def.friction.value_or(defaults.defaultFriction), 0.0f, "friction");
    fixture.restitution = atLeast(def.bounce.value_or(defaults.defaultBounce), 0.0f, "bounce");
    fixture.filter = b2FilterOf(def.filter);
    std::visit([&](const auto& shape) { attach(*raw, shape, fixture, scale); }, def.shape);

    std::unique_ptr<Body> body(new Body(raw, scale, fixedMassOf(def, fixture.density)));
    raw->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(body.get());
    body->applyFixedMass();
    return body;
}

// Scales the shape's own mass data, so the centre stays and the body still turns.
void Body::applyFixedMass() {
    if (!fixedMass_ || body_->GetType() != b2_dynamicBody) {
        return;
    }
    b2MassData data;
    body_->GetFixtureList()->GetShape()->ComputeMass(&data, 1.0f);
    data.I *= *fixedMass_ / data.mass;
    data.mass = *fixedMass_;
    body_->SetMassData(&data);
}

Vec2 Body::position() const {
    return scale_.units(body_->GetPosition());
}

float Body::angleDegrees() const {
    return UnitScale::degrees(body_->GetAngle());
}

Vec2 Body::linearVelocity() const {
    return scale_.units(body_->GetLinearVelocity());
}

float Body::angularVelocityDegPerSec() const {
    return UnitScale::degrees(body_->GetAngularVelocity());
}

float Body::mass() const {
    return body_->GetMass();
}

BodyType Body::type() const {
    return body_->GetType() == b2_dynamicBody ? BodyType::Dynamic : BodyType::Static;
}

// Box2D recomputes the mass from density whenever a body becomes dynamic.
void Body::setType(BodyType type) {
    body_->SetType(b2TypeOf(type));
    applyFixedMass();
}

// A contact mixes its friction when it begins, so existing contacts are told too.
void Body::setFriction(float friction) {
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetFriction(friction);
    }
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
    }
}

void Body::setTransform(Vec2 position, float angleDegrees) {
    body_->SetTransform(scale_.metres(position), UnitScale::radians(angleDegrees));
    syncFollower();
}

void Body::setAwake(bool awake) {
    body_->SetAwake(awake);
}

void Body::follow(std::weak_ptr<Transformable> follower) {
    follower_ = std::move(follower);
    syncFollower();
}

void Body::syncFollower() const {
    if (const auto target = follower_.lock()) {
        const Vec2 at = position();
        target->setTransform(at.x, at.y, angleDegrees());
    }
}

}  // namespace platform::physics
