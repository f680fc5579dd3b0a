#pragma once
// A player made of code: it watches the timing wheel of the running race and taps the drive
// zone as a player of some skill would. It only injects touches, or presses Space.

#include "core/game_context.h"
#include "race/timing_drive.h"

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
    // Players with a person's hand: each aims at the moment that rates best and misses it by a
    // normally distributed error of milliseconds, lets a turn go by now and then, and pushes
    // off a reaction time after the start signal.
    novice,
    casual,
    practised,
    expert,
};

std::optional<BotSkill> botSkillNamed(const std::string& name);
const char* nameOf(BotSkill skill);
// "perfect, good, ..., expert": for usage lines.
std::string botSkillNames();

// A person's timing: the error of each tap (positive: late), the share of turns let go by,
// and the reaction to the start signal.
struct HumanHand {
    double errorMeanMs = 0, errorSdMs = 0;
    double skipShare = 0;
    double reactionMeanMs = 0, reactionSdMs = 0;
};
std::optional<HumanHand> humanHandOf(BotSkill skill);

enum class BotHands { touch, keys };

class RaceBot {
public:
    // `lateByMs`: a person's taps land this much later still, as through a slow touch screen.
    RaceBot(platform::App& app, BotSkill skill, std::uint32_t seed, BotHands hands = BotHands::touch,
            double lateByMs = 0);
    BotSkill skill() const { return skill_; }
    int taps() const { return taps_; }

private:
    enum class Plan { best, anyGood, skip, outOfTime };
    void frame();
    void frameByRule(const TimingDrive& drive);
    void frameByHand(const TimingDrive& drive);
    bool wantsTap(int angle, int step);
    Plan planTurn();
    void aimAtTop(const TimingDrive& drive);
    void press(double ageMs = 0);
    void letGo();

    platform::App& app_;
    BotSkill skill_;
    BotHands hands_;
    std::optional<HumanHand> hand_;
    std::mt19937 random_;
    platform::Subscription tick_;
    bool touching_ = false;
    int lastAngle_ = 0;
    Plan plan_ = Plan::best;
    int firstPushDelay_ = -1;
    std::optional<double> tapAtMs_;  // a person's next tap, on the game clock
    int taps_ = 0;
};

// The script commands "race ID" (sets `selectedLevel` and switches to the race) and
// "bot SKILL [keys]" (keys: the bot presses Space instead of touching).
void addRaceScriptCommands(GameContext& game);

}  // namespace quorvane
