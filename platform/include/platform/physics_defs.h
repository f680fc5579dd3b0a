#pragma once

#include <platform/geometry.h>

#include <cstdint>
#include <optional>
#include <variant>

namespace platform::physics {

class Body;

// Units throughout: content units (screen pixels, y down), seconds, degrees clockwise on screen.
// Mass in kg, density in kg per square metre, torque in N·m (1 metre = WorldDef::unitsPerMetre).

// Platform defaults; a game passes its own values.
struct WorldDef {
    // Puts the rigs' parts, 10 to 240 units, at 0.3 to 8 m: inside the 0.1 to 10 m that Box2D is
    // tuned for.
    float unitsPerMetre = 30.0f;
    // The earth's 9.8 m/s², down the screen: 9.8 × 30 units/s².
    Vec2 gravity{0.0f, 294.0f};
    // Box2D moves a body at most 2 m and turns it at most 90° per step. Four steps per 1/30 s
    // frame lift those caps to 7200 units/s and 10800°/s, clear of 4000°/s rear wheels, 2500
    // units/s chairs and the radius-20 front wheel that rolls under such a chair at 7200°/s.
    // Two steps would cap that front wheel at 5400°/s.
    int subStepsPerFrame = 4;
    int velocityIterations = 8;  // Box2D's recommended values
    int positionIterations = 3;
    float frameSeconds = 1.0f / 30.0f;
    // What a body gets when its definition gives no value: the density Box2D's own examples use,
    // Box2D's fixture friction, and no bounce.
    float defaultDensity = 1.0f;
    float defaultFriction = 0.2f;
    float defaultBounce = 0.0f;
};

enum class BodyType { Static, Dynamic };

struct Circle {
    float radius = 10.0f;
};

// Centred on the body; width and height in units before rotation.
struct Box {
    float width = 10.0f;
    float height = 10.0f;
};

using Shape = std::variant<Circle, Box>;

// Box2D's collision filter: bodies that share a negative group never collide, a positive group
// always does; otherwise two bodies collide when each one's category is in the other's mask.
struct Filter {
    std::int16_t groupIndex = 0;
    std::uint16_t categoryBits = 0x0001;
    std::uint16_t maskBits = 0xFFFF;
    bool operator==(const Filter&) const = default;
};

struct BodyDef {
    BodyType type = BodyType::Static;
    Vec2 position{};            // the centre of the shape
    float angleDegrees = 0.0f;  // clockwise on screen
    Shape shape = Box{};
    std::optional<float> density{};  // unset: WorldDef::defaultDensity
    std::optional<float> friction{};
    std::optional<float> bounce{};
    Filter filter{};
    // Exact mass, replacing the one from density and size; the centre and the spread of the mass
    // over the shape stay. A dynamic body without one whose density is 0 weighs 1 kg.
    std::optional<float> mass{};
    // False: nothing ever touches the body. It keeps the mass and inertia its shape gives it, but
    // has no collision shape, so the broad phase never sees it; friction, bounce and filter are
    // then moot. For parts that only hang on joints.
    bool collides = true;
};

// A revolute joint. The joint angle is B's turn relative to A, clockwise positive; a positive motor
// speed turns B clockwise relative to A, that is A anticlockwise relative to B. With A the rear
// wheel and B the chair, a positive speed rolls the chair toward smaller x.
struct PivotJointDef {
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    Vec2 anchor{};  // world position at build time
    bool enableMotor = false;
    float motorSpeedDegPerSec = 0.0f;
    // N·m, handed to Box2D unscaled. On parts of about 1 kg and a 1.7 m rear wheel, 1000 is more
    // than the ground's grip passes on, so such a motor holds its speed.
    float maxMotorTorque = 0.0f;
    bool enableLimit = false;
    float lowerDeg = 0.0f;  // limits on the joint angle
    float upperDeg = 0.0f;
    bool collideConnected = false;
};

// A spring instead of a rigid link: how fast it oscillates, and 0 (none) to 1 (critical) damping.
struct Spring {
    float frequencyHz = 4.0f;
    float dampingRatio = 0.5f;
};

// Holds the two anchors at the distance they have when built: rigidly, or as a spring.
struct DistanceJointDef {
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    Vec2 anchorA{};  // world positions at build time
    Vec2 anchorB{};
    std::optional<Spring> spring{};
    bool collideConnected = false;
};

// Glues B to A rigidly, as they lie at build time.
struct WeldJointDef {
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    Vec2 anchor{};  // world position at build time
    bool collideConnected = false;
};

}  // namespace platform::physics
