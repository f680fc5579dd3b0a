#pragma once

// Rigid-body physics in the game's terms: content units with y down, degrees clockwise on screen,
// degrees per second; the conversion to Box2D lives in physics_units.h.

#include <platform/physics_body.h>
#include <platform/physics_defs.h>
#include <platform/physics_joints.h>

#include <cstdint>
#include <memory>
#include <vector>

class b2World;

namespace platform::physics {

struct StepStats {
    std::uint64_t frames = 0;  // frames stepped; paused frames do not count
    std::uint64_t steps = 0;   // Box2D steps taken
};

// The world creates and owns every body and joint; a reference it returns stays valid until that
// body or joint is destroyed, or the world is.
class World {
public:
    explicit World(const WorldDef& def = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Body& createBody(const BodyDef& def);
    PivotJoint& createPivot(const PivotJointDef& def);
    DistanceJoint& createDistance(const DistanceJointDef& def);
    WeldJoint& createWeld(const WeldJointDef& def);
    // Destroying a body destroys its joints with it.
    void destroy(Body& body);
    void destroy(Joint& joint);

    // A paused world keeps every body where it is; building while paused is fine.
    void pause() { running_ = false; }
    void run() { running_ = true; }
    bool isRunning() const { return running_; }
    void setContinuous(bool continuous);

    // One frame of WorldDef::frameSeconds in subStepsPerFrame equal Box2D steps, then every
    // follower takes its body's place. Does nothing while paused.
    void stepFrame();

    const WorldDef& def() const { return def_; }
    StepStats stats() const { return stats_; }
    // How far the two ends of any joint have drifted apart, in units: pivots by the distance of
    // their anchors, distance joints by how far they are off their length; welds are left out.
    // What probes of a rig watch to see it hold together.
    float widestJointGap() const;
    // For tests and benchmarks; the game goes through the methods above.
    b2World* raw() const { return world_.get(); }

private:
    template <typename JointType, typename B2Def>
    JointType& adopt(const B2Def& b2def);

    WorldDef def_;
    UnitScale scale_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<Body>> bodies_;
    std::vector<std::unique_ptr<Joint>> joints_;
    bool running_ = true;
    StepStats stats_;
};

}  // namespace platform::physics
