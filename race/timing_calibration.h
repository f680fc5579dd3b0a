#pragma once
// The arithmetic of the timing calibration: the player taps along with a steadily turning
// wheel, and the mean offset of the taps from the top becomes the latency the race allows for.

#include <optional>
#include <span>

namespace quorvane {

inline constexpr int kCalibrationTaps = 8;
inline constexpr int kFewestCalibrationTaps = 5;      // left after the outliers, or no result
inline constexpr double kCalibrationOutlierMs = 100;  // this far from the median: not a tap along
inline constexpr int kMostLatencyMs = 150;

// The rounded mean of the offsets (ms, positive: late), leaving out those farther from their
// median than kCalibrationOutlierMs, within ±kMostLatencyMs; nothing when fewer than
// kFewestCalibrationTaps remain.
std::optional<int> latencyOfTaps(std::span<const double> offsetsMs);

// A steady wheel: `step` degrees a frame, on from the top at frame 0, rated as the race rates
// it: a tap made during a frame counts at the angle that frame stepped to. The offset is from
// the middle of the frame that stands at the top, within half a turn either way.
class CalibrationWheel {
public:
    static constexpr int kStep = 12;  // a turn a second at 30 frames a second

    void frame() { ++frames_; }
    int angle() const { return frames_ * kStep % 360; }
    // The angle to draw: one step behind, as the race draws its wheel.
    int drawnAngle() const { return frames_ == 0 ? 0 : (frames_ - 1) * kStep % 360; }
    int frames() const { return frames_; }
    // A tap `ageMs` before this frame's start (0 to one frame).
    double offsetMs(double ageMs) const;

private:
    int frames_ = 0;
};

}  // namespace quorvane
