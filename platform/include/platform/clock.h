#pragma once

#include <cstdint>

namespace platform {

// The one game clock: timers, tweens, sprites, per-frame callbacks and physics all read it.
// It only moves in whole frames of 1000/30 ms, in a window as in the headless harness, so
// the game runs the same at every speed; it stands still while the app is in the background.
class Clock {
public:
    static constexpr int kFramesPerSecond = 30;
    static constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

    double nowMs() const { return static_cast<double>(frames_) * 1000.0 / kFramesPerSecond; }
    std::int64_t frame() const { return frames_; }
    void advanceFrame() { ++frames_; }

private:
    std::int64_t frames_ = 0;
};

}  // namespace platform
