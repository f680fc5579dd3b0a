#pragma once
// An opponent in a wheelchair: the player's rig, driven by its profile alone.

#include "core/rig/rig.h"
#include "race/racer.h"

#include <platform/subscription.h>

namespace quorvane {

class WheelchairRacer : public Racer {
public:
    explicit WheelchairRacer(Rig rig) : rig_(std::move(rig)) {}

    const Rig& rig() const { return rig_; }

    float x() const override { return rig_.rearX(); }
    // Entry 1 comes after the racer's own 1 to 600 ms (its Q timer).
    void start(platform::Scheduler& scheduler, platform::Random& random, int firstSpeed) override;
    void drive(int speed) override { rig_.motor->setMotorSpeed(static_cast<float>(speed)); }
    void stop() override { startTimer_.cancel(); }
    void freezeIfFallenOff() override { rig_.freezeIfFallenOff(); }
    std::shared_ptr<platform::Group> view() const override { return rig_.view; }

private:
    Rig rig_;
    platform::Subscription startTimer_;
};

}  // namespace quorvane
