#include <platform/app.h>

#include <platform/sound.h>

#include <algorithm>

namespace platform {

Subscription App::addBackgroundListener(std::function<void(bool)> listener) {
    auto slot = std::make_shared<detail::Slot>();
    backgroundListeners_.push_back({slot, std::move(listener)});
    return Subscription(slot);
}

Subscription App::holdClock() {
    auto slot = std::make_shared<detail::Slot>();
    clockHolds_.push_back(slot);
    pauseSoundWhileStopped();
    return Subscription(slot);
}

bool App::clockHeld() const {
    return std::any_of(clockHolds_.begin(), clockHolds_.end(), [](const auto& slot) { return !slot->cancelled; });
}

void App::pauseSoundWhileStopped() {
    std::erase_if(clockHolds_, [](const auto& slot) { return slot->cancelled; });
    const bool stopped = inBackground() || clockHeld();
    if (stopped == soundPaused_) return;
    soundPaused_ = stopped;
    if (stopped) {
        sound_->pause();
    } else {
        sound_->resume();
    }
}

void App::tellBackgroundListeners() {
    std::erase_if(backgroundListeners_, [](const BackgroundListener& l) { return l.slot->cancelled; });
    auto listeners = backgroundListeners_;
    for (const auto& listener : listeners) {
        if (!listener.slot->cancelled) listener.fn(inBackground());
    }
}

}  // namespace platform
