/*
 * Plays the race by injected touches or key presses, one decision per frame. A frame first lets go
 * of a press still held; otherwise, if a race is on and can be driven, it reads the timing wheel.
 * Skills without a hand decide from the wheel's angle in that very frame, while those with a hand
 * set a moment on the game clock and press once it has passed. Both treat the angle's passing 180
 * as the opening of a new turn, for which `lastAngle_` carries the previous frame's angle. The
 * script commands at the end start a race and a bot.
 */
#include "race/race_bot.h"

#include "core/level_catalogue.h"
#include "race/race_scene.h"
#include "core/scene_names.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace quorvane {
namespace {

constexpr platform::Vec2 kDriveZonePoint{300, 160};
constexpr int kTouchId = 17;  // apart from a test's or a mouse's touches
constexpr const char* kDriveKey = "Space";

constexpr double kFrameMs = platform::Clock::kFrameMs;
constexpr double kQuickestReactionMs = 100;
constexpr int kTopSearchDegrees = 200;  // from the window's opening, past the top and a little more

int nextAngle(int angle, int step) {
    // From 351 on, the wheel counts again from 0: with a step of 10, 350 goes to 360, and 360 goes
    // to 10.
    return (angle >= 351 ? 0 : angle) + step;
}

int degreesFromTop(int angle) {
    // The distance to the top from either side: 350 gives 10, and 20 gives 20.
    return angle >= 180 ? std::abs(360 - angle) : angle;
}

struct NamedSkill {
    BotSkill skill;
    const char* name;
    // Empty for the skills that play by rule; its presence is what sends a frame to frameByHand().
    std::optional<HumanHand> hand;
};

constexpr std::array<NamedSkill, 7> kSkills{{
    {BotSkill::perfect, "perfect", std::nullopt},
    {BotSkill::good, "good", std::nullopt},
    {BotSkill::sloppy, "sloppy", std::nullopt},
    {BotSkill::novice, "novice", HumanHand{25, 60, 0.04, 450, 80}},
    {BotSkill::casual, "casual", HumanHand{10, 45, 0.02, 400, 60}},
    {BotSkill::practised, "practised", HumanHand{0, 30, 0.01, 330, 40}},
    {BotSkill::expert, "expert", HumanHand{0, 18, 0.005, 280, 30}},
}};

const NamedSkill& entryOf(BotSkill skill) {
    // The result is used without a check for the end, so each skill needs its row in the table.
    return *std::find_if(kSkills.begin(), kSkills.end(), [skill](const NamedSkill& s) { return s.skill == skill; });
}

}  // namespace

std::optional<BotSkill> botSkillNamed(const std::string& name) {
    for (const NamedSkill& s : kSkills) {
        if (name == s.name) return s.skill;
    }
    return std::nullopt;
}

const char* nameOf(BotSkill skill) {
    return entryOf(skill).name;
}

std::string botSkillNames() {
    std::string names;
    for (const NamedSkill& s : kSkills) names += (names.empty() ? "" : ", ") + std::string(s.name);
    return names;
}

std::optional<HumanHand> humanHandOf(BotSkill skill) {
    return entryOf(skill).hand;
}

RaceBot::RaceBot(platform::App& app, BotSkill skill, std::uint32_t seed, BotHands hands, double lateByMs)
    : app_(app), skill_(skill), hands_(hands), hand_(humanHandOf(skill)), random_(seed) {
    // Added to the hand's mean error, so the lateness has no effect on the skills that play by
    // rule.
    if (hand_) hand_->errorMeanMs += lateByMs;
    tick_ = app_.scheduler().onFrame([this] { frame(); });
}

RaceBot::Plan RaceBot::planTurn() {
    std::uniform_real_distribution<double> chance(0, 1);
    switch (skill_) {
        case BotSkill::perfect:
            return Plan::best;
        case BotSkill::good:
            return Plan::anyGood;
        case BotSkill::sloppy: {
            const double roll = chance(random_);
            // A tenth of the turns is skipped, the next 15 percent tapped out of time and the rest
            // tapped well: a roll of 0.2 gives outOfTime.
            return roll < 0.1 ? Plan::skip : roll < 0.25 ? Plan::outOfTime : Plan::anyGood;
        }
        default:
            break;
    }
    return Plan::best;
}

bool RaceBot::wantsTap(int angle, int step) {
    const TapRating rating = TimingDrive::rate(angle);
    // Looks one step ahead to learn whether this is the last frame that still rates.
    const bool lastGoodFrame =
        rating != TapRating::miss && TimingDrive::rate(nextAngle(angle, step)) == TapRating::miss;
    switch (plan_) {
        case Plan::best:
            if (360 % step == 0) return angle == 360;
            return rating == TapRating::good;
        case Plan::anyGood:
            // Each rated frame has a 40 percent chance, and the last one is taken for certain, so
            // the tap falls at varying places in the window.
            return rating != TapRating::miss && (lastGoodFrame || std::bernoulli_distribution(0.4)(random_));
        case Plan::skip:
            return false;
        case Plan::outOfTime:
            return angle > 200 && angle < 320;
    }
    return false;
}

// The bot runs in a frame's callbacks, before the wheel steps: a press `ageMs` old was made
// during the frame the wheel last stepped in, as a touch read at the start of this frame.
void RaceBot::press(double ageMs) {
    if (hands_ == BotHands::keys) {
        app_.injectKey(kDriveKey, platform::KeyPhase::down, ageMs);
    } else {
        app_.injectTouch(platform::TouchPhase::began, kDriveZonePoint.x, kDriveZonePoint.y, kTouchId, ageMs);
    }
    // Set for keys as well as touches; it makes the next frame a release.
    touching_ = true;
    ++taps_;
}

void RaceBot::letGo() {
    if (hands_ == BotHands::keys) {
        app_.injectKey(kDriveKey, platform::KeyPhase::up);
    } else {
        app_.injectTouch(platform::TouchPhase::ended, kDriveZonePoint.x, kDriveZonePoint.y, kTouchId);
    }
    touching_ = false;
}

void RaceBot::frame() {
    // Comes before the scene is looked at, so a press is also released when the race has ended
    // meanwhile. The release uses up the frame: no new press is made in it.
    if (touching_) {
        letGo();
        return;
    }
    auto* race = dynamic_cast<RaceScene*>(app_.scenes().current());
    if (!race || app_.scenes().inTransition() || !race->controls() || !race->controls()->canDrive()) return;
    if (hand_) {
        frameByHand(race->drive());
    } else {
        frameByRule(race->drive());
    }
}

void RaceBot::frameByRule(const TimingDrive& drive) {
    switch (drive.state()) {
        case DriveState::waiting:
            // Back to "not drawn", so the next start signal gets a delay of its own.
            firstPushDelay_ = -1;
            return;
        case DriveState::ready:
            if (firstPushDelay_ < 0)
                firstPushDelay_ = skill_ == BotSkill::perfect ? 0 : std::uniform_int_distribution(1, 8)(random_);
            // Counts down one per frame: a delay of 3 presses in the fourth ready frame, a delay
            // of 0 at once. The step to -1 after the press lets a new delay be drawn if the drive
            // is still ready.
            if (firstPushDelay_-- == 0) press();
            return;
        case DriveState::driving:
            break;
    }
    const int angle = drive.wheelAngle();
    if (lastAngle_ <= 180 && angle > 180) plan_ = planTurn();  // the tap window of a new turn opens
    lastAngle_ = angle;
    if (!drive.tappedThisTurn() && wantsTap(angle, drive.wheelStep())) press();
}

// A person: pushes off a reaction time after the start signal, and when a turn's tap window
// opens, aims at the middle of the frame whose angle rates closest to the top, missing it by
// the error of the hand; some turns go by untapped.
void RaceBot::frameByHand(const TimingDrive& drive) {
    const double now = app_.clock().nowMs();
    switch (drive.state()) {
        case DriveState::waiting:
            tapAtMs_.reset();
            return;
        case DriveState::ready:
            // Drawn once per start signal; later frames only wait for the moment to pass.
            if (!tapAtMs_) {
                const double reaction = std::normal_distribution(hand_->reactionMeanMs, hand_->reactionSdMs)(random_);
                // Counted from the middle of the frame just past. A drawn reaction of 50 ms is
                // raised to 100.
                tapAtMs_ = now - kFrameMs / 2 + std::max(reaction, kQuickestReactionMs);
            }
            break;
        case DriveState::driving: {
            const int angle = drive.wheelAngle();
            if (lastAngle_ <= 180 && angle > 180) aimAtTop(drive);
            lastAngle_ = angle;
            if (drive.tappedThisTurn()) return;
            break;
        }
    }
    if (tapAtMs_ && *tapAtMs_ <= now) {
        // The planned moment mostly falls between two frames, so the press is given its age: due 5
        // ms ago, it is sent as 5 ms old. The cap keeps it just under one frame old.
        press(std::min(now - *tapAtMs_, kFrameMs - 0.001));
        tapAtMs_.reset();
    }
}

// The frame m frames on is rated from m - 1 to m frames after this frame's start.
void RaceBot::aimAtTop(const TimingDrive& drive) {
    // Cleared before the skip is decided, so that no tap planned for an earlier turn is left over.
    tapAtMs_.reset();
    if (std::bernoulli_distribution(hand_->skipShare)(random_)) return;
    int best = 0;
    for (int m = 1; m * drive.wheelStep() <= kTopSearchDegrees; ++m) {
        // Only a strictly closer angle replaces the best, so of two equally close frames the
        // earlier one wins.
        if (degreesFromTop(drive.angleAhead(m)) < degreesFromTop(drive.angleAhead(best))) best = m;
    }
    const double error = std::normal_distribution(hand_->errorMeanMs, hand_->errorSdMs)(random_);
    // The middle of the chosen frame: with best at 17, that is 16.5 frames from now. A negative
    // error makes the tap early, a positive one late.
    tapAtMs_ = app_.clock().nowMs() + (best - 0.5) * kFrameMs + error;
}

void addRaceScriptCommands(GameContext& game) {
    game.app.addScriptCommand("race", [&game](const std::vector<std::string>& words) {
        int id = 0;
        if (words.size() != 1 ||
            std::from_chars(words[0].data(), words[0].data() + words[0].size(), id).ec != std::errc()) {
            std::cerr << "script: race takes a level id\n";
            return;
        }
        game.globals.selectedLevel = id;
        game.app.scenes().gotoScene(id == kSpinRaceId ? scene::level1metspin : scene::level1);
    });
    // Owned by the command itself, so the bot plays on after the command returns. A later valid
    // command replaces it; a rejected one leaves it playing.
    auto bot = std::make_shared<std::unique_ptr<RaceBot>>();
    game.app.addScriptCommand("bot", [&game, bot](const std::vector<std::string>& words) {
        const bool keys = words.size() == 2 && words[1] == "keys";
        // A second word other than "keys" leaves the skill empty, and so ends in the usage line
        // too.
        const auto skill = words.size() == 1 || keys ? botSkillNamed(words[0]) : std::nullopt;
        if (!skill) {
            std::cerr << "script: bot takes " << botSkillNames() << ", and then keys or nothing\n";
            return;
        }
        *bot = std::make_unique<RaceBot>(game.app, *skill, game.app.config().seed.value_or(1),
                                         keys ? BotHands::keys : BotHands::touch);
    });
}

}  // namespace quorvane
