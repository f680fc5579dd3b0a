#include "menus/options_scene.h"

#include "core/ui/button_looks.h"
#include "menus/credits.h"
#include "core/ui/ui_style.h"
#include "core/ui/purse_corner.h"
#include "core/scene_names.h"

#include <array>
#include <iostream>
#include <utility>

namespace quorvane {
namespace {

constexpr float kLabelLeft = 14;
constexpr float kSwitchLeft = 110;
constexpr float kMusicTop = 44, kDisclaimerTop = 78, kGhostTop = 112;
constexpr float kCreditsX = 340;
constexpr float kCreditsWidth = 230;
constexpr float kCreditSize = 8;

std::shared_ptr<platform::ImageButton> switchButton(platform::Scene& scene, const platform::Runtime& runtime,
                                                    const char* normal, float top) {
    auto button =
        scene.view().add(std::make_shared<platform::ImageButton>(runtime, buttonLooks(normal, "buttononover.png")));
    button->placeTopLeft(kSwitchLeft, top);
    return button;
}

}  // namespace

void OptionsScene::create(const platform::SceneParams&) {
    game_.app.scenes().removeScene(scene::menu);
    auto& runtime = game_.app.runtime();
    auto background = view().add(runtime.newImage("startscherm2.png"));
    background->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight / 2);
    addLabels();
    addMusicSwitch();
    addGhostSwitch();
    auto home = view().add(std::make_shared<platform::ImageButton>(runtime, buttonLooks("home.png", "homeover.png")));
    home->placeTopLeft(440, 280);
    home->onRelease = [this](const platform::TouchEvent&) { game_.app.scenes().gotoScene(scene::menu); };
    view().insert(makePurseCorner(runtime, game_.myGameSettings.geld, game_.myGameSettings.tokens).group);
    addCredits();
    addDisclaimerSwitch();
}

void OptionsScene::addLabels() {
    const std::array<std::pair<const char*, float>, 4> labels{{{"Quorvane V2.02", 12},
                                                               {"Music:", kMusicTop + 6},
                                                               {"Disclaimer:", kDisclaimerTop + 6},
                                                               {"Ghost:", kGhostTop + 6}}};
    for (const auto& [text, top] : labels) {
        auto label = view().add(game_.app.runtime().newText(text, kMainFont, 15));
        label->fill = kDarkBrown;
        label->anchorX = label->anchorY = 0;
        label->setPosition(kLabelLeft, top);
    }
}

void OptionsScene::addMusicSwitch() {
    musicOn_ = switchButton(*this, game_.app.runtime(), "buttonon.png", kMusicTop);
    musicOn_->name = "opties.musicOn";
    musicOn_->onRelease = [this](const platform::TouchEvent&) { setMusic(false); };
    musicOff_ = switchButton(*this, game_.app.runtime(), "buttonoff.png", kMusicTop);
    musicOff_->name = "opties.musicOff";
    musicOff_->onRelease = [this](const platform::TouchEvent&) { setMusic(true); };
    musicOn_->visible = game_.myGameSettings.musicOn;
    musicOff_->visible = !game_.myGameSettings.musicOn;
}

void OptionsScene::setMusic(bool on) {
    game_.app.sound().setMasterVolume(on ? 1.0f : 0.0f);
    game_.myGameSettings.musicOn = on;
    game_.save();
    musicOn_->visible = on;
    musicOff_->visible = !on;
}

// The drag race's ghost of the record run; stored at once, like the music.
void OptionsScene::addGhostSwitch() {
    ghostOn_ = switchButton(*this, game_.app.runtime(), "buttonon.png", kGhostTop);
    ghostOn_->name = "opties.ghostOn";
    ghostOn_->onRelease = [this](const platform::TouchEvent&) { setGhost(false); };
    ghostOff_ = switchButton(*this, game_.app.runtime(), "buttonoff.png", kGhostTop);
    ghostOff_->name = "opties.ghostOff";
    ghostOff_->onRelease = [this](const platform::TouchEvent&) { setGhost(true); };
    ghostOn_->visible = game_.myGameSettings.ghostOn;
    ghostOff_->visible = !game_.myGameSettings.ghostOn;
}

void OptionsScene::setGhost(bool on) {
    game_.myGameSettings.ghostOn = on;
    game_.save();
    ghostOn_->visible = on;
    ghostOff_->visible = !on;
}

void OptionsScene::addCredits() {
    const CreditLines lines = loadCreditLines(game_.app.config().assetDir / "credits.json", std::cerr);
    // White lines of size 8 need a dark ground to be read over the sky and the house.
    creditsBackdrop_ = view().add(std::make_shared<platform::Rect>(kCreditsWidth, 13 * lines.size() + 12.0f));
    creditsBackdrop_->name = "opties.creditsBackdrop";
    creditsBackdrop_->fill = {0, 0, 0, 0.55f};
    creditsBackdrop_->anchorY = 0;
    creditsBackdrop_->setPosition(kCreditsX, 17 + 13 * 0.5f);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto line = view().add(game_.app.runtime().newText(lines[i], kMainFont, kCreditSize));
        line->name = "opties.credit" + std::to_string(i + 1);
        line->setPosition(kCreditsX, 17 + 13 * static_cast<float>(i + 1));
        line->visible = false;
        creditLines_.push_back(line);
    }
}

// Both halves answer every phase of the touch, so the credits show already on the press.
void OptionsScene::addDisclaimerSwitch() {
    creditsOn_ = switchButton(*this, game_.app.runtime(), "buttonon.png", kDisclaimerTop);
    creditsOn_->name = "opties.creditsOn";
    creditsOn_->onEvent = [this](const platform::TouchEvent&) { showCredits(false); };
    creditsOff_ = switchButton(*this, game_.app.runtime(), "buttonoff.png", kDisclaimerTop);
    creditsOff_->name = "opties.creditsOff";
    creditsOff_->onEvent = [this](const platform::TouchEvent&) { showCredits(true); };
    showCredits(false);
}

void OptionsScene::showCredits(bool shown) {
    for (const auto& line : creditLines_) line->visible = shown;
    creditsBackdrop_->visible = shown;
    creditsOn_->visible = shown;
    creditsOff_->visible = !shown;
}

}  // namespace quorvane
