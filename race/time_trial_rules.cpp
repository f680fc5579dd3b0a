/*
 * Judges a race against the clock by the player's own record. hud() and onWheel() build the texts
 * and arrows that the later calls change through kept pointers, so both must run before the race
 * calls. The record and its splits are taken in at construction and stay fixed, so a race is
 * measured against the record it began with, even while finish() writes a new one. Race and split
 * times are cut to whole milliseconds before they are shown, saved or set against the record.
 */
#include "race/time_trial_rules.h"

#include "core/saturating.h"
#include "core/ui/ui_style.h"
#include "race/race_config.h"
#include "race/race_hud.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace quorvane {
namespace {

// The prize is half the milliseconds left to 50 s. From 49 s on it stays at 500, which the formula
// gives there too, (50000 - 49000) / 2, so the counter meets its floor without a jump.
constexpr int kFullPrizeMs = 50000;
constexpr int kLastPrizeFromMs = 49000;
constexpr int kLastPrize = 500;
constexpr long long kNoDifferenceBelowMs = -200000;  // only a time against no record is that far ahead
constexpr int kBallsPerFinish = 2;
constexpr float kGhostNoteX = 178, kGhostNoteY = 110;  // under the "New Record!" line

// In the timing wheel's group: the ghost's rear wheel this near the wheel's centre is hidden
// behind it; the mark runs along the wheel's lower edge, below the ghost.
constexpr float kGhostHiddenWithin = 110, kGhostMarkReach = 40, kGhostMarkY = 78;

constexpr platform::Color kAhead{0, 1, 0, 1};
constexpr platform::Color kBehind{1, 0, 0, 1};

std::shared_ptr<platform::Text> hudText(const platform::Runtime& runtime, const char* name, float x, float y,
                                        platform::Color colour) {
    auto text = runtime.newText("", kMainFont, 15);
    text->name = name;
    text->fill = colour;
    text->setAlign(platform::TextAlign::left);
    text->anchorX = 0;
    text->anchorY = 0;
    text->setPosition(x, y);
    return text;
}

// Both arrows stand at the same spot, so only one may be visible at a time; splitPassed() picks it
// by the sign of the difference.
std::shared_ptr<platform::Image> splitArrow(const platform::Runtime& runtime, const char* file) {
    auto arrow = runtime.newImage(file);
    arrow->setScale(0.5f);  // drawn at twice the size
    arrow->setPosition(58, 84);
    arrow->visible = false;
    return arrow;
}

}  // namespace

long long wholeMs(double ms) {
    constexpr double kSumSlack = 1e-6;
    return static_cast<long long>(std::floor(ms + kSumSlack));
}

// Pays 25000 at 0 ms and 9749 at 30501 ms, since the halving drops the odd millisecond. The early
// return also keeps the prize from going negative after 50 s.
int dragPrize(double raceMs) {
    if (raceMs >= kLastPrizeFromMs) return kLastPrize;
    return static_cast<int>((kFullPrizeMs - wholeMs(raceMs)) / 2);
}

std::string secondsText(long long ms) {
    // The sign is written apart from the digits: -500 / 1000 is 0 in whole numbers and would lose
    // it.
    std::string text = ms < 0 ? "-" : "";
    text += std::to_string(std::llabs(ms) / 1000);
    // Adding 1000 keeps the leading zeros: 1050 ms leaves 50, then "1050", then "050", and without
    // its last zero the text is "1.05". For 3000 ms nothing is left of the fraction, so the point
    // is dropped too.
    std::string fraction = std::to_string(std::llabs(ms) % 1000 + 1000).substr(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    if (!fraction.empty()) text += "." + fraction;
    return text;
}

long long splitMsOf(double seconds) {
    // Rounds where wholeMs() cuts, because a stored decimal times 1000 can land on either side of
    // the whole number. NaN and both infinities become 0, since clamp alone would let NaN through
    // to llround.
    return std::llround(std::clamp(std::isfinite(seconds) ? seconds : 0.0, 0.0, kNoRecordSeconds) * 1000);
}

TimeTrialRules::TimeTrialRules(double highScore, const std::vector<double>& splitTimes, GhostRider ghost)
    : recordMs_(recordMsOf(highScore)), recordSplits_(splitTimes), ghost_(std::move(ghost)) {}

std::vector<platform::DisplayPtr> TimeTrialRules::hud(const platform::Runtime& runtime) {
    prizeCounter_ = hudText(runtime, "prizecounter", 70, 15, platform::kWhite);
    prizeCounter_->setOutline(2, platform::kBlack);  // white on white clouds would vanish
    prizeCounter_->setText(std::to_string(dragPrize(0)));
    raceTime_ = hudText(runtime, "racetime", 70, 45, platform::kWhite);
    raceTime_->setOutline(2, platform::kBlack);
    raceTime_->setText("0");
    splitDifference_ = hudText(runtime, "splitdifference", 70, 75, platform::kWhite);
    splitDifference_->setOutline(2, platform::kBlack);
    splitDifference_->visible = false;
    aheadArrow_ = splitArrow(runtime, "splitahead.png");
    behindArrow_ = splitArrow(runtime, "splitbehind.png");
    timeLine_ = hudText(runtime, "time", 120, 190, platform::kBlack);
    timeLine_->visible = false;
    differenceLine_ = hudText(runtime, "difference", 210, 190, kAhead);
    differenceLine_->visible = false;
    return {prizeCounter_, raceTime_, splitDifference_, aheadArrow_, behindArrow_, timeLine_, differenceLine_};
}

std::vector<platform::DisplayPtr> TimeTrialRules::onWheel(const platform::Runtime& runtime) {
    ghostMark_ = runtime.newText("", kMainFont, 13);
    ghostMark_->name = "ghostmark";
    ghostMark_->y = kGhostMarkY;
    ghostMark_->setOutline(2, platform::kBlack);
    ghostMark_->visible = false;
    return {ghostMark_};
}

void TimeTrialRules::raceFrame(const Rig& player) {
    // The ghost moves first, so that the mark is placed by its position in this same frame.
    ghost_.frame(player);
    markGhost(player.rearX());
}

// The wheel rides on the player's trailing side, so it covers a ghost just behind him: then a
// line at the wheel's lower edge, below the ghost, tells the gap.
void TimeTrialRules::markGhost(float playerX) {
    const auto ghostX = ghost_.rearX();
    const auto ahead = ghost_.secondsAhead(playerX);
    const float fromWheel = ghostX ? *ghostX - (playerX + TimingWheel::kAheadOfRearWheel) : 0;
    ghostMark_->visible = ghostX && ahead && std::abs(fromWheel) < kGhostHiddenWithin;
    if (!ghostMark_->visible) return;
    // Both optionals are set from here on, as a visible mark needs them. A ghost 25 from the
    // wheel's centre has its mark at 25, one at 90 has it held at 40, and from 110 on there is no
    // mark.
    ghostMark_->x = std::clamp(fromWheel, -kGhostMarkReach, kGhostMarkReach);
    std::ostringstream words;
    words << "Ghost " << std::fixed << std::setprecision(1) << std::abs(*ahead) << " s "
          << (*ahead >= 0 ? "ahead" : "behind");
    ghostMark_->setText(words.str());
}

void TimeTrialRules::raceClock(double raceMs) {
    raceTime_->setText(secondsText(wholeMs(raceMs)));
    prizeCounter_->setText(std::to_string(dragPrize(raceMs)));
}

void TimeTrialRules::splitPassed(int point, double splitMs) {
    if (!hasRecord()) return;
    // Points count from 1, and at() throws for one without a stored split. A split of 12345.6 ms
    // against 12.5 s gives 12345 - 12500 = -155, shown as "-0.155" and ahead; an equal split
    // counts as behind.
    const long long difference = wholeMs(splitMs) - splitMsOf(recordSplits_.at(static_cast<std::size_t>(point - 1)));
    splitDifference_->setText(secondsText(difference));
    const bool ahead = difference < 0;
    splitDifference_->fill = ahead ? kAhead : kBehind;
    splitDifference_->visible = true;
    aheadArrow_->visible = ahead;
    behindArrow_->visible = !ahead;
}

void TimeTrialRules::splitOver() {
    // The list's type is spelled out because texts and arrows are different pointer types, from
    // which none could be deduced.
    for (const auto& part : std::initializer_list<platform::DisplayPtr>{splitDifference_, aheadArrow_, behindArrow_}) {
        part->visible = false;
    }
}

void TimeTrialRules::fell() {
    ghost_.stopRecording();
    for (const auto& text : {prizeCounter_, raceTime_}) text->visible = false;
    splitOver();
}

void TimeTrialRules::showDifference(RaceStage& stage, long long timeMs) {
    // Negative is faster: 29266 against 30500 gives "-1.234" in green, and an equal time gives a
    // green "0". A slower time is rewritten below with its plus sign in red.
    const long long difference = timeMs - recordMs_;
    differenceLine_->setText(secondsText(difference));
    differenceLine_->fill = kAhead;
    differenceLine_->visible = true;
    if (difference < kNoDifferenceBelowMs) {
        differenceLine_->visible = false;
        stage.sheet.winText->setText("Great, now try to improve this record!");
    }
    if (difference > 0) {
        differenceLine_->setText("+ " + secondsText(difference));
        differenceLine_->fill = kBehind;
    }
}

// The record stands, but the next race has no ghost to chase: the player should know why.
void TimeTrialRules::showGhostLost(RaceStage& stage) {
    auto note = stage.game.app.runtime().newText("Ghost could not be saved", kMainFont, 11);
    note->name = "ghostlost";
    note->fill = kBehind;
    note->setPosition(kGhostNoteX, kGhostNoteY);
    stage.screen.insert(note);
}

std::string TimeTrialRules::finish(RaceStage& stage, int, const RaceTimes& times) {
    const auto& runtime = stage.game.app.runtime();
    const long long timeMs = wholeMs(times.raceMs);
    ghost_.stopRecording();
    const std::string t = secondsText(timeMs);
    raceTime_->visible = false;
    auto score = runtime.newText("Try Again!", kMainFont, 28);
    score->name = "levelscore";
    score->fill = platform::kBlack;
    score->setAlign(platform::TextAlign::right);
    score->anchorX = 1;
    score->setPosition(238, 75);
    stage.screen.insert(score);

    timeLine_->setText("Time: " + t);
    timeLine_->visible = true;
    showDifference(stage, timeMs);

    // Widened before the multiplication, so that the product is not worked out in int.
    const long long reward = static_cast<long long>(dragPrize(times.raceMs)) * stage.performance.moneyFactor;
    const int balls = kBallsPerFinish * stage.performance.ballFactor;
    stage.sheet.showRewards(reward, balls);
    stage.sheet.rewardLine->setText("Reward:  + " + std::to_string(reward));
    stage.sheet.rewardLine->setPosition(120, 215);
    stage.sheet.ballsLine->setPosition(120, 240);
    SaveRecord& record = stage.game.myGameSettings;
    record.bingoBalls = balls;
    addSaturating(record.money, reward);
    stage.revealSheet();

    stage.sheet.loseText->visible = true;
    prizeCounter_->visible = false;
    // Only a strictly faster time counts; an equal one leaves the record, its splits and the "Try
    // Again!" label as they are.
    if (recordMs_ > timeMs) {
        score->setText("New Record!");
        stage.sheet.winText->visible = true;
        stage.sheet.loseText->visible = false;
        record.highScore = static_cast<double>(timeMs) / 1000;
        record.highScoreAssisted = stage.config.assisted;
        for (std::size_t i = 0; i < times.splitsMs.size(); ++i)
            record.splitTimes.at(i) = static_cast<double>(wholeMs(times.splitsMs.at(i))) / 1000;
        const auto& store = stage.game.app.store();
        // The ghost is staged before the record is saved and settled after it, when the outcome of
        // the save is known. Recording has already stopped above, so the finished run is what gets
        // staged.
        const bool staged = stageGhost(store, {timeMs, ghost_.recorded()});
        if (times.run) {
            // Copied because the times are const; the copy carries the same whole milliseconds as
            // the new record.
            DragRun run = *times.run;
            run.timeMs = timeMs;
            saveRecordRun(store, run);
        }
        const bool recordSaved = stage.game.save();
        // settleGhost() stands first in the condition so that it runs after a failed save too;
        // swapping the operands would skip it then.
        if (!settleGhost(store, staged, recordSaved) && recordSaved) showGhostLost(stage);
    }
    return "Time: " + t + " seconds";
}

}  // namespace quorvane
