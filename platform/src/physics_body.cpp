/*
 * Wraps Box2D bodies so that the rest of the program works in its own length units and degrees
 * while Box2D gets metres and radians. build creates the body, adds a fixture if it collides, and
 * works out a mass of its own where the fixture's would be missing or unwanted. That mass is kept,
 * because Box2D forgets it on a type change and it has to be set again. A body can also pass its
 * position and angle on to a follower.
 */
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
    // NaN fails this comparison too and is replaced by the smallest value.
    if (value >= smallest) {
        return value;
    }
    std::cerr << "physics: " << what << " " << value << " is below " << smallest << ", using " << smallest << '\n';
    return smallest;
}

std::optional<float> fixedMassOf(const BodyDef& def, float density) {
    if (!def.mass) {
        // No result means that the mass follows from the density. Without a given mass, density 3
        // returns nothing and density 0 returns 1; a given mass of -2 becomes 1 whatever the
        // density.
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

b2CircleShape b2ShapeOf(const Circle& circle, UnitScale scale) {
    b2CircleShape shape;
    // The limit applies to the size in the caller's units, before it is converted to metres.
    shape.m_radius = scale.metres(atLeast(circle.radius, kSmallestSize, "circle radius"));
    return shape;
}

b2PolygonShape b2ShapeOf(const Box& box, UnitScale scale) {
    b2PolygonShape shape;
    // SetAsBox takes half extents: at 32 units per metre, a width of 64 is 2 m and is passed as 1.
    shape.SetAsBox(scale.metres(atLeast(box.width, kSmallestSize, "box width")) / 2.0f,
                   scale.metres(atLeast(box.height, kSmallestSize, "box height")) / 2.0f);
    return shape;
}

}  // namespace

Body::Body(b2Body* body, UnitScale scale, std::optional<MassData> ownMass)
    : body_(body), scale_(scale), ownMass_(ownMass) {}

// The shape's own mass data scaled to the fixed mass, so the centre stays and the body still turns.
Body::MassData Body::scaledMass(const b2Shape& shape, float mass) {
    b2MassData data;
    // Measured at density 1, so the division below also works for a body whose own density is 0.
    // If that gives mass 4 and the fixed mass is 1, the inertia shrinks to a quarter.
    shape.ComputeMass(&data, 1.0f);
    return {mass, data.center, data.I * (mass / data.mass)};
}

// What Box2D would work out from one fixture of this density.
Body::MassData Body::massOf(const b2Shape& shape, float density) {
    b2MassData data;
    shape.ComputeMass(&data, density);
    return {data.mass, data.center, data.I};
}

std::unique_ptr<Body> Body::build(b2World& world, const BodyDef& def, const WorldDef& defaults) {
    const UnitScale scale(defaults.unitsPerMetre);
    b2BodyDef b2def;
    b2def.type = b2TypeOf(def.type);
    b2def.position = scale.metres(def.position);
    b2def.angle = UnitScale::radians(def.angleDegrees);
    b2Body* raw = world.CreateBody(&b2def);

    b2FixtureDef fixture;
    // A value missing from the definition comes from the world's defaults; a negative one from
    // either source is raised to 0 with a message.
    fixture.density = atLeast(def.density.value_or(defaults.defaultDensity), 0.0f, "density");
    fixture.friction = atLeast(def.friction.value_or(defaults.defaultFriction), 0.0f, "friction");
    fixture.restitution = atLeast(def.bounce.value_or(defaults.defaultBounce), 0.0f, "bounce");
    fixture.filter = b2FilterOf(def.filter);
    const std::optional<float> fixedMass = fixedMassOf(def, fixture.density);
    std::optional<MassData> ownMass;
    std::visit(
        [&](const auto& shape) {
            // The shape type picks the b2ShapeOf overload. The local shape may go away afterwards
            // because CreateFixture copies it.
            const auto b2shape = b2ShapeOf(shape, scale);
            if (def.collides) {
                fixture.shape = &b2shape;
                raw->CreateFixture(&fixture);
            }
            if (fixedMass) {
                ownMass = scaledMass(b2shape, *fixedMass);
            } else if (!def.collides) {
                // Without a fixture Box2D has no shape to take the mass from, so it is computed
                // here as if there were one. A colliding body with a positive density and no given
                // mass reaches neither branch and keeps Box2D's result.
                ownMass = massOf(b2shape, fixture.density);
            }
        },
        def.shape);

    std::unique_ptr<Body> body(new Body(raw, scale, ownMass));
    // Box2D keeps this address, so the Body must not move while its b2Body is in use.
    raw->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(body.get());
    body->applyOwnMass();
    return body;
}

void Body::applyOwnMass() {
    // Only dynamic bodies have a mass in Box2D; for a static one the kept mass waits until setType
    // makes it dynamic.
    if (!ownMass_ || body_->GetType() != b2_dynamicBody) {
        return;
    }
    b2MassData data;
    data.mass = ownMass_->mass;
    data.center = ownMass_->centre;
    data.I = ownMass_->inertia;
    body_->SetMassData(&data);
}

Vec2 Body::position() const {
    return scale_.units(body_->GetPosition());
}

float Body::angleDegrees() const {
    // The angle is not wrapped: two full turns read as 720.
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

// Box2D recomputes the mass from the fixtures whenever a body becomes dynamic.
void Body::setType(BodyType type) {
    body_->SetType(b2TypeOf(type));
    // Has to come after SetType, since it checks the new type and would otherwise be overwritten
    // by the recomputed mass.
    applyOwnMass();
}

// A contact mixes its friction when it begins, so existing contacts are told too.
void Body::setFriction(float friction) {
    // A body built without collision has no fixture, so nothing changes for it.
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetFriction(friction);
    }
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        edge->contact->ResetFriction();
    }
}

void Body::setTransform(Vec2 position, float angleDegrees) {
    body_->SetTransform(scale_.metres(position), UnitScale::radians(angleDegrees));
    // The follower is moved at once, so it does not show the old place until the next sync.
    syncFollower();
}

void Body::setVelocity(Vec2 unitsPerSec, float degPerSec) {
    // Box2D ignores velocities on a static body, and a nonzero one wakes a sleeping body.
    body_->SetLinearVelocity(scale_.metres(unitsPerSec));
    body_->SetAngularVelocity(UnitScale::radians(degPerSec));
}

void Body::setAwake(bool awake) {
    // Putting a body to sleep also sets its velocities to zero in Box2D.
    body_->SetAwake(awake);
}

void Body::follow(std::weak_ptr<Transformable> follower) {
    // A weak reference does not keep the follower alive; once it is gone, syncing does nothing.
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
