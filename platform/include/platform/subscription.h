#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace detail {
struct Slot {
    bool cancelled = false;
};
}  // namespace detail

// Handle of a registered timer, tween, per-frame callback or listener. It unregisters what it
// holds when it is cancelled or destroyed, so an owner that goes away leaves nothing behind.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Slot> slot) : slot_(std::move(slot)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : slot_(std::move(other.slot_)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            cancel();
            slot_ = std::move(other.slot_);
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (auto slot = slot_.lock()) slot->cancelled = true;
        slot_.reset();
    }
    // True while what it holds is still registered (a one-shot timer that fired is not).
    bool active() const {
        auto slot = slot_.lock();
        return slot && !slot->cancelled;
    }

private:
    std::weak_ptr<detail::Slot> slot_;
};

// A bag of subscriptions that all end together (a scene's timers, for instance).
class Subscriptions {
public:
    // Ended ones (fired one-shot timers, finished tweens) are let go on the way, so the bag of a
    // long-lived owner does not grow without end.
    void add(Subscription s) {
        std::erase_if(items_, [](const Subscription& item) { return !item.active(); });
        items_.push_back(std::move(s));
    }
    Subscriptions& operator+=(Subscription s) {
        add(std::move(s));
        return *this;
    }
    void clear() { items_.clear(); }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
};

}  // namespace platform
