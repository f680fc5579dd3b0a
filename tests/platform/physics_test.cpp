/*
 * Checks a physics wrapper around Box2D through the motion it produces. Positions and speeds are
 * in content units with y pointing down and angles are in degrees, while raw() exposes Box2D's
 * metres and radians; 30 units make a metre and 30 frames a second. A test adds bodies to the
 * fixture's fresh world, steps it frame by frame and compares where they end up. Cases that share
 * a world destroy their falling bodies before the next one starts.
 */
#include <platform/physics.h>

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

namespace platform::physics {
namespace {

constexpr float kGroundTop = 300.0f;
// In Box2D, bodies that share a negative group never collide with each other, whatever their
// category and mask bits say.
constexpr Filter kTrack{.groupIndex = -1};
// Mask 6 accepts categories 2 and 4 but not 1, so this body misses bodies of category 1, including
// others with this same filter.
constexpr Filter kGhost{.categoryBits = 1, .maskBits = 6};

class PhysicsTest : public testing::Test {
protected:
    // The centre lies 5 below the top because the box is 10 high, which puts its upper edge
    // exactly on kGroundTop. It reaches from -1000 to 1000, and without a type it stays where it
    // is.
    Body& addGround(float friction = 0.2f) {
        return world.createBody({.position = {0, kGroundTop + 5}, .shape = Box{2000, 10}, .friction = friction});
    }

    Body& addBox(Vec2 at, Filter filter = {}, float size = 20) {
        return world.createBody(
            {.type = BodyType::Dynamic, .position = at, .shape = Box{size, size}, .filter = filter});
    }

    void runFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            world.stepFrame();
        }
    }

    World world;
};

struct Placement {
    Vec2 position;
    float angleDegrees;
};

TEST_F(PhysicsTest, PositionAndAngleComeBackInContentUnits) {
    for (const Placement placement :
         {Placement{{250, 200}, 30}, Placement{{-18750, 305}, -90}, Placement{{0.5f, -40}, 190}}) {
        const Body& body = world.createBody({.position = placement.position, .angleDegrees = placement.angleDegrees});
        EXPECT_NEAR(body.position().x, placement.position.x, 1e-2f);
        EXPECT_NEAR(body.position().y, placement.position.y, 1e-2f);
        // Angles are not wrapped: 190 has to come back as 190, not as -170.
        EXPECT_NEAR(body.angleDegrees(), placement.angleDegrees, 1e-3f);
    }
}

TEST_F(PhysicsTest, PositiveAngleTurnsClockwiseOnScreen) {
    const Body& bar = world.createBody({.position = {250, 200}, .angleDegrees = 30, .shape = Box{100, 10}});
    // A local point, in metres: one metre to the right of the centre along the bar.
    const b2Vec2 rightEnd = bar.raw()->GetWorldPoint({1, 0});
    EXPECT_GT(rightEnd.y, bar.raw()->GetPosition().y);  // y down: the right end dips
}

TEST_F(PhysicsTest, GravityPullsDownTheScreenInUnits) {
    const Body& box = addBox({250, 0});
    runFrames(30);
    EXPECT_NEAR(box.linearVelocity().x, 0, 1e-3f);
    // 30 frames are one second, and 9.8 m/s² times 30 units per metre gives 294 units per second.
    EXPECT_NEAR(box.linearVelocity().y, 294, 0.5f);
    // Half of 294 after one second. The tolerance is wider here because stepwise integration does
    // not match the formula exactly.
    EXPECT_NEAR(box.position().y, 147, 2);
}

// A rear wheel, a chair frame and a free front wheel ahead of it, as the race builds them.
TEST_F(PhysicsTest, PositiveMotorSpeedRollsTheChairTowardSmallerX) {
    addGround(1);
    // Centre 250 plus radius 50 touches the ground at 300, as the front wheel does with 280 + 20,
    // so nothing has to drop first. The shared track filter keeps the wheels from colliding with
    // each other.
    Body& rearWheel = world.createBody(
        {.type = BodyType::Dynamic, .position = {250, 250}, .shape = Circle{50}, .friction = 1, .filter = kTrack});
    Body& chair = world.createBody(
        {.type = BodyType::Dynamic, .position = {210, 250}, .shape = Box{120, 20}, .density = 5, .filter = kGhost});
    Body& frontWheel =
        world.createBody({.type = BodyType::Dynamic, .position = {170, 280}, .shape = Circle{20}, .filter = kTrack});
    // The speed is that of body B relative to body A. The front wheel keeps the chair, B, from
    // turning over, so a positive speed turns the rear wheel, A, the other way: its angle falls
    // while the joint's angle rises.
    PivotJoint& motor = world.createPivot({.bodyA = &rearWheel,
                                           .bodyB = &chair,
                                           .anchor = {250, 250},
                                           .enableMotor = true,
                                           .motorSpeedDegPerSec = 360,
                                           .maxMotorTorque = 100});
    world.createPivot({.bodyA = &chair, .bodyB = &frontWheel, .anchor = {170, 280}});

    runFrames(60);

    EXPECT_FLOAT_EQ(motor.motorSpeed(), 360);
    EXPECT_LT(rearWheel.angleDegrees(), -90);  // anticlockwise on screen
    EXPECT_LT(rearWheel.angularVelocityDegPerSec(), 0);
    EXPECT_GT(motor.angleDegrees(), 90);
    EXPECT_GT(motor.speedDegPerSec(), 0);
    // Rolling without slipping: the chair covers the arc the wheel turns through.
    const float rolled = -rearWheel.angleDegrees() * std::numbers::pi_v<float> / 180 * 50;
    EXPECT_NEAR(chair.position().x, 210 - rolled, 10);
    EXPECT_NEAR(chair.angleDegrees(), 0, 15);
}

// Two tests use this. In the pair test `landsOnGround` speaks of the upper box, which reaches the
// ground only by falling through the lower one.
struct FilterCase {
    const char* name;
    Filter filter;
    bool landsOnGround;
};

TEST_F(PhysicsTest, FilterDecidesWhetherABodyLandsOnTheGround) {
    addGround();
    for (const FilterCase& c :
         {FilterCase{"default", {}, true}, FilterCase{"track", kTrack, true}, FilterCase{"ghost", kGhost, false}}) {
        Body& box = addBox({0, 200}, c.filter);
        // Two seconds of free fall cover about 588 units, so a box that misses the ground is far
        // below it by now.
        runFrames(60);
        EXPECT_EQ(box.position().y < kGroundTop, c.landsOnGround) << c.name;
        world.destroy(box);
    }
}

TEST_F(PhysicsTest, SharedNegativeGroupFallsThroughEachOtherOntoTheGround) {
    addGround();
    for (const FilterCase& c :
         {FilterCase{"default pair stacks", {}, false}, FilterCase{"track pair overlaps", kTrack, true}}) {
        Body& lower = addBox({0, 280}, c.filter);
        Body& upper = addBox({0, 200}, c.filter);
        runFrames(60);
        // Half of the 20 unit box above the ground, at 290. A stacked upper box rests at 270, 20
        // apart from the lower; an overlapping one also comes to 290.
        EXPECT_NEAR(lower.position().y, kGroundTop - 10, 1) << c.name;
        EXPECT_EQ(std::abs(upper.position().y - lower.position().y) < 1, c.landsOnGround) << c.name;
        world.destroy(lower);
        world.destroy(upper);
    }
}

struct MassCase {
    const char* name;
    float density;
    std::optional<float> mass;
    float expectedMass;
};

TEST_F(PhysicsTest, MassFollowsTheRulesAndSurvivesATripThroughStatic) {
    for (const MassCase& c : {MassCase{"weightless", 0, std::nullopt, 1}, MassCase{"exact", 0.5f, 2.5f, 2.5f},
                              MassCase{"from density, 1 m²", 2, std::nullopt, 2}}) {
        // 30 by 30 units is one square metre, so the density is the mass: 2 gives 2. A given mass
        // overrides the density, and without either the mass falls back to 1.
        Body& body = world.createBody({.type = BodyType::Dynamic,
                                       .position = {0, 0},
                                       .shape = Box{30, 30},
                                       .density = c.density,
                                       .mass = c.mass});
        EXPECT_FLOAT_EQ(body.mass(), c.expectedMass) << c.name;
        // Box2D zeroes the mass of a static body and derives it from the fixtures again when the
        // body turns dynamic, so a fixed mass would be lost here unless it is set anew.
        body.setType(BodyType::Static);
        body.setType(BodyType::Dynamic);
        EXPECT_FLOAT_EQ(body.mass(), c.expectedMass) << c.name;
        EXPECT_GT(body.raw()->GetInertia(), 0) << c.name;  // it can still turn
        // A third of a second of falling gives about 16 units, enough to pass the 10 below.
        runFrames(10);
        EXPECT_GT(body.position().y, 10) << c.name;
        world.destroy(body);
    }
}

struct TwinCase {
    const char* name;
    Shape shape;
    float density;
    std::optional<float> mass;
};

// A part without a collision shape must weigh and turn exactly as its twin with one, to the last
// bit, or races built either way would part ways.
TEST_F(PhysicsTest, BodyThatCollidesWithNothingKeepsTheMassItsShapeGives) {
    addGround();
    for (const TwinCase& c :
         {TwinCase{"circle", Circle{50}, 0.05f, std::nullopt}, TwinCase{"tall box", Box{10, 200}, 0.19f, std::nullopt},
          TwinCase{"box of default density", Box{135, 135}, 0.01f, std::nullopt},
          TwinCase{"fixed mass", Box{85, 38}, 0.01f, 1.0f},
          TwinCase{"weightless", Box{240, 160}, 0.0f, std::nullopt}}) {
        BodyDef def{
            .type = BodyType::Dynamic, .position = {40, 250}, .shape = c.shape, .density = c.density, .mass = c.mass};
        Body& twin = world.createBody(def);
        // The only difference between the twins. The bare one gets no fixture, so the two can
        // share a place without pushing each other.
        def.collides = false;
        Body& bare = world.createBody(def);
        // The first pass compares the bodies as created, the second after a trip through static.
        for (int trip = 0; trip < 2; ++trip) {
            EXPECT_EQ(bare.raw()->GetMass(), twin.raw()->GetMass()) << c.name;
            EXPECT_EQ(bare.raw()->GetInertia(), twin.raw()->GetInertia()) << c.name;
            EXPECT_EQ(bare.raw()->GetLocalCenter(), twin.raw()->GetLocalCenter()) << c.name;
            EXPECT_EQ(bare.raw()->GetWorldCenter(), twin.raw()->GetWorldCenter()) << c.name;
            bare.setType(BodyType::Static);
            bare.setType(BodyType::Dynamic);
        }
        EXPECT_EQ(bare.raw()->GetFixtureList(), nullptr) << c.name;
        // One second drops the bare body by about 147 units, from 250 to well below the ground at
        // 300.
        runFrames(30);
        EXPECT_GT(bare.position().y, kGroundTop) << c.name << " fell through the ground";
        world.destroy(twin);
        world.destroy(bare);
    }
}

struct LinkCase {
    const char* name;
    std::optional<Spring> spring;
    bool staysRigid;
};

// A heavy bob on a 100-unit link, dropped from level so that it swings and pulls.
TEST_F(PhysicsTest, DistanceJointHoldsItsLengthUnlessItIsASpring) {
    for (const LinkCase& c : {LinkCase{"rigid", std::nullopt, true}, LinkCase{"spring", Spring{1, 0.1f}, false}}) {
        Body& pin = world.createBody({.position = {240, 100}});
        Body& bob =
            world.createBody({.type = BodyType::Dynamic, .position = {340, 100}, .shape = Box{20, 20}, .density = 10});
        const DistanceJoint& link = world.createDistance(
            {.bodyA = &pin, .bodyB = &bob, .anchorA = {240, 100}, .anchorB = {340, 100}, .spring = c.spring});
        float worstStretch = 0;
        // The largest deviation over all frames counts, since a spring may happen to be near its
        // length in the last one.
        for (int frame = 0; frame < 60; ++frame) {
            world.stepFrame();
            worstStretch = std::max(worstStretch, std::abs(link.length() - 100));
        }
        EXPECT_EQ(worstStretch < 1, c.staysRigid) << c.name << " stretched " << worstStretch;
        // Box2D destroys a joint along with either of its bodies, so `link` must not be used from
        // here on.
        world.destroy(pin);
        world.destroy(bob);
    }
}

TEST_F(PhysicsTest, PauseFreezesEverythingAndRunResumes) {
    world.pause();
    const Body& box = addBox({100, 100});
    runFrames(10);
    EXPECT_FALSE(world.isRunning());
    EXPECT_FLOAT_EQ(box.position().y, 100);
    // Frames asked for during the pause are not counted, so the 10 below are those after run().
    EXPECT_EQ(world.stats().frames, 0u);

    world.run();
    runFrames(10);
    EXPECT_GT(box.position().y, 100);
    EXPECT_EQ(world.stats().frames, 10u);
    // Steps count the finer divisions of a frame, so they are the frames times the substeps.
    EXPECT_EQ(world.stats().steps, 10u * static_cast<unsigned>(world.def().subStepsPerFrame));
}

struct Sprite : Transformable {
    void setTransform(float newX, float newY, float newRotation) override {
        x = newX;
        y = newY;
        rotation = newRotation;
    }
    float x = 0;
    float y = 0;
    float rotation = 0;
};

TEST_F(PhysicsTest, FollowerTakesItsBodysPlaceAndAnExpiredOneIsSkipped) {
    Body& spinning = world.createBody({.type = BodyType::Dynamic, .position = {250, 200}, .angleDegrees = 30});
    Body& other = addBox({0, 0});
    const auto sprite = std::make_shared<Sprite>();
    auto gone = std::make_shared<Sprite>();
    // Following sets the sprite at once; the checks below run before any step.
    spinning.follow(sprite);
    other.follow(gone);
    EXPECT_FLOAT_EQ(sprite->x, 250);
    EXPECT_FLOAT_EQ(sprite->rotation, 30);

    // Drops the last owner, so `other` is left with a follower that no longer exists while the
    // world steps.
    gone.reset();
    spinning.raw()->SetAngularVelocity(2);
    runFrames(5);
    EXPECT_FLOAT_EQ(sprite->x, spinning.position().x);
    EXPECT_FLOAT_EQ(sprite->y, spinning.position().y);
    EXPECT_FLOAT_EQ(sprite->rotation, spinning.angleDegrees());
    EXPECT_GT(sprite->rotation, 30);  // positive radians per second: clockwise
}

TEST_F(PhysicsTest, NewFrictionReachesContactsThatAlreadyExist) {
    addGround(1);
    Body& box = world.createBody(
        {.type = BodyType::Dynamic, .position = {0, kGroundTop - 10}, .shape = Box{20, 20}, .friction = 1});
    runFrames(15);
    // Makes sure that a contact exists before the friction changes; otherwise a new contact would
    // pick up the new value and the test would show nothing.
    ASSERT_NE(box.raw()->GetContactList(), nullptr);

    // Box2D stores the mixed friction in a contact when it is created, so changing the fixture
    // alone would leave this contact at 1.
    box.setFriction(0);
    box.raw()->SetLinearVelocity({10, 0});
    runFrames(15);
    // 10 metres per second are 300 units. With the old friction, half a second of sliding would
    // have brought it down to about 153.
    EXPECT_NEAR(box.linearVelocity().x, 300, 5);
}

TEST_F(PhysicsTest, ShapeWithoutSizeIsWidenedAndReported) {
    addGround();
    testing::internal::CaptureStderr();
    // Without height the box has no area, which Box2D cannot use as a polygon.
    const Body& flat = world.createBody({.type = BodyType::Dynamic, .position = {0, 250}, .shape = Box{20, 0}});
    const std::string diagnostics = testing::internal::GetCapturedStderr();
    EXPECT_NE(diagnostics.find("box height 0"), std::string::npos) << diagnostics;
    runFrames(30);
    EXPECT_NEAR(flat.position().y, kGroundTop - 0.5f, 1);  // a plank one unit high lies on the ground
}

}  // namespace
}  // namespace platform::physics
