#include "race/race_controls.h"

#include "core/input_actions.h"
#include "core/ui/ui_style.h"

#include <platform/focus.h>

namespace quorvane {
namespace {

constexpr float kCardWidth = 280, kCardHeight = 110;

}  // namespace

RaceControls::RaceControls(GameContext& game, platform::Group& view, RaceControlsDef def)
    : game_(game), view_(view), def_(std::move(def)) {
    def_.driveZone->focusable = false;  // the keys work them directly
    def_.boostButton->focusable = false;
    keys_ = game_.app.addKeyListener([this](const platform::KeyEvent& key) { return onKey(key); });
    background_ = game_.app.addBackgroundListener([this](bool inBackground) { onBackground(inBackground); });
}

bool RaceControls::onKey(const platform::KeyEvent& key) {
    if (paused()) return onPausedKey(key);
    if (key.phase == platform::KeyPhase::up) {
        const auto hold = keyHolds_.find(key.name);
        if (hold == keyHolds_.end()) return false;
        if (auto button = hold->second.lock()) platform::touchAtCentre(*button, platform::TouchPhase::ended);
        keyHolds_.erase(hold);
        return true;
    }
    const InputAction action = raceAction(key.name);
    const auto& button = action == InputAction::drive   ? def_.driveZone
                         : action == InputAction::boost ? def_.boostButton
                                                        : nullptr;
    if (!button || !button->isShown() || keyHolds_.contains(key.name)) return false;
    keyHolds_[key.name] = button;
    platform::touchAtCentre(*button, platform::TouchPhase::began);
    return true;
}

// Every key is the player's while the card shows; the release of one pressed on it resumes.
// A release without its press (a key let go as the window lost focus) does not.
bool RaceControls::onPausedKey(const platform::KeyEvent& key) {
    if (key.phase == platform::KeyPhase::down) {
        downWhilePaused_.insert(key.name);
    } else if (downWhilePaused_.contains(key.name)) {
        resume();
    }
    return true;
}

// Not while the screen changes: touches wait for the change, so a card then could not be
// tapped away. The clock stands still in the background all the same.
void RaceControls::onBackground(bool inBackground) {
    if (inBackground && !paused() && game_.globals.eindplekteller == eindplek::racing &&
        !game_.app.scenes().inTransition()) {
        pause();
    }
}

void RaceControls::pause() {
    clockHold_ = game_.app.holdClock();
    game_.app.touches().cancelAll();  // a finger on the drive zone lets go
    for (auto& [name, button] : keyHolds_) {
        if (auto held = button.lock()) platform::touchAtCentre(*held, platform::TouchPhase::cancelled);
    }
    keyHolds_.clear();
    downWhilePaused_.clear();
    card_ = makeCard();
    view_.insert(card_);
}

void RaceControls::resume() {
    card_->removeSelf();
    card_.reset();
    clockHold_.cancel();
}

std::shared_ptr<platform::Group> RaceControls::makeCard() {
    const auto& runtime = game_.app.runtime();
    auto card = std::make_shared<platform::Group>();
    card->name = "pausecard";
    auto shade = std::make_shared<platform::Rect>(platform::App::kContentWidth, platform::App::kContentHeight);
    shade->anchorX = shade->anchorY = 0;
    shade->fill = {0, 0, 0, 0.55f};
    shade->onTouch = [this](const platform::TouchEvent& e) {
        if (e.phase == platform::TouchPhase::ended) resume();
        return true;
    };
    card->insert(shade);
    auto plate = std::make_shared<platform::Rect>(kCardWidth, kCardHeight);
    plate->setPosition(240, 160);
    plate->fill = platform::Color::rgb255(110, 78, 44);
    plate->stroke = platform::Color::rgb255(60, 40, 20);
    plate->strokeWidth = 3;
    card->insert(plate);
    auto title = runtime.newText("Paused", kMainFont, 34);
    title->setPosition(240, 140);
    card->insert(title);
    auto hint = runtime.newText("Tap or press a key to race on", kMainFont, 15);
    hint->setPosition(240, 182);
    hint->fill = platform::Color::rgb255(255, 220, 120);
    card->insert(hint);
    return card;
}

}  // namespace quorvane
