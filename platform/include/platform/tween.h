#pragma once

#include <platform/clock.h>
#include <platform/display.h>
#include <platform/subscription.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

enum class Easing { linear, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic };

float ease(Easing easing, float progress);

// A change of some of an object's properties over time. The start values are taken when the
// tween starts, after its delay.
struct TweenDef {
    double timeMs = 500;
    double delayMs = 0;
    Easing easing = Easing::linear;
    std::optional<float> x, y, xScale, yScale, rotation, alpha, width, height;
    std::function<void()> onComplete;
};

class Tweens {
public:
    explicit Tweens(const Clock& clock) : clock_(clock) {}

    // A tween whose object goes away ends silently.
    Subscription to(const std::shared_ptr<DisplayObject>& target, TweenDef def);
    // Advances every tween to the clock's time; completions run after all values are set.
    void runFrame();
    std::size_t active() const;
    // Lets go of every tween and its completion; for an app that is closing.
    void clear() { running_.clear(); }

private:
    struct Property {
        float DisplayObject::*member = nullptr;  // null for width and height
        bool isWidth = false;
        bool isHeight = false;
        float from = 0, to = 0;
    };
    struct Running {
        std::shared_ptr<detail::Slot> slot;
        std::weak_ptr<DisplayObject> target;
        TweenDef def;
        double startMs;
        bool started = false;
        std::vector<Property> properties;
    };

    static void start(Running& tween, DisplayObject& target);
    static void apply(Running& tween, DisplayObject& target, float eased);

    const Clock& clock_;
    std::vector<Running> running_;
};

}  // namespace platform
