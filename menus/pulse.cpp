/*
 * Scales objects in two steps, grow and then shrink, and keeps the tweens of both in one list, so
 * clear can stop either.
 */
#include "menus/pulse.h"

#include <algorithm>

namespace quorvane {

void Pulser::keep(platform::Subscription tween) {
    // Without this the list would gain finished tweens with every pulse.
    std::erase_if(running_, [](const platform::Subscription& s) { return !s.active(); });
    running_.push_back(std::move(tween));
}

void Pulser::pulse(const std::vector<PulseTarget>& targets, PulseTiming timing) {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        platform::TweenDef grow;
        grow.timeMs = timing.growMs;
        grow.xScale = targets[i].xScale;
        grow.yScale = targets[i].yScale;
        // Only the first tween carries this, so shrink runs once; it copies the targets, which the
        // caller may have discarded.
        if (i == 0) grow.onComplete = [this, targets, timing] { shrink(targets, timing.shrinkMs); };
        keep(tweens_.to(targets[i].object, std::move(grow)));
    }
}

void Pulser::shrink(const std::vector<PulseTarget>& targets, double shrinkMs) {
    for (const auto& target : targets) {
        platform::TweenDef back;
        back.timeMs = shrinkMs;
        back.xScale = 1;
        back.yScale = 1;
        keep(tweens_.to(target.object, std::move(back)));
    }
}

}  // namespace quorvane
