#pragma once
// A player made of code: it watches the timing wheel of the running race and taps the drive
// zone as a player of some skill would. It only injects touches, or presses Space.

#include "core/game_context.h"

#include <platform/app.h>
#include <platform/subscription.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace quorvane {

enum class BotSkill {
    perfect,  // taps in the frame that rates best
    good,     // taps somewhere in the good window
    sloppy,   // misses some turns and taps out of time now and then
};

std::optional<BotSkill> botSkillNamed(const std::string& name);

enum class BotHands { touch, keys };

class RaceBot {
public:
    RaceBot(platform::App& app, BotSkill skill, std::uint32_t seed, BotHands hands = BotHands::touch);
    BotSkill skill() const { return skill_; }
    int taps() const { return taps_; }

private:
    enum class Plan { best, anyGood, skip, outOfTime };
    void frame();
    bool wantsTap(int angle, int step);
    Plan planTurn();
    void press();
    void letGo();

    platform::App& app_;
    BotSkill skill_;
    BotHands hands_;
    std::mt19937 random_;
    platform::Subscription tick_;
    bool touching_ = false;
    int lastAngle_ = 0;
    Plan plan_ = Plan::best;
    int firstPushDelay_ = -1;
    int taps_ = 0;
};

// The script commands "race ID" (sets `levelselected` and switches to the race) and
// "bot SKILL [keys]" (keys: the bot presses Space instead of touching).
void addRaceScriptCommands(GameContext& game);

}  // namespace quorvane
