#pragma once

#include <platform/clock.h>
#include <platform/subscription.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// One-shot and repeating timers and per-frame callbacks on the game clock. Anything may be
// added or cancelled from inside any callback; what is added during a dispatch runs from the
// next frame on.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    // Calls fn once, delayMs after now (at the first frame at or after that time).
    Subscription after(double delayMs, std::function<void()> fn);
    // Calls fn every intervalMs, without end, until cancelled.
    Subscription every(double intervalMs, std::function<void()> fn);
    // Calls fn once per frame.
    Subscription onFrame(std::function<void()> fn);

    // Runs the timers that are due, then the per-frame callbacks. Called once per frame.
    void runFrame();

    // Lets go of every timer and callback, with what their functions hold: a cancelled one
    // is otherwise swept only at the next frame. For an app that is closing.
    void clear();

    std::size_t pendingTimers() const;
    // When the next timer is due, on the clock; none without a timer.
    std::optional<double> nextDueMs() const;
    std::size_t frameCallbacks() const;

private:
    struct Timer {
        std::shared_ptr<detail::Slot> slot;
        double dueMs;
        double intervalMs;  // 0 for a one-shot timer
        std::function<void()> fn;
    };
    struct FrameCallback {
        std::shared_ptr<detail::Slot> slot;
        std::function<void()> fn;
    };

    void runTimers();
    void runFrameCallbacks();

    const Clock& clock_;
    std::vector<Timer> timers_;
    std::vector<FrameCallback> frameCallbacks_;
};

}  // namespace platform
