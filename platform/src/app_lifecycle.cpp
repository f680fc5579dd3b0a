/*
 * Tracks whether the app is away and whether its clock is held, and pauses the sound while either
 * is so. Each subscription shares a slot with a list here: once cancelled, the slot stops
 * counting, and a later pass erases it. Sound and listeners are told only of changes, against the
 * last state acted on.
 */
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

Subscription App::awayWhenUnfocused() {
    auto slot = std::make_shared<detail::Slot>();
    unfocusedHolds_.push_back(slot);
    updateAway();
    return Subscription(slot);
}

bool App::inBackground() const {
    const bool focusCounts =
        std::any_of(unfocusedHolds_.begin(), unfocusedHolds_.end(), [](const auto& slot) { return !slot->cancelled; });
    const unsigned unfocused = static_cast<unsigned>(Away::unfocused);
    // Without a live hold the unfocused bit is masked out, so lost focus alone gives 0, but any
    // other reason still counts.
    return (focusCounts ? awayReasons_ : awayReasons_ & ~unfocused) != 0;
}

// A hold on the focus ends by its subscription, unseen: the frame looks again.
void App::updateAway() {
    std::erase_if(unfocusedHolds_, [](const auto& slot) { return slot->cancelled; });
    if (inBackground() == toldAway_) return;
    // Flipped before the calls below, so a listener that re-enters here finds no change and isn't
    // told twice.
    toldAway_ = !toldAway_;
    pauseSoundWhileStopped();
    tellBackgroundListeners();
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
    // Iterates a copy, since a listener may add another and reallocate the member vector.
    auto listeners = backgroundListeners_;
    for (const auto& listener : listeners) {
        // Checked again because an earlier listener may have cancelled this one.
        if (!listener.slot->cancelled) listener.fn(inBackground());
    }
}

}  // namespace platform
