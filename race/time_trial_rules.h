#pragma once
// The rules of the drag race: a race against the clock and the player's own record. The prize
// counts down while he is on the track; a faster time than the record becomes the record.

#include "race/ghost_run.h"
#include "race/race_rules.h"

#include <memory>
#include <optional>
#include <string>

namespace quorvane {

// A race time in whole milliseconds, rounded down; a sum of frame intervals that should be whole
// may land a hair below it.
long long wholeMs(double ms);
// A split time of the record as whole milliseconds, within 0 and the no-record time.
long long splitMsOf(double seconds);
// What a finish after `raceMs` pays, before the money factor.
int dragPrize(double raceMs);
// Whole milliseconds as seconds with up to three decimals: 30500 is "30.5", -1234 is "-1.234".
std::string secondsText(long long ms);

class TimeTrialRules : public RaceRules {
public:
    // The record chased, as the scene reads it when it is built, and the ghost of its run (none
    // by default). A run that sets a new record becomes the ghost.
    TimeTrialRules(double highScore, const std::vector<double>& splitTimes,
                   GhostRider ghost = GhostRider(std::nullopt));

    std::vector<platform::DisplayPtr> hud(const platform::Runtime& runtime) override;
    std::vector<platform::DisplayPtr> behindPlayer(const platform::Runtime& runtime, const RigLook& look) override {
        return ghost_.build(runtime, look);
    }
    std::vector<platform::DisplayPtr> onWheel(const platform::Runtime& runtime) override;
    void raceFrame(const Rig& player) override;
    bool keepsStandings() const override { return false; }
    void raceClock(double raceMs) override;
    void splitPassed(int point, double splitMs) override;
    void splitOver() override;
    void fell() override;
    std::string finish(RaceStage& stage, int place, const RaceTimes& times) override;

private:
    bool hasRecord() const { return recordMs_ != recordMsOf(kNoRecordSeconds); }
    void showDifference(RaceStage& stage, long long timeMs);
    void markGhost(float playerX);
    void showGhostLost(RaceStage& stage);

    long long recordMs_;
    std::vector<double> recordSplits_;
    GhostRider ghost_;
    std::shared_ptr<platform::Text> prizeCounter_, raceTime_, splitDifference_, timeLine_, differenceLine_;
    std::shared_ptr<platform::Image> aheadArrow_, behindArrow_;  // beside the split difference
    std::shared_ptr<platform::Text> ghostMark_;                  // where the wheel hides the ghost
};

}  // namespace quorvane
