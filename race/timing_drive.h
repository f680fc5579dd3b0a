#pragma once
// The timing wheel and the push power it rates: the player's drive, without physics or display.

#include "core/save_record.h"

#include <array>
#include <optional>

namespace quorvane {

enum class DriveState { waiting, ready, driving };  // before the start signal, before the first push
enum class TapRating { perfect, good, miss };

// What the assists change in the drive; the defaults are the race's own rules.
struct DriveAssist {
    AssistTiming window = AssistTiming::standard;
    bool neverStops = false;  // a push power that falls to 0 becomes 1, so the chair never brakes
};

class TimingDrive {
public:
    static constexpr int kFirstPush = 9;  // the first push drives at 9 x the speed total
    static constexpr int kMaxPushPower = 13;
    static constexpr int kSlowestStep = 10, kFastestStep = 18;

    explicit TimingDrive(int speedTotal, DriveAssist assist = {}) : speedTotal_(speedTotal), assist_(assist) {}

    struct Tap {
        bool firstPush = false;
        std::optional<TapRating> rating;  // unset for the first push
        int angle = 0;                    // the wheel angle it was rated at
        double motorSpeed = 0;
    };
    struct Turn {
        int drawnAngle = 0;                // the angle the wheel is drawn at this frame
        std::optional<double> motorSpeed;  // set when a missed turn lowered the push power
    };

    // How far back the wheel's angles are kept, enough for the latest latency and a frame.
    static constexpr int kKeptFrames = 6;

    void startSignal() { state_ = DriveState::ready; }
    // A touch on the drive zone: the new motor speed, or nothing when the tap does not count.
    // It is rated at the angle the wheel stood at `judgedAgoMs` before this frame's start
    // (negative: still to come), by whole frames; 0 rates the angle the last frame stepped to.
    std::optional<Tap> tap(double judgedAgoMs = 0);
    // One frame of the timing wheel, from the first push on.
    Turn frame();

    // Takes part in the motor speed from the next counted tap or missed turn on.
    void setBoostSpeed(double speed) { boostSpeed_ = speed; }
    double motorSpeed() const { return (pushPower_ + perfectBonus_) * speedTotal_ + boostSpeed_; }

    DriveState state() const { return state_; }
    int pushPower() const { return pushPower_; }
    double perfectBonus() const { return perfectBonus_; }
    int wheelAngle() const { return wheelAngle_; }
    int wheelStep() const { return wheelStep_; }
    bool tappedThisTurn() const { return tapped_; }
    int speedTotal() const { return speedTotal_; }
    // The rating of a tap at `angle` (on the angle count, 0 to 368) in the timing window.
    static TapRating rate(int angle, AssistTiming window = AssistTiming::standard);
    // Where the wheel stands `frames` frames on at the present step.
    int angleAhead(int frames) const;
    int angleAt(double agoMs) const;

private:
    void lowerPushPower(int by);

    int speedTotal_;
    DriveAssist assist_;
    DriveState state_ = DriveState::waiting;
    int pushPower_ = 0;
    double perfectBonus_ = 0;
    int wheelAngle_ = 0;
    std::array<int, kKeptFrames> earlierAngles_{};  // [0]: the angle before the last step, and so on back
    int framesKept_ = 0;
    int wheelStep_ = kSlowestStep;
    bool tapped_ = false;
    bool halfTurnDone_ = false;
    double boostSpeed_ = 0;
};

}  // namespace quorvane
