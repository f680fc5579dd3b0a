/*
 * Runs one race from its black opening to the result sheet. Creation reads the configuration,
 * builds the world and the screen objects, layers them and registers the frame callbacks; the
 * start signal later adds the rules' frame and the race clock. Racers ride towards negative x, so
 * a smaller x is further along. Taps and boosts pass through the drive and the boost to the
 * player's motor and are written into the run with their frame, so that they can be replayed. The
 * progress moves from racing to finished or fallen, and that decides what the pause card, the
 * arrow and the back key may do.
 */
#include "race/race_scene.h"

#include "core/rig/race_world.h"
#include "core/saturating.h"
#include "race/fall_check.h"

#include <platform/random.h>
#include <platform/sound.h>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

namespace physics = platform::physics;

constexpr float kStartX = 250;        // the rear wheel's start; the camera follows once it is passed
constexpr float kBuildOffset = 1000;  // the world group's x offset before the camera follows
constexpr float kTrackY = 300;
constexpr float kFarLayerSlowdown = 1.25f;
constexpr int kStartSoundChannel = 2;
// Until the photo is shown after this delay, neither the arrow nor back leaves a finished race.
constexpr double kFinishPhotoDelayMs = 1000;
constexpr double kSplitShownMs = 2000;
constexpr double kFadeMs = 400;

// These helpers nest: withAlpha(over(500, 1000), 0) waits 1000 ms, then fades to 0 in 500 ms.
platform::TweenDef over(double timeMs, double delayMs = 0) {
    platform::TweenDef def;
    def.timeMs = timeMs;
    def.delayMs = delayMs;
    return def;
}

platform::TweenDef withAlpha(platform::TweenDef def, float alpha) {
    def.alpha = alpha;
    return def;
}

platform::TweenDef withY(platform::TweenDef def, float y) {
    def.y = y;
    return def;
}

platform::TweenDef withScale(platform::TweenDef def, float scale) {
    def.xScale = scale;
    def.yScale = scale;
    return def;
}

}  // namespace

// The order matters: setUpRace() fills the configuration, figures and boost that the builders
// read, and arrangeWorld() inserts what they made. The controls come last because they take the
// finished drive zone and boost button. The world stays paused until show() runs it.
void RaceScene::create(const platform::SceneParams&) {
    setUpRace();
    world_ = std::make_unique<physics::World>(raceWorldDef());
    world_->pause();
    world_->setContinuous(false);
    buildTrack();
    buildRacers();
    buildScreen();
    arrangeWorld();
    camera_->x = kBuildOffset;
    startCallbacks();
    playOpening();
    controls_.emplace(game_, view(), RaceControlsDef{driveZone_, boostButton_.touchSquare, [this] {
                                                         return progress_ == RaceProgress::racing;
                                                     }});
}

// Record and device first; then the figures, worn before the dice draw a new outfit.
void RaceScene::setUpRace() {
    config_ = configure_(game_);
    SaveRecord& record = game_.myGameSettings;
    // Counted and written before the race is run, so a race that is quit counts too.
    addSaturating(record.racesStarted, 1);
    game_.save();
    game_.app.setIdleTimer(false);
    // Lets one finger fire the boost while another is on the drive zone; tearDown() switches it
    // off again.
    game_.app.setMultitouch(true);

    performance_ = performanceOf(record, config_.icyTrack);
    if (at1(record.boosts, kDicePosition) == 1) drawDiceOutfit(record, game_.app.random());
    run_.theme = config_.theme;
    // Read after the dice, so the run keeps the outfit that the rider wears in this race; the
    // boost below follows it as well.
    run_.rider = runOutfitOf(record);
    drive_.emplace(performance_.speedTotal, config_.drive);
    boost_.emplace(outfitdata::boost(at1(record.outfit, 6)));
}

void RaceScene::buildTrack() {
    const auto& runtime = game_.app.runtime();
    const Scenery& s = config_.scenery;
    game_.app.setBackground(s.background);
    const auto length = static_cast<float>(config_.length);

    physics::BodyDef ground;
    // With a length of 4000 the box is 5000 wide around x = -2000 and reaches from -4500 to 500,
    // so the track goes on 500 past both ends. Its centre is 5 below kTrackY and it is 10 high,
    // which puts its top at kTrackY.
    ground.position = {-length / 2, kTrackY + 5};
    ground.shape = physics::Box{length + 1000, 10};
    ground.friction = 0.5f;
    ground.density = 1.0f;
    groundLook_ = std::make_shared<platform::Rect>(length + 1000, 10);
    groundLook_->alpha = 0;
    world_->createBody(ground).follow(groundLook_);

    finishLine_ = runtime.newImage(s.finish);
    finishLine_->setPosition(-length, 155);

    farLayer_ = std::make_shared<platform::Group>();
    farLayer_->name = "farlayer";
    // The copies stand at 1000, 0, -1000 and so on, one picture width apart, the first of them
    // behind the start.
    for (int i = 1; i <= s.farCopies; ++i) {
        auto copy = runtime.newImage(s.far);
        copy->setPosition(2000.0f - 1000.0f * static_cast<float>(i), 160);
        farLayer_->insert(copy);
    }
    nearLayer_ = std::make_shared<platform::Group>();
    nearLayer_->name = "nearlayer";
    for (int i = 1; i <= s.nearCopies; ++i) {
        // Drawn anew for each copy, so the repeated picture does not form one fixed pattern.
        auto copy = game_.app.random().chance(0.5) ? runtime.newMirroredImage(s.near) : runtime.newImage(s.near);
        copy->setPosition(2000.0f - 1000.0f * static_cast<float>(i), 160);
        nearLayer_->insert(copy);
    }

    starterLegs_ = runtime.newImage(s.starterLegs);
    starterLegs_->setPosition(0, 170);
    starterBody_ = runtime.newImage(s.starterBody);
    starterBody_->name = "starterbody";
    // The anchor is the point the body turns about when startSignal() swings it from 190 to 360
    // degrees.
    starterBody_->anchorX = 0.42f;
    starterBody_->anchorY = 0.41f;
    starterBody_->setPosition(-10, 150);
    starterBody_->rotation = 190;
}

void RaceScene::buildRacers() {
    const auto& runtime = game_.app.runtime();
    RigDef me;
    me.look = riderLook(game_.myGameSettings);
    me.rearFriction = performance_.rearFriction;
    me.headFriction = config_.headFriction;
    me.torsoFriction = config_.torsoFriction;
    me.balanceDensity = performance_.balanceDensity;
    me.shoulderDrawnFirst = true;
    player_ = buildRig(*world_, runtime, me);
    player_.view->name = "player";
    behindPlayer_ = config_.rules->behindPlayer(runtime, me.look);
    int q = 1;
    for (const OpponentDef& opponent : config_.opponents) {
        auto racer = opponent.make(*world_, runtime);
        racer->view()->name = "opponent" + std::to_string(q++);
        opponents_.add(std::move(racer), opponent.profile);
    }
    if (!config_.shadows) return;
    // One more than the opponents: with three of them there are four shadows, and index 3, the
    // last, is the player's. arrangeWorld() and moveShadows() rely on this order.
    for (std::size_t i = 0; i <= opponents_.racers().size(); ++i) {
        auto shadow = runtime.newImage("schaduw.png");
        shadow->alpha = 0.7f;
        shadow->y = kTrackY;
        shadows_.push_back(shadow);
    }
}

void RaceScene::buildScreen() {
    const auto& runtime = game_.app.runtime();
    wheel_ = makeTimingWheel(runtime);
    wheel_.group->y = TimingWheel::kY;
    // Inserted after the wheel's own parts, so they are drawn over it and vanish with its group.
    for (const auto& object : config_.rules->onWheel(runtime)) wheel_.group->insert(object);
    const Boost& boost = boost_->boost();
    boostButton_ = makeBoostButton(runtime, std::string(boost.icon), boost.count, [this] { onBoost(); });
    sign_ = makeDistanceSign(runtime);
    opening_ = makeOpeningCover(runtime, config_.title, config_.scenery.starterBody);
    placeText_ = makePlaceText(runtime, config_.placeTextStart);
    placeText_->visible = config_.rules->keepsStandings();
    modeHud_ = config_.rules->hud(runtime);
    driveZone_ = makeDriveZone(runtime, [this](double ageMs) { onDriveTap(ageMs); });
    sheet_ = makeResultSheet(runtime, config_.winText, config_.loseText,
                             {[this] { onArrow(); }, [this] { openTapReport(); }, [this] { openAssists(); }});
    photo_.emplace(runtime);
    // The stage holds references to this scene's members, so the rules must not keep it beyond the
    // scene.
    stage_.emplace(RaceStage{game_, config_, performance_, sheet_, view(), [this] { revealSheet(); }});
    if (!config_.startSound.empty()) {
        startSound_ = game_.app.sound().load(runtime.textures.assetDir() / config_.startSound);
    }
}

// Back to front, in the world and on the screen.
void RaceScene::arrangeWorld() {
    for (const platform::DisplayPtr& object :
         std::initializer_list<platform::DisplayPtr>{farLayer_, nearLayer_, starterLegs_, starterBody_, finishLine_}) {
        camera_->insert(object);
    }
    if (!shadows_.empty()) {
        // With four shadows q runs 2, 1, 0, which leaves index 3, the player's, to be drawn over
        // them.
        for (std::size_t q = shadows_.size() - 1; q-- > 0;)
            camera_->insert(shadows_.at(q));  // the last opponent's first
        camera_->insert(shadows_.back());
    }
    for (const auto& entry : opponents_.racers()) camera_->insert(entry.racer->view());
    for (const auto& object : behindPlayer_) camera_->insert(object);
    camera_->insert(player_.view);
    camera_->insert(wheel_.group);
    camera_->insert(groundLook_);
    for (const auto& object : photo_->worldObjects()) camera_->insert(object);

    // The world goes in first, so the sheet, buttons and texts are all drawn over it.
    view().insert(camera_);
    for (const auto& object : sheet_.objects()) view().insert(object);
    for (const platform::DisplayPtr& object :
         std::initializer_list<platform::DisplayPtr>{boostButton_.touchSquare, boostButton_.frame, boostButton_.bar,
                                                     boostButton_.icon, boostButton_.left, placeText_}) {
        view().insert(object);
    }
    for (const auto& object : modeHud_) view().insert(object);
    // The drive zone lies over the sheet, so finish() and checkFall() have to hide it before the
    // sheet's buttons can be reached. The cover lies over the zone, with the title and start card
    // above it.
    for (const platform::DisplayPtr& object : std::initializer_list<platform::DisplayPtr>{
             sign_.group, driveZone_, opening_.cover, opening_.title, opening_.explanation}) {
        view().insert(object);
    }
}

void RaceScene::startCallbacks() {
    auto& scheduler = game_.app.scheduler();
    // Registered in the order they are to run: the step comes first, so the camera, shadows, fall
    // check and standings see this frame's positions.
    physicsStep_ = scheduler.onFrame([this] { stepWorld(); });
    movecamera_ = scheduler.onFrame([this] { moveCamera(); });
    if (!shadows_.empty()) shadowFrame_ = scheduler.onFrame([this] { moveShadows(); });
    fallCheck_ = scheduler.onFrame([this] { checkFall(); });
    if (config_.rules->keepsStandings()) stand_ = scheduler.onFrame([this] { keepStandings(); });
    // The delay is kept in the run, so a replay gives its signal at the same moment. The draw is
    // made even when the configuration brings a delay, because value_or evaluates its argument
    // either way.
    run_.startDelayMs = config_.startDelayMs.value_or(game_.app.random().uniform(5000, 8000));
    starttimer_ = scheduler.after(run_.startDelayMs, [this] { startSignal(); });
}

void RaceScene::stepWorld() {
    // The frame count and the clock's frame are noted together; recordInput() needs both to place
    // an input.
    ++framesRun_;
    lastStepClockFrame_ = game_.app.clock().frame();
    world_->stepFrame();
    player_.freezeIfFallenOff();
    opponents_.freezeFallenOff();
}

// The cover fades from 1000 to 1500 ms and the title from 1500 to 2500. The wheel drops in from
// above between 2000 and 2400, and then the start card appears. All of it is over before the
// earliest drawn signal at 5000 ms.
void RaceScene::playOpening() {
    auto& tweens = game_.app.tweens();
    untilHide() += tweens.to(opening_.cover, withAlpha(over(500, 1000), 0));
    untilHide() += tweens.to(opening_.title, withAlpha(over(1000, 1500), 0));
    wheel_.group->y = TimingWheel::kY - 300;
    untilHide() += tweens.to(wheel_.group, withY(over(400, 2000), TimingWheel::kY));
    untilHide() += tweens.to(opening_.explanation, withAlpha(over(100, 2400), 1));
}

void RaceScene::show(platform::Phase phase) {
    // The world starts once the change of scenes is complete, so nobody rolls during it.
    if (phase == platform::Phase::did) world_->run();
}

void RaceScene::hide(platform::Phase phase) {
    if (phase == platform::Phase::will) tearDown();
}

void RaceScene::tearDown() {
    // Some of these may never have started, such as the race clock when the player leaves before
    // the signal; they are cancelled all the same.
    for (auto* callback : {&physicsStep_, &movecamera_, &shadowFrame_, &fallCheck_, &stand_, &raceFrame_, &raceClock_,
                           &gameplay_, &starttimer_, &poweruptimer_, &photoTimer_, &pulse_, &colourCycling_}) {
        callback->cancel();
    }
    opponents_.stop();
    game_.app.setMultitouch(false);
    world_->pause();
    // Drops the key and background listeners, so no key can reach a race that is leaving.
    controls_.reset();
    tapReport_.release();
}

void RaceScene::startSignal() {
    auto& scheduler = game_.app.scheduler();
    platform::TweenDef swing = over(300);
    swing.easing = platform::Easing::inOutCubic;
    swing.rotation = 360.0f;
    untilHide() += game_.app.tweens().to(starterBody_, swing);
    // Registered before the race clock, so that the rules see the finishing frame before finish()
    // is called.
    raceFrame_ = scheduler.onFrame([this] { config_.rules->raceFrame(player_); });
    raceClock_ = scheduler.onFrame([this] { runRaceClock(); });
    drive_->startSignal();
    opponents_.start(scheduler, game_.app.random());
    if (startSound_.valid()) game_.app.sound().play(kStartSoundChannel, startSound_, 0);
}

// The player's calibrated latency moves the moment a tap is rated at back by as much.
void RaceScene::onDriveTap(double ageMs) {
    // A tap 12 ms old with a latency of 30 is rated where the wheel stood 42 ms ago.
    takeTap(ageMs + game_.myGameSettings.latencyMs);
}

bool RaceScene::replayInput(const RunInput& input) {
    // Goes to takeTap(), not onDriveTap(): the recorded age already includes the latency, and
    // adding it again would change the rating.
    return input.kind == RunInputKind::tap ? takeTap(input.ageMs) : onBoost();
}

// Between frames the race has already stepped in the clock's frame; inside the next frame it
// has not yet.
void RaceScene::recordInput(RunInputKind kind, double ageMs) {
    // If the world last stepped in clock frame 120, an input while the clock is still at 120 came
    // between frames. At 121, before the step, it came inside the frame. framesRun_ is the same in
    // both cases, so the flag has to tell them apart.
    const bool inFrame = lastStepClockFrame_ != game_.app.clock().frame();
    run_.inputs.push_back({framesRun_, kind, inFrame, ageMs});
}

bool RaceScene::takeTap(double ratedAgeMs) {
    const auto tap = drive_->tap(ratedAgeMs);
    // A tap the drive refuses is not recorded, logged or shown.
    if (!tap) return false;
    recordInput(RunInputKind::tap, ratedAgeMs);
    // The first push sets the wheel turning and has no rating; later taps carry one, which is why
    // it is read only in the other branch.
    if (tap->firstPush) {
        gameplay_ = game_.app.scheduler().onFrame([this] { stepTimingWheel(); });
        opening_.explanation->visible = false;
        tapLog_.firstPush(raceTimeMs_);
    } else {
        wheel_.showRating(*tap->rating);
        tapLog_.tap(raceTimeMs_, *tap->rating, tap->angle, drive_->pushPower());
    }
    player_.motor->setMotorSpeed(static_cast<float>(tap->motorSpeed));
    pulseHitLight();
    return true;
}

void RaceScene::pulseHitLight() {
    auto& tweens = game_.app.tweens();
    // Back to normal size first, so a quick second tap does not start from a half-grown light. The
    // growing and the shrinking share pulse_, so one cancel stops whichever is running.
    wheel_.hitLight->setScale(1);
    platform::TweenDef grow = withScale(over(100), 1.5f);
    grow.onComplete = [this, &tweens] { pulse_ = tweens.to(wheel_.hitLight, withScale(over(300), 1)); };
    pulse_ = tweens.to(wheel_.hitLight, grow);
}

void RaceScene::stepTimingWheel() {
    const TimingDrive::Turn turn = drive_->frame();
    wheel_.turnTo(turn.drawnAngle);
    // A speed comes back when a turn went by without a tap; the motor takes it and the log counts
    // the miss.
    if (turn.motorSpeed) {
        player_.motor->setMotorSpeed(static_cast<float>(*turn.motorSpeed));
        tapLog_.missedTurn(raceTimeMs_, drive_->pushPower());
    }
    // Past half a turn the rest of the pulse is dropped, so the light is at its normal size again
    // before the next pass.
    if (drive_->wheelAngle() > 180) {
        pulse_.cancel();
        wheel_.hitLight->setScale(1);
    }
}

bool RaceScene::onBoost() {
    if (!boost_->canFire()) return false;
    // Recorded once the boost is known to fire, so a refused press leaves nothing in the run.
    recordInput(RunInputKind::boost);
    boost_->fire();
    drive_->setBoostSpeed(boost_->speed());
    boostButton_.bar->visible = true;
    boostButton_.bar->alpha = 0.5f;
    boostButton_.bar->yScale = 1;
    // The bar is down 30 ms before the boost ends: a boost of 3000 ms shrinks it in 2970.
    // endBoost() then hides it and restores its height.
    platform::TweenDef shrink = over(boost_->durationMs() - 30);
    shrink.yScale = 0.01f;
    untilHide() += game_.app.tweens().to(boostButton_.bar, shrink);
    boostButton_.left->setText(std::to_string(boost_->left()));
    colourCycling_ =
        game_.app.scheduler().onFrame([this] { player_.rearWheelImage->fill = boostTint(++colourFrame_); });
    poweruptimer_ = game_.app.scheduler().after(boost_->durationMs(), [this] { endBoost(); });
    return true;
}

void RaceScene::endBoost() {
    boostButton_.bar->visible = false;
    boostButton_.bar->yScale = 1;
    boost_->end();
    drive_->setBoostSpeed(0);
    colourCycling_.cancel();
    // White is the untinted wheel; the colour callback has to be cancelled first or it would tint
    // it again.
    player_.rearWheelImage->fill = platform::kWhite;
}

void RaceScene::moveCamera() {
    const float x = rearX();
    wheel_.group->x = x + TimingWheel::kAheadOfRearWheel;
    // The camera follows between the start and the finish line. At x = -1000 it stands at 1250,
    // which keeps the rear wheel at 250 on screen. The far layer moves along by -800, so it passes
    // by only 200 for those 1000 units. Past the line the camera stands still and the rider leaves
    // the picture.
    if (x < kStartX && x > -static_cast<float>(config_.length)) {
        camera_->x = kStartX - x;
        farLayer_->x = x / kFarLayerSlowdown;
    }
    showSceneryOnScreen();
}

// Only the copies on screen are drawn: the renderer would spend most of a frame on the rest.
void RaceScene::showSceneryOnScreen() {
    constexpr float kHalfCopy = 500, kHalfScreen = 240;
    for (const auto& layer : {farLayer_, nearLayer_}) {
        // At a shift of 250 the copy at 0 lies 10 from the screen's middle and is drawn; the one
        // at 1000 lies 1010 away, beyond 500 + 240, and is not.
        const float shift = camera_->x + layer->x;
        for (const auto& copy : layer->children())
            copy->visible = std::abs(copy->x + shift - kHalfScreen) < kHalfCopy + kHalfScreen;
    }
}

void RaceScene::moveShadows() {
    const auto& racers = opponents_.racers();
    for (std::size_t i = 0; i < racers.size(); ++i) shadows_.at(i)->x = racers[i].racer->x();
    shadows_.back()->x = rearX();
}

void RaceScene::checkFall() {
    if (!hasFallen(player_.head->position(), rearX(), static_cast<float>(config_.length))) return;
    // With the assist the rider is set upright and the check goes on running, so he may fall any
    // number of times.
    if (!config_.fallsEndRace) {
        player_.setUpright();
        return;
    }
    world_->pause();
    tapLog_.close(raceTimeMs_);
    wheel_.group->visible = false;
    driveZone_->visible = false;
    boostButton_.hide();
    config_.rules->fell();
    sign_.group->visible = false;
    placeText_->visible = false;
    sheet_.show();
    sheet_.showLoseText(kFallSentences[game_.app.random().uniform(0, 1)]);
    progress_ = RaceProgress::fallen;
    // Cancelled so that one fall is handled and counted once.
    fallCheck_.cancel();
    noteResult(true);
}

// A lost race's sheet says what would help; from the second loss in a row on one level it
// offers the assists too.
void RaceScene::noteResult(bool lost) {
    if (lost) sheet_.showAdvice(std::string(sentenceOf(adviceFor(tapLog_.counts()))));
    // Wins are reported too, since losses in a row can be told only if a win is known.
    if (game_.globals.losses.note(config_.slot, lost)) sheet_.offerAssists();
}

// The assist page leads back to where the arrow would have led after a fall: the player chooses
// his next race again.
void RaceScene::openAssists() {
    game_.globals.leadsBackTo = config_.afterFall;
    game_.app.scenes().gotoScene(scene::assist, kFadeMs);
}

// Places count the opponents ahead; one level with the player is not ahead.
void RaceScene::keepStandings() {
    if (progress_ == RaceProgress::racing) {
        const float mine = rearX();
        const auto& racers = opponents_.racers();
        // With the player at -500 and opponents at -620, -500 and -300, one is ahead and the place
        // is 2.
        place_ = 1 + static_cast<int>(std::count_if(racers.begin(), racers.end(),
                                                    [mine](const auto& entry) { return entry.racer->x() < mine; }));
        placeText_->setText(std::to_string(place_));
    } else if (progress_ == RaceProgress::finished) {
        stand_.cancel();
        config_.rules->afterFinish(*stage_, place_);
    }
}

void RaceScene::revealSheet() {
    sheet_.show();
    boostButton_.hide();
}

void RaceScene::runRaceClock() {
    const double now = game_.app.clock().nowMs();
    const float x = rearX();
    const auto length = static_cast<float>(config_.length);
    // The frame that reaches the line adds no time: the race time is that of the last frame before
    // it. The app's clock is held while the pause card shows, so a pause adds nothing either.
    if (x > -length) {
        const double before = raceTimeMs_;
        // Below zero there is no earlier frame to measure from, so the first frame adds 0.
        raceTimeMs_ += lastClockMs_ < 0 ? 0 : now - lastClockMs_;
        lastClockMs_ = now;
        config_.rules->raceClock(raceTimeMs_);
        // The points lie at each fifth: with a length of 5000 at -1000, -2000, -3000 and -4000.
        // Passing one stores the time before this frame. The loop catches up if one frame passes
        // two points.
        while (splitsPassed_ < 4 && x < -0.2f * static_cast<float>(splitsPassed_ + 1) * length) {
            splitTimesMs_.at(static_cast<std::size_t>(splitsPassed_)) = before;
            passSplit(++splitsPassed_);
            config_.rules->splitPassed(splitsPassed_, before);
        }
        return;
    }
    raceClock_.cancel();
    finish();
}

void RaceScene::passSplit(int point) {
    // A shown distance of 400 gives 400 * 3 / 5 = 240 at point 2. Multiplying before dividing
    // keeps the integer result exact to the unit.
    const int toGo = config_.distanceShown * (5 - point) / 5;
    sign_.number->setText(std::to_string(toGo));
    auto& tweens = game_.app.tweens();
    untilHide() += tweens.to(sign_.group, withY(over(500), 0));
    // Up after 500 ms, the sign stands until 2000 and then sinks, just as splitOver() is called.
    untilHide() += tweens.to(sign_.group, withY(over(500, 2000), DistanceSign::kRestingOffset));
    untilHide() += game_.app.scheduler().after(kSplitShownMs, [this] { config_.rules->splitOver(); });
}

void RaceScene::finish() {
    // The prize tables hold four places, so a fifth place or an unset one must not reach the
    // rules.
    place_ = std::clamp(place_, 1, 4);
    progress_ = RaceProgress::finished;
    tapLog_.close(raceTimeMs_);
    // The rules come before the photo because they return its caption.
    const std::string caption = config_.rules->finish(*stage_, place_, {raceTimeMs_, splitTimesMs_, &run_});
    wheel_.group->visible = false;
    driveZone_->visible = false;
    photo_->take(game_.app, *camera_, view(), caption);
    photoTimer_ = game_.app.scheduler().after(kFinishPhotoDelayMs, [this] { showPhoto(); });
    placeText_->visible = false;
    noteResult(config_.rules->lostAt(place_));
    // Written after the rules have paid, so that what they put on the record is saved.
    game_.save();
}

void RaceScene::showPhoto() {
    photo_->show(game_.app, view());
    // The photo has just been put on top of the view, so the tap report is raised above it again.
    tapReport_.toFront();
    endingDue_ = place_ == 1 && config_.afterWin == scene::ending;
    photoShown_ = true;
}

platform::Back RaceScene::back() {
    // A fallen race stays too: there the sheet's arrow leads on. Leaving while racing goes to
    // afterFall.
    const bool leaves = progress_ == RaceProgress::racing || (progress_ == RaceProgress::finished && photoShown_);
    if (!leaves) return platform::Back::stay();
    colourCycling_.cancel();
    // Back does not skip the ending after a win that leads there; it goes to the ending, which
    // then leads on to the level choice.
    if (progress_ == RaceProgress::finished && endingDue_) {
        game_.globals.leadsBackTo = scene::levelselect;
        return platform::Back::to(scene::ending);
    }
    return platform::Back::to(config_.afterFall);
}

void RaceScene::onArrow() {
    if (progress_ == RaceProgress::finished && photoShown_) {
        std::string next = config_.afterFinish;
        // A win with an afterWin scene goes there first and stores afterFinish as the way on from
        // it; other places go straight to afterFinish.
        if (place_ == 1 && !config_.afterWin.empty()) {
            game_.globals.leadsBackTo = next;
            next = config_.afterWin;
        }
        game_.app.scenes().gotoScene(next, kFadeMs);
    } else if (progress_ == RaceProgress::fallen) {
        game_.app.scenes().gotoScene(config_.afterFall, kFadeMs);
    }
}

void RaceScene::openTapReport() {
    tapReport_.open(view(), tapLog_, sheet_.tapsButton);
}

}  // namespace quorvane
