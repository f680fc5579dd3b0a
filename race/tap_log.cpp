/*
 * Records taps and missed turns between the first push and the close of a race, then tallies them
 * on request. Both kinds of entry pass through add(), which drops those outside that window.
 */
#include "race/tap_log.h"

namespace quorvane {
namespace {

TapMark markOf(TapRating rating) {
    switch (rating) {
        case TapRating::perfect:
            return TapMark::perfect;
        case TapRating::good:
            return TapMark::good;
        case TapRating::miss:
            break;
    }
    return TapMark::miss;
}

}  // namespace

// Both ends of the circle count as top: 0 and 360 are top, 359 is early, and 180 itself is late.
TapSide sideOf(int angle) {
    if (angle <= 0 || angle >= 360) return TapSide::top;
    return angle > 180 ? TapSide::early : TapSide::late;
}

void TapLog::firstPush(double timeMs) {
    if (closed_ || pushed_) return;
    pushed_ = true;
    firstPushMs_ = timeMs;
    // Starting the end here gives a span of zero until an entry or the close extends it.
    endMs_ = timeMs;
}

void TapLog::tap(double timeMs, TapRating rating, int angle, int pushPower) {
    add({timeMs, markOf(rating), angle, pushPower});
}

void TapLog::missedTurn(double timeMs, int pushPower) {
    add({timeMs, TapMark::missedTurn, kMissedTurnAngle, pushPower});
}

void TapLog::add(TapEntry entry) {
    if (closed_ || !pushed_) return;
    endMs_ = entry.timeMs;
    entries_.push_back(entry);
}

void TapLog::close(double timeMs) {
    if (closed_) return;
    closed_ = true;
    // The end only moves forward: a last tap at 9000 and a close at 9500 give 9500. Without a push
    // both times stay 0.
    if (pushed_ && timeMs > endMs_) endMs_ = timeMs;
}

TapCounts TapLog::counts() const {
    TapCounts c;
    for (const TapEntry& e : entries_) {
        switch (e.mark) {
            case TapMark::perfect:
                ++c.perfect;
                break;
            case TapMark::good:
                ++c.good;
                break;
            case TapMark::miss:
                ++c.miss;
                break;
            case TapMark::missedTurn:
                ++c.missedTurns;
                continue;  // no side: nothing landed
        }
        // A tap at the top adds to neither side, so early plus late can be less than taps().
        const TapSide side = sideOf(e.angle);
        if (side == TapSide::early) ++c.early;
        if (side == TapSide::late) ++c.late;
    }
    return c;
}

}  // namespace quorvane
