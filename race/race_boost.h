#pragma once
// The equipped race boost: how many are left, whether one runs, and the rear wheel's colours.

#include "core/outfit_catalogue.h"

#include <platform/color.h>

namespace quorvane {

class RaceBoost {
public:
    explicit RaceBoost(const Boost& boost) : boost_(boost), left_(boost.count) {}

    bool running() const { return running_; }
    int left() const { return left_; }
    bool canFire() const { return !running_ && left_ > 0; }
    // Starts one boost; its speed joins the drive from the next motor change on.
    void fire() {
        running_ = true;
        --left_;
    }
    void end() { running_ = false; }
    double speed() const { return running_ ? boost_.speed : 0; }
    double durationMs() const { return boost_.time * 1000; }
    const Boost& boost() const { return boost_; }

private:
    const Boost& boost_;
    int left_;
    bool running_ = false;
};

// The rear wheel's tint in frame n of the colour cycling.
platform::Color boostTint(long n);

}  // namespace quorvane
