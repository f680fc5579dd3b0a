#pragma once
// The computer opponents: rigs driven by nothing but their timed speed profiles.

#include "race/race_config.h"
#include "core/rig/rig.h"

#include <platform/random.h>
#include <platform/scheduler.h>
#include <platform/subscription.h>

#include <array>
#include <vector>

namespace quorvane {

// The profile index shared by all opponents: entry 1 at the start, then 2 to 9, repeating.
class ProfileClock {
public:
    int index() const { return index_; }
    // One second on: the entry every opponent now drives at.
    int tick() {
        ++index_;
        const int now = index_;
        if (index_ == 9) index_ = 1;
        return now;
    }

private:
    int index_ = 1;
};

class Opponents {
public:
    struct Racer {
        Rig rig;
        std::array<int, 9> profile{};
    };

    void add(Rig rig, const std::array<int, 9>& profile) { racers_.push_back({std::move(rig), profile}); }
    const std::vector<Racer>& racers() const { return racers_; }

    // The start signal: each opponent takes entry 1 after its own 1 to 600 ms, and every second
    // all of them take the next entry.
    void start(platform::Scheduler& scheduler, platform::Random& random);
    void stop();
    void freezeFallenOff() {
        for (Racer& racer : racers_) racer.rig.freezeIfFallenOff();
    }

private:
    void setSpeeds(int entry);

    std::vector<Racer> racers_;
    ProfileClock clock_;
    std::array<platform::Subscription, 3> startTimers_;  // Q1timer, Q2timer, Q3timer
    platform::Subscription tegenstandertimer_;
};

}  // namespace quorvane
