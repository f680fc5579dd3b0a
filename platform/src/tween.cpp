/*
 * Moves the properties of display objects from their present values to target values over time. A
 * call to to() queues a tween, and runFrame(), called once a frame, starts those whose delay has
 * passed, sets the eased values and drops the finished ones. Each tween shares a slot with the
 * Subscription given to the caller, and its cancelled flag ends the tween from either side.
 */
#include <platform/tween.h>

#include <algorithm>
#include <cmath>

namespace platform {

// Each curve gives 0 at 0 and 1 at 1, and progress outside that range is clamped first, so no
// curve runs past its end.
float ease(Easing easing, float p) {
    p = std::clamp(p, 0.0f, 1.0f);
    switch (easing) {
        case Easing::linear:
            return p;
        case Easing::inQuad:
            return p * p;
        case Easing::outQuad:
            return p * (2 - p);
        case Easing::inOutQuad:
            // The halves meet at 0.5: 2 * 0.25 is 0.5, and so is -1 + 3 * 0.5.
            return p < 0.5f ? 2 * p * p : -1 + (4 - 2 * p) * p;
        case Easing::inCubic:
            return p * p * p;
        case Easing::outCubic: {
            const float q = p - 1;
            return q * q * q + 1;
        }
        case Easing::inOutCubic:
            return p < 0.5f ? 4 * p * p * p : 1 + 4 * (p - 1) * (p - 1) * (p - 1);
    }
    // Reached only by a value without a case above, which then eases linearly.
    return p;
}

Subscription Tweens::to(const std::shared_ptr<DisplayObject>& target, TweenDef def) {
    auto slot = std::make_shared<detail::Slot>();
    running_.push_back({slot, target, std::move(def), clock_.nowMs(), false, {}});
    return Subscription(slot);
}

// Runs on the first frame after the delay, so the tween departs from where the object is then, not
// from where it was when to() was called.
void Tweens::start(Running& tween, DisplayObject& target) {
    const TweenDef& d = tween.def;
    auto member = [&](const std::optional<float>& to, float DisplayObject::*m) {
        if (to) tween.properties.push_back({m, false, false, target.*m, *to});
    };
    member(d.x, &DisplayObject::x);
    member(d.y, &DisplayObject::y);
    member(d.xScale, &DisplayObject::xScale);
    member(d.yScale, &DisplayObject::yScale);
    member(d.rotation, &DisplayObject::rotation);
    member(d.alpha, &DisplayObject::alpha);
    // Width and height have no member to point at; the flags make apply() send them through
    // setSize().
    if (d.width) tween.properties.push_back({nullptr, true, false, target.width(), *d.width});
    if (d.height) tween.properties.push_back({nullptr, false, true, target.height(), *d.height});
    tween.started = true;
}

void Tweens::apply(Running& tween, DisplayObject& target, float eased) {
    // Both are read first, so a tween of the width alone passes the present height on unchanged.
    float w = target.width(), h = target.height();
    bool resized = false;
    for (const auto& p : tween.properties) {
        const float value = p.from + (p.to - p.from) * eased;
        if (p.member) {
            target.*p.member = value;
        } else if (p.isWidth) {
            w = value;
            resized = true;
        } else {
            h = value;
            resized = true;
        }
    }
    if (resized) target.setSize(w, h);
}

void Tweens::runFrame() {
    const double now = clock_.nowMs();
    std::vector<std::function<void()>> completions;
    const std::size_t existing = running_.size();
    for (std::size_t i = 0; i < existing; ++i) {
        Running& tween = running_[i];
        if (tween.slot->cancelled) continue;
        // The tween does not keep its target alive; if the object is gone, the tween ends without
        // calling onComplete.
        auto target = tween.target.lock();
        if (!target) {
            tween.slot->cancelled = true;
            continue;
        }
        // Queued at 1000 with a delay of 200 and a time of 400, at 1300 it has run 100 ms, a
        // progress of 0.25.
        const double elapsed = now - tween.startMs - tween.def.delayMs;
        if (elapsed < 0) continue;
        if (!tween.started) start(tween, *target);
        // A tween with no duration is done at once, so the division below never meets a zero time.
        const bool done = elapsed + 1e-6 >= tween.def.timeMs;
        const float progress = done ? 1.0f : static_cast<float>(elapsed / tween.def.timeMs);
        apply(tween, *target, ease(tween.def.easing, progress));
        if (done) {
            tween.slot->cancelled = true;
            if (tween.def.onComplete) completions.push_back(std::move(tween.def.onComplete));
        }
    }
    std::erase_if(running_, [](const Running& t) { return t.slot->cancelled; });
    // Called after the loop and the erase, because a handler may add tweens, and growing running_
    // would invalidate the reference the loop holds.
    for (auto& done : completions) done();
}

// Tweens cancelled since the last frame are still in running_, so its size would count too many.
std::size_t Tweens::active() const {
    return static_cast<std::size_t>(
        std::count_if(running_.begin(), running_.end(), [](const Running& t) { return !t.slot->cancelled; }));
}

}  // namespace platform
