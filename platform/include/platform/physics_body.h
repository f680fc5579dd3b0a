#pragma once

#include <platform/geometry.h>
#include <platform/physics_defs.h>
#include <platform/physics_units.h>

#include <memory>
#include <optional>

class b2Body;
class b2Shape;
class b2World;

namespace platform::physics {

// A body of a World, which creates and owns it; see physics_defs.h for units.
class Body {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    Vec2 position() const;  // the centre
    float angleDegrees() const;
    Vec2 linearVelocity() const;  // units/s
    float angularVelocityDegPerSec() const;
    float mass() const;  // kg
    BodyType type() const;

    // Keeps the body's mass rule: a fixed or weightless mass survives a trip through static.
    void setType(BodyType type);
    // Also applies to contacts the body already has.
    void setFriction(float friction);
    void setTransform(Vec2 position, float angleDegrees);
    void setVelocity(Vec2 unitsPerSec, float degPerSec);
    void setAwake(bool awake);

    // The world hands the body's position and angle to the follower now and after every frame; a
    // follower that has expired is skipped.
    void follow(std::weak_ptr<Transformable> follower);

    // For tests and benchmarks; the game goes through the methods above.
    b2Body* raw() const { return body_; }

private:
    friend class World;

    // Mass data in Box2D's terms: kg, the centre in body metres, the inertia about the origin.
    struct MassData {
        float mass;
        b2Vec2 centre;
        float inertia;
    };

    Body(b2Body* body, UnitScale scale, std::optional<MassData> ownMass);
    static std::unique_ptr<Body> build(b2World& world, const BodyDef& def, const WorldDef& defaults);
    static MassData scaledMass(const b2Shape& shape, float mass);
    static MassData massOf(const b2Shape& shape, float density);
    void applyOwnMass();
    void syncFollower() const;

    b2Body* body_;
    UnitScale scale_;
    // Set where Box2D cannot work the mass out from the fixtures: a fixed mass, or no fixture.
    std::optional<MassData> ownMass_;
    std::weak_ptr<Transformable> follower_;
};

}  // namespace platform::physics
