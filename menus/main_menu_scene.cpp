#include "menus/main_menu_scene.h"

#include "core/ui/button_looks.h"
#include "core/ui/fit_text.h"
#include "menus/leaderboard_actions.h"
#include "menus/menu_music.h"
#include "core/ui/ui_style.h"
#include "core/scene_names.h"

#include <platform/random.h>
#include <platform/services.h>

#include <cstdio>

namespace quorvane {
namespace {

constexpr float kRecordSize = 15;
// The paper note on the board runs from 28 to 172 across and from 33 to 88 down, under its pin;
// both lines stay on it, clear of its edges.
constexpr float kRecordLeft = 32;
constexpr float kPaperRight = 166;
constexpr float kRecordY = 52;
constexpr float kLeaderboardY = 74;
constexpr double kPollMs = 3000;
constexpr PulseTiming kMenuPulse{900, 700};

void go(GameContext& game, const char* scene) {
    game.app.scenes().gotoScene(scene);
}

}  // namespace

std::string recordLine(double highScore) {
    if (highScore == kNoRecordSeconds) return "Vozezoda Record: ---";
    // A record can be any finite number: up to 309 digits before the point.
    std::string seconds(static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.3f", highScore)), '\0');
    std::snprintf(seconds.data(), seconds.size() + 1, "%.3f", highScore);
    if (seconds.find('.') != std::string::npos) {
        seconds.erase(seconds.find_last_not_of('0') + 1);
        if (seconds.back() == '.') seconds.pop_back();
    }
    return "Vozezoda Record:  " + seconds + " sec.";
}

void MainMenuScene::create(const platform::SceneParams&) {
    game_.app.setBackground(platform::kBlack);
    game_.app.setIdleTimer(true);

    auto& runtime = game_.app.runtime();
    auto background = view().add(runtime.newImage("startscherm2.png"));
    background->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight / 2);
    view().add(runtime.newImage("bulletin.png"))->setPosition(100, 70);
    purse_ = makePurseCorner(runtime, game_.myGameSettings.money, game_.myGameSettings.tokens);
    view().insert(purse_.group);
    addTexts();
    addButtons();
    addSaveNotice();
}

void MainMenuScene::addTexts() {
    auto& runtime = game_.app.runtime();
    auto record = view().add(runtime.newText(recordLine(game_.myGameSettings.highScore), kRecordFont, kRecordSize));
    record->name = "menu.record";
    auto label = view().add(runtime.newText("  Online Leaderboard:", kRecordFont, 15));
    label->name = "menu.leaderboard";
    for (const auto& line : {record, label}) {
        line->fill = kDarkBrown;
        line->anchorX = 0;
    }
    record->setPosition(kRecordLeft, kRecordY);
    label->setPosition(26, kLeaderboardY);  // its two leading blanks line its words up with the record's
    fitText(*record, kRecordSize, kPaperRight - kRecordLeft);
    addAssistedMark();
}

// A record set with an assist on counts for the player, not for the boards: a small mark says so.
void MainMenuScene::addAssistedMark() {
    auto mark = view().add(game_.app.runtime().newText("with assist", kMainFont, 9));
    mark->name = "menu.recordAssisted";
    mark->fill = kDarkBrown;
    mark->anchorX = 1;
    mark->setPosition(kPaperRight, kRecordY - 13);  // above the line, clear of the pin
    mark->visible = game_.myGameSettings.highScoreAssisted;
}

// One small line, shown at the first visit after saving began to fail; the game plays on.
void MainMenuScene::addSaveNotice() {
    saveNotice_ = view().add(game_.app.runtime().newText("Progress could not be saved", kMainFont, 11));
    saveNotice_->name = "menu.savenotice";
    saveNotice_->fill = kDarkRed;
    saveNotice_->setPosition(platform::App::kContentWidth / 2, 312);
    saveNotice_->visible = false;
}

std::shared_ptr<platform::ImageButton> MainMenuScene::addButton(const char* normal, const char* pressed, float left,
                                                                float top) {
    auto button =
        view().add(std::make_shared<platform::ImageButton>(game_.app.runtime(), buttonLooks(normal, pressed)));
    button->placeTopLeft(left, top);
    return button;
}

void MainMenuScene::addButtons() {
    GameContext& game = game_;
    boosts_ = addButton("boosts1.png", "boosts.png", 60, 130);
    boosts_->onRelease = [&game](const platform::TouchEvent&) { go(game, scene::powerups); };
    garage_ = addButton("tuning.png", "tuning1.png", 170, 125);
    garage_->onRelease = [&game](const platform::TouchEvent&) { go(game, scene::shop1); };
    worldTour_ = addButton("worldtour.png", "worldtourover.png", 340, 26);
    worldTour_->onRelease = [&game](const platform::TouchEvent&) { go(game, scene::levelselect); };
    dragRace_ = addButton("dragracebutton.png", "dragracebutton2.png", 300, 210);
    dragRace_->onRelease = [&game](const platform::TouchEvent&) { go(game, scene::dragrace); };
    // Sign-in answers every phase of the touch, so sliding off the button still signs in.
    signIn_ = addButton("buttonlogin.png", "buttonlogin2.png", 190, 80);
    nameScreen_ = std::make_shared<NameScreen>(game_, view());
    signIn_->onEvent = [&game, screen = std::weak_ptr(nameScreen_)](const platform::TouchEvent&) {
        quorvane::signIn(game, [screen] {
            if (auto open = screen.lock()) open->open();
        });
    };
    view_ = addButton("buttonview.png", "buttonview2.png", 190, 80);
    view_->onRelease = [&game](const platform::TouchEvent&) { submitAndView(game); };
    view_->visible = false;
    auto options = addButton("options.png", "options2.png", 440, 280);
    options->onRelease = [&game](const platform::TouchEvent&) { go(game, scene::opties); };
}

// The timers and the music start at every showing, so a menu shown again without being
// rebuilt still polls, pulses and plays.
void MainMenuScene::show(platform::Phase phase) {
    if (phase != platform::Phase::will) return;
    saveNotice_->visible = game_.takeSaveNotice();
    pollConnection();
    untilHide() += game_.app.scheduler().every(kPollMs, [this] { pollConnection(); });  // logintimer
    startMenuMusic(game_);
    applyMusicVolume(game_);
    const int interval = game_.app.random().uniform(1000, 3000);
    untilHide() += game_.app.scheduler().every(interval, [this] { pulse(); });  // buttonshowtimer
}

void MainMenuScene::hide(platform::Phase phase) {
    if (phase != platform::Phase::will) return;
    pulser_.clear();
    nameScreen_->close();
}

void MainMenuScene::pollConnection() {
    const bool connected = game_.app.leaderboard().isConnected();
    view_->visible = connected;
    signIn_->visible = !connected;
}

void MainMenuScene::pulse() {
    switch (game_.app.random().uniform(1, 8)) {
        case 1:
            pulser_.pulse({{garage_}}, kMenuPulse);
            break;
        case 2:
            pulser_.pulse({{purse_.moneyBag}, {purse_.money, 1.1f, 1.2f}}, kMenuPulse);
            break;
        case 3:
            pulser_.pulse({{purse_.cookie}, {purse_.tokens, 1.1f, 1.2f}}, kMenuPulse);
            break;
        case 4:
            pulser_.pulse({{boosts_}}, kMenuPulse);
            break;
        case 5:
            pulser_.pulse({{worldTour_}}, kMenuPulse);
            break;
        case 6:
            pulser_.pulse({{dragRace_}}, kMenuPulse);
            break;
        case 7:
            pulser_.pulse({{view_}}, kMenuPulse);
            break;
        default:
            pulser_.pulse({{signIn_}}, kMenuPulse);
            break;
    }
}

}  // namespace quorvane
