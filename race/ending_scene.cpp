/*
 * Plays the ending as one fixed timeline over a small physics world. The scene is built with the
 * world paused; once it is fully shown, the world runs, a per-frame callback steps it and moves
 * the camera, and timers slow Death, fade the caption and cover, and roll the credits. A tap, a
 * key or the last timer all end in the same leave step, which acts once. Hiding stops the
 * callbacks before the world is paused.
 */
#include "race/ending_scene.h"

#include "core/rig/race_world.h"
#include "core/ui/ui_style.h"
#include "race/performance.h"
#include "race/race_themes.h"
#include "race/time_trial_rules.h"

#include <platform/random.h>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

namespace physics = platform::physics;

constexpr float kTrackY = 300;
constexpr float kRiderScreenX = 150;  // the camera keeps the old man here
constexpr float kRiderOffset = -300;  // he starts 100 units ahead of Death's front wheel
constexpr float kSceneryCopyWidth = 1000;
constexpr int kSceneryCopies = 12;
constexpr float kCreditLineGap = 24;
constexpr float kHeadAboveTitle = 70;
constexpr double kFadeMs = 400;
constexpr int kProgressSlots = 22;  // the 21 career levels and Death

// Death's drive wheels from the start on: he keeps up at first, then tires and stops, while his
// legs run on.
struct DeathStep {
    double atMs;
    int speed;
};
// This and the slowing times below count from the moment the scene is shown, so Death's first
// slowing at 2000 ms comes 1400 ms after the riders set off.
constexpr double kSetOffMs = 600;
constexpr float kRiderSpeed = 800;  // degrees per second of the rear wheel
constexpr std::array kDeathSlowing{DeathStep{2000, 550}, DeathStep{3500, 300}, DeathStep{5000, 0}};

platform::TweenDef fade(double timeMs, double delayMs, float alpha) {
    platform::TweenDef def;
    def.timeMs = timeMs;
    def.delayMs = delayMs;
    def.alpha = alpha;
    return def;
}

// Counts just the first kProgressSlots entries that equal 1, so later slots never show in the
// total. The array must hold at least that many.
int levelsWon(const SaveRecord& record) {
    return static_cast<int>(std::count(record.levelsWon.begin(), record.levelsWon.begin() + kProgressSlots, 1));
}

std::string dragRecordText(const SaveRecord& record) {
    if (recordMsOf(record.highScore) == recordMsOf(kNoRecordSeconds)) return "Drag record: none yet";
    return "Drag record: " + secondsText(recordMsOf(record.highScore)) + " sec." +
           (record.highScoreAssisted ? " (with assist)" : "");
}

}  // namespace

std::vector<std::string> endingCredits(const SaveRecord& record) {
    return {"Quorvane champion forever!",
            "",
            "Races run: " + std::to_string(record.racesStarted),
            "Levels won: " + std::to_string(levelsWon(record)) + " of " + std::to_string(kProgressSlots),
            dragRecordText(record),
            "",
            "Every picture, the music and every sound",
            "made for Quorvane",
            "",
            "Thank you for playing!"};
}

// The ending is marked seen and saved before anything is built, so skipping it at once still
// counts. The build order matters: the riders need the world and the stage, and the credits and
// their cover must lie above both.
void EndingScene::create(const platform::SceneParams&) {
    SaveRecord& record = game_.myGameSettings;
    record.endingSeen = true;
    game_.save();
    buildWorld();
    buildRiders();
    buildCredits();
    // The skip zone fills the content area and is added last, so it lies above everything else in
    // the scene and takes a tap anywhere there.
    platform::ImageButtonDef skip;
    skip.width = platform::App::kContentWidth;
    skip.height = platform::App::kContentHeight;
    skip.onRelease = [this](const platform::TouchEvent&) { leave(); };
    auto skipZone = view().add(std::make_shared<platform::ImageButton>(game_.app.runtime(), skip));
    skipZone->name = "ending.skip";
    skipZone->focusable = false;
    skipZone->placeTopLeft(0, 0);
}

void EndingScene::buildWorld() {
    const auto& runtime = game_.app.runtime();
    const Theme& look = theme(kDeathTheme);
    game_.app.setBackground(look.background);
    world_ = std::make_unique<physics::World>(raceWorldDef());
    // Paused until the scene is fully shown, so the riders do not move during the transition.
    world_->pause();
    world_->setContinuous(false);
    constexpr float kGroundLength = 40000;
    physics::BodyDef ground;
    // The centre is at -20000 + 5000 = -15000, so the ground runs from 5000 down to -35000, the
    // way the riders go. With a height of 10 and its centre 5 below kTrackY, its top lies exactly
    // at kTrackY.
    ground.position = {-kGroundLength / 2 + 5000, kTrackY + 5};
    ground.shape = physics::Box{kGroundLength, 10};
    ground.friction = 0.5f;
    world_->createBody(ground);

    stage_ = view().add(std::make_shared<platform::Group>());
    stage_->name = "ending.world";
    // The centres run from 1000 down to -10000 in steps of one copy width, so neighbours meet edge
    // to edge.
    for (int i = 1; i <= kSceneryCopies; ++i) {
        auto copy = runtime.newImage(look.near);
        copy->setPosition(2000.0f - kSceneryCopyWidth * static_cast<float>(i), 160);
        stage_->insert(copy);
    }
}

void EndingScene::buildRiders() {
    const auto& runtime = game_.app.runtime();
    const SaveRecord& record = game_.myGameSettings;
    death_.emplace(*world_, runtime);
    stage_->insert(death_->view());
    RigDef me;
    me.look = riderLook(record);
    me.offset = kRiderOffset;
    me.headFriction = 1.0f;
    me.torsoFriction = 0.3f;
    me.balanceDensity = performanceOf(record, false).balanceDensity;
    me.shoulderDrawnFirst = true;
    rider_ = buildRig(*world_, runtime, me);
    rider_.view->name = "ending.rider";
    stage_->insert(rider_.view);

    caption_ = view().add(runtime.newText("Death falls behind...", kMainFont, 26));
    caption_->name = "ending.caption";
    caption_->setOutline(2, platform::kBlack);
    caption_->setPosition(240, 40);
    caption_->alpha = 0;
}

void EndingScene::buildCredits() {
    const auto& runtime = game_.app.runtime();
    // Added before the credits, so that it hides the ride but not the text rolling over it.
    cover_ = view().add(std::make_shared<platform::Rect>(platform::App::kContentWidth, platform::App::kContentHeight));
    cover_->fill = theme(kDeathTheme).background;
    cover_->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight / 2);
    cover_->alpha = 0;
    credits_ = view().add(std::make_shared<platform::Group>());
    credits_->name = "ending.credits";
    // The champion himself heads the roll, in the head he raced with.
    auto head = runtime.newImage(riderLook(game_.myGameSettings).head);
    head->name = "ending.head";
    head->setPosition(platform::App::kContentWidth / 2, -kHeadAboveTitle);
    credits_->insert(head);
    const std::vector<std::string> lines = endingCredits(game_.myGameSettings);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto line = runtime.newText(lines[i], kMainFont, i == 0 ? 26 : 17);
        line->name = "ending.credit" + std::to_string(i + 1);
        line->setPosition(platform::App::kContentWidth / 2, kCreditLineGap * static_cast<float>(i));
        credits_->insert(line);
    }
    // The head sits 70 above the title, so its centre starts 70 below the lower edge.
    credits_->y = platform::App::kContentHeight + 2 * kHeadAboveTitle;  // the head out of sight below
}

void EndingScene::show(platform::Phase phase) {
    if (phase != platform::Phase::did) return;
    world_->run();
    step_ = game_.app.scheduler().onFrame([this] { frame(); });
    keys_ = game_.app.addKeyListener([this](const platform::KeyEvent& key) {
        if (key.phase == platform::KeyPhase::up) leave();
        return true;
    });
    playTimeline();
}

// In milliseconds: the caption fades in from 1000 to 1500 and out from 6500 to 7500, the cover
// closes from 9000 to 10000, the credits roll from 10000 to 21000, and the scene leaves at 21000.
// A change to kRideMs moves the cover, the roll and the end together, but not the caption or
// Death's slowing.
void EndingScene::playTimeline() {
    auto& scheduler = game_.app.scheduler();
    auto& tweens = game_.app.tweens();
    untilHide() += scheduler.after(kSetOffMs, [this] {
        rider_.motor->setMotorSpeed(kRiderSpeed);
        death_->start(game_.app.scheduler(), game_.app.random(), static_cast<int>(kRiderSpeed));
    });
    for (const DeathStep& step : kDeathSlowing) {
        untilHide() += scheduler.after(step.atMs, [this, speed = step.speed] { death_->drive(speed); });
    }
    untilHide() += tweens.to(caption_, fade(500, 1000, 1));
    untilHide() += tweens.to(caption_, fade(1000, 6500, 0));
    untilHide() += tweens.to(cover_, fade(1000, kRideMs, 1));
    platform::TweenDef roll;
    roll.timeMs = kCreditsMs;
    roll.delayMs = kRideMs + 1000;
    // The head and ten lines make 11 children, so the roll ends at -24 * 11 = -264. The last line
    // stands at 216 within the group and so finishes at -48, above the screen.
    roll.y = -kCreditLineGap * static_cast<float>(credits_->children().size());
    untilHide() += tweens.to(credits_, roll);
    untilHide() += scheduler.after(kLengthMs, [this] { leave(); });
}

// Only the scenery copies on screen are drawn, as in a race.
void EndingScene::frame() {
    // The world steps before the camera reads the rider, or the stage would lag a frame behind
    // him. With his rear wheel at -1000 the stage moves to 1150, which draws the wheel at 150.
    world_->stepFrame();
    stage_->x = kRiderScreenX - rider_.rearX();
    for (const auto& copy : stage_->children()) {
        // The riders' views share the stage with the scenery and must not be hidden by the test
        // below.
        if (copy == death_->view() || copy == rider_.view) continue;
        // 240 is both the middle and half the width of the screen, so a copy shows while its
        // centre is within 500 + 240 = 740 of the middle. One centred at 1000 on screen is 760
        // away and stays hidden.
        copy->visible = std::abs(copy->x + stage_->x - 240) < kSceneryCopyWidth / 2 + 240;
    }
}

void EndingScene::leave() {
    // The timer, a tap and a key can all come here, also during the fade out; without the flag a
    // second one would start the change of scene again.
    if (leaving_) return;
    leaving_ = true;
    game_.app.scenes().gotoScene(game_.globals.leadsBackTo, kFadeMs);
}

void EndingScene::hide(platform::Phase phase) {
    if (phase != platform::Phase::will) return;
    step_.cancel();
    keys_.cancel();
    death_->stop();
    world_->pause();
}

}  // namespace quorvane
