#include "race/race_bot.h"

#include "core/level_catalogue.h"
#include "race/race_scene.h"
#include "core/scene_names.h"

#include <charconv>
#include <iostream>
#include <memory>

namespace quorvane {
namespace {

constexpr platform::Vec2 kDriveZonePoint{300, 160};
constexpr int kTouchId = 17;  // apart from a test's or a mouse's touches
constexpr const char* kDriveKey = "Space";

int nextAngle(int angle, int step) {
    return (angle >= 351 ? 0 : angle) + step;
}

}  // namespace

std::optional<BotSkill> botSkillNamed(const std::string& name) {
    if (name == "perfect") return BotSkill::perfect;
    if (name == "good") return BotSkill::good;
    if (name == "sloppy") return BotSkill::sloppy;
    return std::nullopt;
}

RaceBot::RaceBot(platform::App& app, BotSkill skill, std::uint32_t seed, BotHands hands)
    : app_(app), skill_(skill), hands_(hands), random_(seed) {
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
            return roll < 0.1 ? Plan::skip : roll < 0.25 ? Plan::outOfTime : Plan::anyGood;
        }
    }
    return Plan::best;
}

bool RaceBot::wantsTap(int angle, int step) {
    const TapRating rating = TimingDrive::rate(angle);
    const bool lastGoodFrame =
        rating != TapRating::miss && TimingDrive::rate(nextAngle(angle, step)) == TapRating::miss;
    switch (plan_) {
        case Plan::best:
            if (360 % step == 0) return angle == 360;
            return rating == TapRating::good;
        case Plan::anyGood:
            return rating != TapRating::miss && (lastGoodFrame || std::bernoulli_distribution(0.4)(random_));
        case Plan::skip:
            return false;
        case Plan::outOfTime:
            return angle > 200 && angle < 320;
    }
    return false;
}

void RaceBot::press() {
    if (hands_ == BotHands::keys) {
        app_.injectKey(kDriveKey, platform::KeyPhase::down);
    } else {
        app_.injectTouch(platform::TouchPhase::began, kDriveZonePoint.x, kDriveZonePoint.y, kTouchId);
    }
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
    if (touching_) {
        letGo();
        return;
    }
    auto* race = dynamic_cast<RaceScene*>(app_.scenes().current());
    if (!race || app_.scenes().inTransition() || !race->controls() || !race->controls()->canDrive()) return;
    const TimingDrive& drive = race->drive();
    switch (drive.state()) {
        case DriveState::waiting:
            firstPushDelay_ = -1;
            return;
        case DriveState::ready:
            if (firstPushDelay_ < 0)
                firstPushDelay_ = skill_ == BotSkill::perfect ? 0 : std::uniform_int_distribution(1, 8)(random_);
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

void addRaceScriptCommands(GameContext& game) {
    game.app.addScriptCommand("race", [&game](const std::vector<std::string>& words) {
        int id = 0;
        if (words.size() != 1 ||
            std::from_chars(words[0].data(), words[0].data() + words[0].size(), id).ec != std::errc()) {
            std::cerr << "script: race takes a level id\n";
            return;
        }
        game.globals.levelselected = id;
        game.app.scenes().gotoScene(id == kSpinRaceId ? scene::level1metspin : scene::level1);
    });
    auto bot = std::make_shared<std::unique_ptr<RaceBot>>();
    game.app.addScriptCommand("bot", [&game, bot](const std::vector<std::string>& words) {
        const bool keys = words.size() == 2 && words[1] == "keys";
        const auto skill = words.size() == 1 || keys ? botSkillNamed(words[0]) : std::nullopt;
        if (!skill) {
            std::cerr << "script: bot takes perfect, good or sloppy, and then keys or nothing\n";
            return;
        }
        *bot = std::make_unique<RaceBot>(game.app, *skill, game.app.config().seed.value_or(1),
                                         keys ? BotHands::keys : BotHands::touch);
    });
}

}  // namespace quorvane
