#pragma once
// Death, the spider of the final race: a body on two hidden drive wheels, and four legs, each a
// crank on the body, a lower leg pinned to the crank and an upper leg hung from a hip, joined at
// the knee. The crank-pin motors swing the legs; only the drive wheels touch the ground.

#include "race/racer.h"

#include <platform/physics.h>
#include <platform/runtime.h>
#include <platform/subscription.h>

#include <array>
#include <memory>
#include <vector>

namespace quorvane {

// Death's drive wheels, one entry a second: 1 at the start, then 2 to 9, repeating.
inline constexpr std::array<int, 9> kSpiderProfile{1300, 1900, 2000, 2050, 2010, 2030, 2040, 2040, 2060};

// Where the spider differs from its design, so that it runs in Box2D at all (the balance
// report's probe compares the two): the design holds each knee at one end of its rotation
// limits as built (0 to 270, -360 to 0, 0 to 360), while the leg's linkage swings every knee
// both ways in each turn of its crank. The limits lock the legs, and the crank-pin motors then
// throw the whole spider onto its back. The knees turn freely.
struct SpiderTuning {
    bool kneeLimits = false;
};

class Spider : public Racer {
public:
    static constexpr int kLegs = 4;

    Spider(platform::physics::World& world, const platform::Runtime& runtime, const SpiderTuning& tuning = {});

    // The front drive wheel: the spider is ahead once it is past the player's rear wheel.
    float x() const override;
    // Both drive wheels at entry 1; crank pins 1 and 3 at once, 2 and 4 after 200 ms (`spinpoottimer`).
    void start(platform::Scheduler& scheduler, platform::Random& random, int firstSpeed) override;
    // Rolls toward the finish: with the body first in the axles, the wheels turn at minus the speed.
    void drive(int speed) override;
    void stop() override { secondPairTimer_.cancel(); }
    // Past the finish the spider runs on off the end of the ground.
    void freezeIfFallenOff() override;
    std::shared_ptr<platform::Group> view() const override { return view_; }

    // For probes and tests.
    platform::physics::Body& body() const { return *body_; }
    platform::physics::Body& frontWheel() const { return *frontWheel_; }
    platform::physics::Body& rearWheel() const { return *rearWheel_; }
    const std::array<platform::physics::Body*, kLegs>& lowerLegs() const { return lowerLegs_; }
    const std::array<platform::physics::Body*, kLegs>& upperLegs() const { return upperLegs_; }
    const std::array<platform::physics::PivotJoint*, kLegs>& crankPins() const { return crankPins_; }
    std::array<platform::physics::PivotJoint*, 2> driveAxles() const { return {frontAxle_, rearAxle_}; }

    std::vector<platform::physics::Body*> bodies() const;

private:
    platform::physics::Body* body_ = nullptr;
    platform::physics::Body* frontWheel_ = nullptr;
    platform::physics::Body* rearWheel_ = nullptr;
    std::array<platform::physics::Body*, kLegs> cranks_{}, lowerLegs_{}, upperLegs_{};
    platform::physics::PivotJoint* frontAxle_ = nullptr;
    platform::physics::PivotJoint* rearAxle_ = nullptr;
    std::array<platform::physics::PivotJoint*, kLegs> crankPins_{};
    std::shared_ptr<platform::Group> view_;
    platform::Subscription secondPairTimer_;
};

}  // namespace quorvane
