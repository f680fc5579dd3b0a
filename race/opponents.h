#pragma once
// The computer opponents: racers driven by nothing but their timed speed profiles.

#include "race/racer.h"

#include <platform/random.h>
#include <platform/scheduler.h>
#include <platform/subscription.h>

#include <array>
#include <memory>
#include <vector>

namespace quorvane {

using SpeedProfile = std::array<int, 9>;  // entry 1 at the start, then 2 to 9 once a second, repeating

// Every entry at `percent` of its speed, rounded down: the assists' slower opponents.
SpeedProfile paced(const SpeedProfile& profile, int percent);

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
    struct Entry {
        std::unique_ptr<Racer> racer;
        SpeedProfile profile{};
        bool racing() const;  // a parked opponent's profile is all zeros
    };

    void add(std::unique_ptr<Racer> racer, const SpeedProfile& profile) {
        racers_.push_back({std::move(racer), profile});
    }
    const std::vector<Entry>& racers() const { return racers_; }

    // The start signal: every opponent takes entry 1 its own way, and every second all of them
    // take the next entry (`tegenstandertimer`).
    void start(platform::Scheduler& scheduler, platform::Random& random);
    void stop();
    void freezeFallenOff() {
        for (Entry& entry : racers_) entry.racer->freezeIfFallenOff();
    }

private:
    void setSpeeds(int entry);

    std::vector<Entry> racers_;
    ProfileClock clock_;
    platform::Subscription paceTimer_;
};

}  // namespace quorvane
