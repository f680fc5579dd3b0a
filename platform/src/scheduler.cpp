/*
 * Runs delayed, repeating and per-frame callbacks from runFrame(), measured against the shared
 * clock. Each entry shares a slot with the Subscription handed to the caller; an entry whose slot
 * is marked cancelled is skipped, and erased only at the end of a run so that indices stay valid
 * during it.
 */
#include <platform/scheduler.h>

#include <algorithm>

namespace platform {
namespace {
// Frame times are exact multiples of 1000/30 ms; the epsilon keeps a 1000 ms timer from
// slipping a frame on rounding.
constexpr double kDueEpsilonMs = 1e-6;

template <typename T>
void dropCancelled(std::vector<T>& items) {
    std::erase_if(items, [](const T& item) { return item.slot->cancelled; });
}
}  // namespace

Subscription Scheduler::after(double delayMs, std::function<void()> fn) {
    auto slot = std::make_shared<detail::Slot>();
    // An interval of 0 marks a timer that fires once.
    timers_.push_back({slot, clock_.nowMs() + delayMs, 0.0, std::move(fn)});
    return Subscription(slot);
}

Subscription Scheduler::every(double intervalMs, std::function<void()> fn) {
    auto slot = std::make_shared<detail::Slot>();
    // At least 1 ms, since 0 would turn the timer into a single shot and a tiny interval would
    // fire many times in one frame.
    const double interval = std::max(intervalMs, 1.0);
    timers_.push_back({slot, clock_.nowMs() + interval, interval, std::move(fn)});
    return Subscription(slot);
}

Subscription Scheduler::onFrame(std::function<void()> fn) {
    auto slot = std::make_shared<detail::Slot>();
    frameCallbacks_.push_back({slot, std::move(fn)});
    return Subscription(slot);
}

// Timers go first, so a frame callback that a timer adds already runs in this frame.
void Scheduler::runFrame() {
    runTimers();
    runFrameCallbacks();
}

// Fires the earliest due timer, then searches again, so callbacks run in order of due time, with
// ties in order of insertion. A repeating timer catches up: with an interval of 100 due at 100, a
// frame at 350 runs it for 100, 200 and 300 and leaves it due at 400.
void Scheduler::runTimers() {
    const double now = clock_.nowMs() + kDueEpsilonMs;
    const std::size_t existing = timers_.size();  // timers added by a callback wait for a later frame
    for (;;) {
        std::size_t next = existing;
        for (std::size_t i = 0; i < existing; ++i) {
            const Timer& timer = timers_[i];
            if (timer.slot->cancelled || timer.dueMs > now) continue;
            if (next == existing || timer.dueMs < timers_[next].dueMs) next = i;
        }
        if (next == existing) break;
        Timer& timer = timers_[next];
        auto fn = timer.fn;  // the vector may grow inside fn
        // The timer is updated before fn() because the reference may dangle once a callback has
        // added timers.
        if (timer.intervalMs > 0) {
            timer.dueMs += timer.intervalMs;
        } else {
            timer.slot->cancelled = true;
        }
        fn();
    }
    dropCancelled(timers_);
}

void Scheduler::runFrameCallbacks() {
    const std::size_t count = frameCallbacks_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The slot is checked just before each call, so a callback cancelled by an earlier one in
        // the same frame does not run.
        auto slot = frameCallbacks_[i].slot;
        if (slot->cancelled) continue;
        auto fn = frameCallbacks_[i].fn;
        fn();
    }
    dropCancelled(frameCallbacks_);
}

std::size_t Scheduler::pendingTimers() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.slot->cancelled; }));
}

// Cancelled timers may still be in the list and are passed over; the result is empty when no live
// timer remains.
std::optional<double> Scheduler::nextDueMs() const {
    std::optional<double> next;
    for (const Timer& t : timers_) {
        if (!t.slot->cancelled && (!next || t.dueMs < *next)) next = t.dueMs;
    }
    return next;
}

std::size_t Scheduler::frameCallbacks() const {
    return static_cast<std::size_t>(std::count_if(frameCallbacks_.begin(), frameCallbacks_.end(),
                                                  [](const FrameCallback& c) { return !c.slot->cancelled; }));
}

void Scheduler::clear() {
    timers_.clear();
    frameCallbacks_.clear();
}

}  // namespace platform
