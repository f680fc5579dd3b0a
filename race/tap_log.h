#pragma once
// What the player did at the timing wheel in one race: every counted tap with the angle it was
// rated at, every missed turn, and the push power after each, for the tap report.

#include "race/timing_drive.h"

#include <vector>

namespace quorvane {

enum class TapMark { perfect, good, miss, missedTurn };

struct TapEntry {
    double timeMs = 0;  // race time
    TapMark mark = TapMark::good;
    int angle = 0;  // a missed turn is judged at the bottom, 180
    int pushPower = 0;
};

struct TapCounts {
    int perfect = 0, good = 0, miss = 0, missedTurns = 0;
    int early = 0, late = 0;  // taps before the mark reached the top, and after it had passed
    int taps() const { return perfect + good + miss; }
    int turns() const { return taps() + missedTurns; }
};

// Where a tap landed against the top: the wheel angle counts up from 0 at the top, so a tap at
// 181 to 359 came before the mark reached it and one at 1 to 180 after it had passed.
enum class TapSide { top, early, late };
TapSide sideOf(int angle);

class TapLog {
public:
    static constexpr int kMissedTurnAngle = 180;

    void firstPush(double timeMs);
    void tap(double timeMs, TapRating rating, int angle, int pushPower);
    void missedTurn(double timeMs, int pushPower);
    // The race is over: later taps and turns (the wheel turns on, unseen) are not the player's.
    void close(double timeMs);

    // The counted taps and missed turns after the first push, in order.
    const std::vector<TapEntry>& entries() const { return entries_; }
    bool pushed() const { return pushed_; }
    double firstPushMs() const { return firstPushMs_; }
    double endMs() const { return endMs_; }
    TapCounts counts() const;

private:
    void add(TapEntry entry);

    std::vector<TapEntry> entries_;
    bool pushed_ = false, closed_ = false;
    double firstPushMs_ = 0, endMs_ = 0;
};

}  // namespace quorvane
