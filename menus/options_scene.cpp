/*
 * Builds the options page once in create and lets touches drive it from there. The music and ghost
 * switches start from the stored settings; a touch on the visible half calls a setter that changes
 * the setting, saves it and shows the other half. The credits switch only shows or hides objects
 * on the page and stores nothing. The fullscreen switch asks the app for a change and copies the
 * app's state back frame by frame.
 */
#include "menus/options_scene.h"

#include "core/ui/button_looks.h"
#include "menus/credits.h"
#include "core/ui/ui_style.h"
#include "core/ui/purse_corner.h"
#include "core/scene_names.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>

namespace quorvane {
namespace {

constexpr float kLabelLeft = 14;
// Also the left edge of the "Tap test" and "Ending" buttons. The "Assist" button runs from 14 to
// 104, so this column can move left by only 6 units before the two page buttons touch.
constexpr float kSwitchLeft = 110;
// The first four rows are 34 apart. The page buttons stand at 184 and are 28 high, so they end at
// 212, just above the fullscreen row at 218.
constexpr float kMusicTop = 44, kDisclaimerTop = 78, kGhostTop = 112, kTimingTop = 146, kFullscreenTop = 218;
// The assist page and the ending side by side under the calibration.
constexpr float kPagesTop = 184, kPageButtonWidth = 90;
// A centre, not a left edge: at a width of 230 the backdrop reaches from 225 to 455.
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

// Both halves of a switch in one place, named "opties.<name>On" and "opties.<name>Off".
OnOffSwitch addSwitch(platform::Scene& scene, const platform::Runtime& runtime, const std::string& name, float top) {
    // The order follows the members of OnOffSwitch, on before off; swapped, a switch would show
    // the opposite of its state.
    OnOffSwitch result{switchButton(scene, runtime, "buttonon.png", top),
                       switchButton(scene, runtime, "buttonoff.png", top)};
    result.on->name = "opties." + name + "On";
    result.off->name = "opties." + name + "Off";
    return result;
}

}  // namespace

void OptionsScene::create(const platform::SceneParams&) {
    auto& runtime = game_.app.runtime();
    auto background = view().add(runtime.newImage("startscherm2.png"));
    background->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight / 2);
    addLabels();
    addMusicSwitch();
    addGhostSwitch();
    addCalibration();
    // Where this is false, fullscreen_ keeps two null buttons, so nothing outside
    // addFullscreenSwitch may call show on it.
    if (platform::App::offersFullscreen()) addFullscreenSwitch();
    auto home = view().add(std::make_shared<platform::ImageButton>(runtime, buttonLooks("home.png", "homeover.png")));
    home->placeTopLeft(440, 280);
    home->onRelease = [this](const platform::TouchEvent&) { game_.app.scenes().gotoScene(scene::menu); };
    view().insert(makePurseCorner(runtime, game_.myGameSettings.money, game_.myGameSettings.tokens).group);
    // Has to come before addDisclaimerSwitch, which ends by hiding the credits and so needs the
    // backdrop to exist.
    addCredits();
    addDisclaimerSwitch();
    addPageButtons();
}

// Pages of their own, which lead back here.
void OptionsScene::addPageButtons() {
    const auto& runtime = game_.app.runtime();
    struct Page {
        const char* label;
        const char* name;
        const char* scene;
        float left;
        bool offered;
    };
    const std::array<Page, 2> pages{
        {{"Assist", "opties.assist", scene::assist, kLabelLeft, true},
         {"Ending", "opties.ending", scene::ending, kSwitchLeft, game_.myGameSettings.endingSeen}}};
    for (const Page& page : pages) {
        platform::LabelButtonDef def;
        def.label = page.label;
        def.width = kPageButtonWidth;
        def.height = 28;
        def.fontSize = 15;
        // Copies the scene pointer out of the table, because `pages` is local and gone by the time
        // the button is released.
        def.onRelease = [this, to = page.scene](const platform::TouchEvent&) {
            // Set before the scene change, so that the way back is in place whenever the next page
            // reads it.
            game_.globals.leadsBackTo = scene::opties;
            game_.app.scenes().gotoScene(to);
        };
        auto button = view().add(std::make_shared<platform::LabelButton>(runtime, def));
        button->name = page.name;
        button->placeTopLeft(page.left, kPagesTop);
        // The "Ending" button is built even before the ending was seen and is merely invisible
        // until then.
        button->visible = page.offered;
    }
}

void OptionsScene::addLabels() {
    const std::array<std::pair<const char*, float>, 5> labels{{{"Quorvane V2.02", 12},
                                                               {"Music:", kMusicTop + 6},
                                                               {"Disclaimer:", kDisclaimerTop + 6},
                                                               {"Ghost:", kGhostTop + 6},
                                                               {"Timing:", kTimingTop + 6}}};
    for (const auto& [text, top] : labels) {
        auto label = view().add(game_.app.runtime().newText(text, kMainFont, 15));
        label->fill = kDarkBrown;
        label->anchorX = label->anchorY = 0;
        label->setPosition(kLabelLeft, top);
    }
}

void OptionsScene::addMusicSwitch() {
    music_ = addSwitch(*this, game_.app.runtime(), "music", kMusicTop);
    // The half that shows "on" is the one touched while music is on, so its handler asks for off,
    // and the other way round.
    music_.on->onRelease = [this](const platform::TouchEvent&) { setMusic(false); };
    music_.off->onRelease = [this](const platform::TouchEvent&) { setMusic(true); };
    music_.show(game_.myGameSettings.musicOn);
}

// Turns the sound's master volume to 1 or 0 rather than stopping anything. The field is set before
// save, so that the new value is the one stored. Opening the page only displays the setting and
// leaves the volume alone.
void OptionsScene::setMusic(bool on) {
    game_.app.sound().setMasterVolume(on ? 1.0f : 0.0f);
    game_.myGameSettings.musicOn = on;
    game_.save();
    music_.show(on);
}

// The drag race's ghost of the record run; stored at once, like the music.
void OptionsScene::addGhostSwitch() {
    ghost_ = addSwitch(*this, game_.app.runtime(), "ghost", kGhostTop);
    ghost_.on->onRelease = [this](const platform::TouchEvent&) { setGhost(false); };
    ghost_.off->onRelease = [this](const platform::TouchEvent&) { setGhost(true); };
    ghost_.show(game_.myGameSettings.ghostOn);
}

void OptionsScene::setGhost(bool on) {
    game_.myGameSettings.ghostOn = on;
    game_.save();
    ghost_.show(on);
}

// The calibration's own screen, and beside its button the latency it saved last.
void OptionsScene::addCalibration() {
    auto& runtime = game_.app.runtime();
    platform::LabelButtonDef def;
    def.label = "Tap test";
    def.font = kMainFont;
    def.width = 80;
    def.height = 28;
    def.fontSize = 14;
    def.onRelease = [this](const platform::TouchEvent&) { game_.app.scenes().gotoScene(scene::calibration); };
    auto button = view().add(std::make_shared<platform::LabelButton>(runtime, def));
    button->name = "opties.calibrate";
    button->placeTopLeft(kSwitchLeft, kTimingTop);
    // The sign picks the word and abs drops it from the number: 35 reads "35 ms late", -20 reads
    // "20 ms early" and 0 reads "on time". The text is made once, when the page is created.
    const int latency = game_.myGameSettings.latencyMs;
    const std::string text =
        latency == 0 ? "on time" : std::to_string(std::abs(latency)) + (latency > 0 ? " ms late" : " ms early");
    auto shown = view().add(runtime.newText(text, kMainFont, 13));
    shown->name = "opties.latency";
    shown->fill = kDarkBrown;
    shown->anchorX = shown->anchorY = 0;
    // 88 is the button's width of 80 plus a gap of 8, so it has to change along with def.width.
    shown->setPosition(kSwitchLeft + 88, kTimingTop + 7);
}

// The browser's fullscreen is the page's, asked for by this touch; it comes (or goes, by the
// browser's own Escape too) a moment later, so the switch follows the page each frame.
void OptionsScene::addFullscreenSwitch() {
    auto label = view().add(game_.app.runtime().newText("Fullscreen:", kMainFont, 15));
    label->fill = kDarkBrown;
    label->anchorX = label->anchorY = 0;
    label->setPosition(kLabelLeft, kFullscreenTop + 6);
    fullscreen_ = addSwitch(*this, game_.app.runtime(), "fullscreen", kFullscreenTop);
    // Both halves share this handler and it passes no wanted state: the app flips what it has now,
    // even if the switch shown is a frame behind.
    auto toggle = [this](const platform::TouchEvent&) { game_.app.toggleFullscreen(); };
    fullscreen_.on->onRelease = toggle;
    fullscreen_.off->onRelease = toggle;
    fullscreen_.show(game_.app.fullscreen());
    // The subscription has to be kept, since dropping it would end the callback and leave the
    // switch showing its first state.
    untilHide() += game_.app.scheduler().onFrame([this] { fullscreen_.show(game_.app.fullscreen()); });
}

void OptionsScene::addCredits() {
    const CreditLines lines = loadCreditLines(game_.app.config().assetDir / "credits.json", std::cerr);
    // White lines of size 8 need a dark ground to be read over the sky and the house.
    creditsBackdrop_ = view().add(std::make_shared<platform::Rect>(kCreditsWidth, 13 * lines.size() + 12.0f));
    creditsBackdrop_->name = "opties.creditsBackdrop";
    creditsBackdrop_->fill = {0, 0, 0, 0.55f};
    creditsBackdrop_->anchorY = 0;
    // With 10 lines the backdrop is 142 high and spans 23.5 to 165.5, while the lines stand at 30
    // to 147. With no lines it is still made, 12 high, so showCredits needs no null check.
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
    credits_ = addSwitch(*this, game_.app.runtime(), "credits", kDisclaimerTop);
    // One touch calls this several times. The handler passes a fixed value, so the repeats leave
    // the same state; a toggle would flip it back on the release.
    credits_.on->onEvent = [this](const platform::TouchEvent&) { showCredits(false); };
    credits_.off->onEvent = [this](const platform::TouchEvent&) { showCredits(true); };
    showCredits(false);
}

void OptionsScene::showCredits(bool shown) {
    for (const auto& line : creditLines_) line->visible = shown;
    creditsBackdrop_->visible = shown;
    credits_.show(shown);
}

}  // namespace quorvane
