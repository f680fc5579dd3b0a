#include "race/timing_calibration.h"

#include <platform/clock.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvane {

std::optional<int> latencyOfTaps(std::span<const double> offsetsMs) {
    if (offsetsMs.empty()) return std::nullopt;
    std::vector<double> sorted(offsetsMs.begin(), offsetsMs.end());
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    double sum = 0;
    int kept = 0;
    for (const double offset : sorted) {
        if (std::abs(offset - median) > kCalibrationOutlierMs) continue;
        sum += offset;
        ++kept;
    }
    if (kept < kFewestCalibrationTaps) return std::nullopt;
    const auto mean = static_cast<int>(std::lround(sum / kept));
    return std::clamp(mean, -kMostLatencyMs, kMostLatencyMs);
}

// In frames: the tap lies in the frame after the last step, `ageMs` before its end; the top's
// middle is half a frame after a step that reached it.
double CalibrationWheel::offsetMs(double ageMs) const {
    constexpr int kTurnFrames = 360 / kStep;
    const double frameMs = platform::Clock::kFrameMs;
    const double tapFrames = frames_ + 1 - ageMs / frameMs;
    const double sinceTop = std::fmod(tapFrames - 0.5, kTurnFrames);
    const double offset = sinceTop >= kTurnFrames / 2.0 ? sinceTop - kTurnFrames : sinceTop;
    return offset * frameMs;
}

}  // namespace quorvane
