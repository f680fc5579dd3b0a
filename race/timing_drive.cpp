#include "race/timing_drive.h"

#include <platform/clock.h>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

struct RatingRule {
    int pushPower;
    double bonus;  // added; a miss clears the bonus instead
    bool speedsUp;
};

RatingRule ruleOf(TapRating rating) {
    switch (rating) {
        case TapRating::perfect:
            return {6, 0.2, true};
        case TapRating::good:
            return {4, 0, true};
        case TapRating::miss:
            break;
    }
    return {-4, 0, false};
}

int nextAngle(int angle, int step) {
    return (angle >= 351 ? 0 : angle) + step;
}

// Degrees either side of the top. The standard window's perfect tap needs the angle to stand
// exactly at the top, which only the steps that divide 360 reach; the wide one's 10 degrees are
// reached at every step from 10 to 18.
struct TapWindow {
    int perfectWithin;
    int goodWithin;
};

TapWindow windowOf(AssistTiming timing) {
    switch (timing) {
        case AssistTiming::wide:
            return {10, 45};
        case AssistTiming::standard:
            break;
    }
    return {0, 30};
}

}  // namespace

TapRating TimingDrive::rate(int angle, AssistTiming window) {
    const TapWindow w = windowOf(window);
    const int turned = angle % 360;
    const int fromTop = std::min(turned, 360 - turned);
    if (fromTop <= w.perfectWithin) return TapRating::perfect;
    if (fromTop <= w.goodWithin) return TapRating::good;
    return TapRating::miss;
}

// A push power that falls below 0 becomes 1, not 0: only a tap that lands on 0 exactly brakes,
// and with the assist not even that.
void TimingDrive::lowerPushPower(int by) {
    pushPower_ -= by;
    if (pushPower_ < 0 || (assist_.neverStops && pushPower_ == 0)) pushPower_ = 1;
    perfectBonus_ = 0;
}

int TimingDrive::angleAhead(int frames) const {
    int angle = wheelAngle_;
    for (int i = 0; i < frames; ++i) angle = nextAngle(angle, wheelStep_);
    return angle;
}

// A tap made during a frame is rated at the angle that frame stepped to; by the frames the
// moment lies back, an earlier angle, or ahead, the angle to come.
int TimingDrive::angleAt(double agoMs) const {
    const int framesBack = static_cast<int>(std::floor(agoMs / platform::Clock::kFrameMs));
    if (framesBack <= 0) return angleAhead(-framesBack);
    if (framesKept_ == 0) return wheelAngle_;
    return earlierAngles_.at(static_cast<std::size_t>(std::min(framesBack, framesKept_)) - 1);
}

std::optional<TimingDrive::Tap> TimingDrive::tap(double judgedAgoMs) {
    if (state_ == DriveState::waiting) return std::nullopt;
    if (state_ == DriveState::ready) {
        state_ = DriveState::driving;
        tapped_ = true;
        return Tap{true, std::nullopt, wheelAngle_, kFirstPush * speedTotal_ + boostSpeed_};
    }
    if (tapped_) return std::nullopt;
    const int angle = angleAt(judgedAgoMs);
    const TapRating rating = rate(angle, assist_.window);
    const RatingRule rule = ruleOf(rating);
    if (rating == TapRating::miss) {
        lowerPushPower(-rule.pushPower);
        wheelStep_ = kSlowestStep;
    } else {
        pushPower_ = std::min(pushPower_ + rule.pushPower, kMaxPushPower);
        perfectBonus_ += rule.bonus;
        if (rule.speedsUp && wheelStep_ < kFastestStep) ++wheelStep_;
    }
    tapped_ = true;
    return Tap{false, rating, angle, motorSpeed()};
}

TimingDrive::Turn TimingDrive::frame() {
    std::copy_backward(earlierAngles_.begin(), earlierAngles_.end() - 1, earlierAngles_.end());
    earlierAngles_.front() = wheelAngle_;  // as it was rated, before the wheel comes round
    framesKept_ = std::min(framesKept_ + 1, kKeptFrames);
    if (wheelAngle_ >= 351) {
        wheelAngle_ = 0;
        halfTurnDone_ = false;
    }
    Turn turn{wheelAngle_, std::nullopt};
    wheelAngle_ += wheelStep_;
    if (wheelAngle_ > 180 && !halfTurnDone_) {
        if (!tapped_) {
            lowerPushPower(6);
            turn.motorSpeed = motorSpeed();
        }
        tapped_ = false;
        halfTurnDone_ = true;
    }
    return turn;
}

}  // namespace quorvane
