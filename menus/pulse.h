#pragma once
// Pulses: objects grow to a scale and, once the first has grown, shrink back to scale 1.

#include <platform/display.h>
#include <platform/subscription.h>
#include <platform/tween.h>

#include <memory>
#include <vector>

namespace quorvane {

struct PulseTarget {
    std::shared_ptr<platform::DisplayObject> object;
    float xScale = 1.1f, yScale = 1.1f;
};

struct PulseTiming {
    double growMs = 900;
    double shrinkMs = 700;
};

class Pulser {
public:
    explicit Pulser(platform::Tweens& tweens) : tweens_(tweens) {}

    // Grows every target at once; the first target's growth ending starts the shrink of all.
    void pulse(const std::vector<PulseTarget>& targets, PulseTiming timing);
    // Cancels every running pulse (the objects keep the scale they have).
    void clear() { running_.clear(); }

private:
    void shrink(const std::vector<PulseTarget>& targets, double shrinkMs);
    void keep(platform::Subscription tween);

    platform::Tweens& tweens_;
    std::vector<platform::Subscription> running_;
};

}  // namespace quorvane
