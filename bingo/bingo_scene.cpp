/*
 * Plays bingo one ball at a time, alternating between a rolling ball and a revealed number.
 * Creating the scene starts the first draw, and each accepted push starts another: bingo() takes a
 * ball off the record and sets the timer, then reveal() plays the ball on the card, saves and lets
 * push be used again. `drawUnderWay_` spans the time between those two, so taps during a roll are
 * ignored. When no ball is left, showFinished() swaps push for the home button.
 */
#include "bingo/bingo_scene.h"

#include "core/saturating.h"
#include "core/scene_names.h"
#include "core/ui/fit_text.h"

#include <platform/tween.h>

#include <functional>
#include <iostream>
#include <string>

namespace quorvane {
namespace {

constexpr float kBallX = 56, kBallY = 196;
constexpr float kButtonX = kBallX, kButtonY = 112;
constexpr float kButtonSize = 50;
constexpr float kBallNumberSize = 50;
constexpr float kBallSpotWidth = 32;  // inside the white spot of the still ball
// The home button comes where the push button was: it fades in and takes taps only after this
// long, so a tap meant for push does not leave before the player has seen his number.
constexpr double kHomeDelayMs = 1200;

// Joins numbers with single blanks and none at the ends: {3, 17, 42} gives "3 17 42", an empty
// list an empty string.
std::string listText(const std::vector<int>& list) {
    std::string text;
    for (int n : list) text += (text.empty() ? "" : " ") + std::to_string(n);
    return text;
}

void logReveal(const SaveRecord& record, const Reveal& reveal) {
    for (int row = 1; row <= kRows; ++row) {
        std::cout << "bingo: row " << row << " marks " << listText(rowMarks(record, row)) << "\n";
    }
    for (int row : reveal.rowsPaid) std::cout << "bingo: row " << row << " full\n";
    if (reveal.cardFull) std::cout << "bingo: card full\n";
    std::cout.flush();
}

}  // namespace

void BingoScene::create(const platform::SceneParams&) {
    game_.app.setIdleTimer(true);
    auto& runtime = game_.app.runtime();
    number_ = view().add(runtime.newText(" ", "GoodDog Plain", kBallNumberSize));
    number_->name = "number";
    number_->fill = platform::kBlack;
    number_->setPosition(kBallX, kBallY);
    // Runs before bingorepeat() takes a ball off, so the card is given the count with the first
    // ball still in it.
    card_.build(runtime, view(), game_.myGameSettings.bingoBalls);
    buildBall();
    buildButtons();
    bingorepeat();
    pushPressedLook_ = runtime.newImage("pushbutton.png");
    pushPressedLook_->name = "pushpressedlook";
    pushPressedLook_->setPosition(kButtonX, kButtonY);
    // Goes in at push_'s own index and on the same spot, so the pressed look is what remains while
    // bingorepeat() hides push.
    view().insertAt(view().indexOf(push_.get()), pushPressedLook_);
}

void BingoScene::hide(platform::Phase phase) {
    // Without this a draw still rolling would be revealed, and the record saved, after the player
    // has begun to leave.
    if (phase == platform::Phase::will) revealTimer_.cancel();
}

void BingoScene::buildBall() {
    auto& runtime = game_.app.runtime();
    stillBall_ = view().add(runtime.newImage("bingobal0.png"));
    stillBall_->name = "stillball";
    stillBall_->setPosition(kBallX, kBallY);
    rollingBall_ = view().add(runtime.newSprite("balsheet.png", 75, 75, 13, {{"normalRun", 1, 13, 433, 0}}));
    rollingBall_->name = "rollingball";
    rollingBall_->setPosition(kBallX, kBallY);
    rollingBall_->setSequence("normalRun");
    rollingBall_->play();
}

std::shared_ptr<platform::ImageButton> BingoScene::addButton(const char* normal, const char* pressed,
                                                             std::function<void()> released) {
    platform::ImageButtonDef def;
    def.normal = normal;
    def.pressed = pressed;
    def.width = def.height = kButtonSize;
    def.onRelease = [released = std::move(released)](const platform::TouchEvent&) { released(); };
    auto button = view().add(std::make_shared<platform::ImageButton>(game_.app.runtime(), std::move(def)));
    // Both buttons sit on the same spot, so their `visible` flags and the checks in the release
    // handlers decide which one acts.
    button->setPosition(kButtonX, kButtonY);
    return button;
}

void BingoScene::buildButtons() {
    home_ = addButton("homearrow.png", "homearrowover.png", [this] { homeReleased(); });
    home_->name = kHomeButtonName;
    home_->visible = false;
    push_ = addButton("pushbutton2.png", "pushbutton.png", [this] { pushReleased(); });
    push_->name = kPushButtonName;
}

void BingoScene::bingorepeat() {
    push_->visible = false;
    bingo();
}

void BingoScene::bingo() {
    SaveRecord& record = game_.myGameSettings;
    addSaturating(record.bingoBalls, -1);  // any stored count, the smallest too
    drawUnderWay_ = true;
    // Has to come before the lines below, which work from the record: a new game replaces its draw
    // order and card.
    if (beginsNewGame(record)) beginNewGame();
    card_.redraw(record);
    number_->setText(std::to_string(nextNumber(record)));
    fitText(*number_, kBallNumberSize, kBallSpotWidth);
    number_->visible = false;
    const int rollMs = game_.app.random().uniform(kShortestRollMs, kLongestRollMs);
    revealTimer_ = game_.app.scheduler().after(rollMs, [this] { reveal(); });
}

void BingoScene::beginNewGame() {
    SaveRecord& record = game_.myGameSettings;
    clearMarks(record);
    makeDrawOrder(record, game_.app.random());
    std::cout << "bingo: draw order " << listText(record.bingoDrawOrder) << std::endl;
    game_.save();
    makeCard(record, game_.app.random());
    game_.save();
}

void BingoScene::reveal() {
    drawUnderWay_ = false;
    push_->visible = true;
    number_->visible = true;
    // The still ball covers the rolling one, then the number covers the ball; the other way round
    // the number would be hidden.
    stillBall_->toFront();
    number_->toFront();
    SaveRecord& record = game_.myGameSettings;
    const Reveal revealed = revealNextBall(record);
    card_.showReveal(revealed);
    logReveal(record, revealed);
    game_.save();
    // Comes after push is made visible above, since showFinished() hides it again; `< 1` also
    // takes in counts below zero.
    if (record.bingoBalls < 1) showFinished();
    card_.setBallsLeft(record.bingoBalls);
}

void BingoScene::showFinished() {
    home_->visible = true;
    home_->alpha = 0;
    push_->visible = false;
    pushPressedLook_->visible = false;
    platform::TweenDef fadeIn;
    fadeIn.timeMs = kHomeDelayMs;
    fadeIn.alpha = 1;
    fadeIn.onComplete = [this] { homeReady_ = true; };
    untilHide() += game_.app.tweens().to(home_, std::move(fadeIn));
}

void BingoScene::pushReleased() {
    // A draw begun during a roll would spend another ball and replace the timer of the one still
    // waiting.
    if (drawUnderWay_ || game_.myGameSettings.bingoBalls <= 0) return;
    rollingBall_->toFront();
    bingorepeat();
}

void BingoScene::homeReleased() {
    if (game_.myGameSettings.bingoBalls >= 1 || drawUnderWay_ || !homeReady_) return;
    game_.app.scenes().gotoScene(scene::menu);
}

}  // namespace quorvane
