#include "race/race_controls.h"

#include "core/back_key.h"
#include "core/input_actions.h"
#include "core/ui/ui_style.h"

#include <platform/focus.h>

namespace quorvane {
namespace {

constexpr float kCardWidth = 280, kCardHeight = 130;
constexpr float kButtonWidth = 116, kButtonHeight = 36, kButtonsY = 190, kButtonGap = 12;

bool isBack(const platform::KeyEvent& key) {
    const InputAction action = raceAction(key.name);
    return action == InputAction::back || action == InputAction::menu;
}

}  // namespace

RaceControls::RaceControls(GameContext& game, platform::Group& view, RaceControlsDef def)
    : game_(game), view_(view), def_(std::move(def)) {
    def_.driveZone->focusable = false;  // the keys work them directly
    def_.boostButton->focusable = false;
    keys_ = game_.app.addKeyListener([this](const platform::KeyEvent& key) { return onKey(key); });
    background_ = game_.app.addBackgroundListener([this](bool inBackground) { onBackground(inBackground); });
    unfocused_ = game_.app.awayWhenUnfocused();
}

bool RaceControls::onKey(const platform::KeyEvent& key) {
    if (paused()) return onPausedKey(key);
    if (isBack(key) && mayPause()) {
        if (key.phase == platform::KeyPhase::up) pause();
        return true;
    }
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
    platform::touchAtCentre(*button, platform::TouchPhase::began, key.ageMs);
    return true;
}

// Back answers the card itself, so that its release never reaches the screen's back; the
// focus and press keys go on to the screen keys, which walk and press the card's buttons (the
// shade keeps the race's own buttons out of reach). A release whose press came before the card
// (a key let go as the window lost focus) does nothing.
bool RaceControls::onPausedKey(const platform::KeyEvent& key) {
    if (isBack(key)) {
        if (key.phase == platform::KeyPhase::down) {
            backDownWhilePaused_.insert(key.name);
        } else if (backDownWhilePaused_.contains(key.name)) {
            resume();
        }
        return true;
    }
    return screenAction(key.name) == InputAction::none;
}

// Not while the screen changes: touches wait for the change, so a card then could not be
// tapped away. The clock stands still in the background all the same.
bool RaceControls::mayPause() const {
    return def_.racing() && !game_.app.scenes().inTransition();
}

void RaceControls::onBackground(bool inBackground) {
    if (inBackground && !paused() && mayPause()) pause();
}

void RaceControls::pause() {
    clockHold_ = game_.app.holdClock();
    game_.app.touches().cancelAll();  // a finger on the drive zone lets go
    for (auto& [name, button] : keyHolds_) {
        if (auto held = button.lock()) platform::touchAtCentre(*held, platform::TouchPhase::cancelled);
    }
    keyHolds_.clear();
    backDownWhilePaused_.clear();
    card_ = makeCard();
    view_.insert(card_);
    // Keys land on "Resume" at once: the first press resumes, as it did before the card had buttons.
    auto& focus = game_.app.focus();
    focus.focusOn(resumeButton_);
    focus.show();
}

void RaceControls::resume() {
    if (!paused()) return;
    game_.app.focus().hide();
    card_->removeSelf();
    card_.reset();
    resumeButton_.reset();
    clockHold_.cancel();
}

void RaceControls::quit() {
    resume();
    followBack(game_);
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
    title->setPosition(240, 130);
    card->insert(title);
    constexpr float kOffset = (kButtonWidth + kButtonGap) / 2;
    resumeButton_ = cardButton("Resume", 240 - kOffset, &RaceControls::resume);
    resumeButton_->name = "pause.resume";
    card->insert(resumeButton_);
    auto quitButton = cardButton("Quit race", 240 + kOffset, &RaceControls::quit);
    quitButton->name = "pause.quit";
    card->insert(quitButton);
    return card;
}

std::shared_ptr<platform::LabelButton> RaceControls::cardButton(const char* label, float x,
                                                                void (RaceControls::*action)()) {
    platform::LabelButtonDef def;
    def.label = label;
    def.font = kMainFont;
    def.width = kButtonWidth;
    def.height = kButtonHeight;
    def.fontSize = 20;
    def.plate = platform::Color::rgb255(70, 48, 24);
    def.platePressed = platform::Color::rgb255(160, 120, 70);
    def.onRelease = [this, action](const platform::TouchEvent&) { (this->*action)(); };
    auto button = std::make_shared<platform::LabelButton>(game_.app.runtime(), def);
    button->setPosition(x, kButtonsY);
    return button;
}

}  // namespace quorvane
