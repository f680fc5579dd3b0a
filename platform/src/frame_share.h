#pragma once
// Work spread over frames, a share of each: what first draws would otherwise do all at once
// (decoding and uploading a new scene's pictures, rendering its texts).

#include <SDL.h>

#include <functional>

namespace platform {

// How long a kind of work takes per unit (a picture's pixels, a text), by the pieces run so far.
struct Pace {
    double ms = 0;
    double units = 0;
    double estimateMs(double count) const { return units > 0 ? count * ms / units : 0; }
};

// One frame's share: a piece of work starts only if it should end within the budget, counted from
// the frame's start, by the pace of its kind. The first piece of a frame starts whatever its size
// while the frame has time left, so that a picture too large for any budget still gets its turn.
class FrameShare {
public:
    FrameShare(Uint64 frameStart, double budgetMs) : start_(frameStart), budgetMs_(budgetMs) {}
    bool spent() const { return elapsedMs() >= budgetMs_; }
    // Runs the piece of `count` units if it fits, and learns its time into `pace`.
    bool runIfItFits(Pace& pace, double count, const std::function<void()>& piece);

private:
    double elapsedMs() const;
    Uint64 start_;
    double budgetMs_;
    bool begun_ = false;
};

}  // namespace platform
