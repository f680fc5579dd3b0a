/*
 * Times each piece of work as it runs and adds the result to its Pace, which the next estimate for
 * that kind then uses.
 */
#include "frame_share.h"

namespace platform {
namespace {

double msBetween(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

double FrameShare::elapsedMs() const {
    return msBetween(start_, SDL_GetPerformanceCounter());
}

bool FrameShare::runIfItFits(Pace& pace, double count, const std::function<void()>& piece) {
    const double elapsed = elapsedMs();
    if (elapsed >= budgetMs_) return false;
    // After 20 units in 10 ms, 8 more count as 4 ms; a kind never run counts as 0.
    if (begun_ && elapsed + pace.estimateMs(count) > budgetMs_) return false;
    const Uint64 began = SDL_GetPerformanceCounter();
    piece();
    pace.ms += msBetween(began, SDL_GetPerformanceCounter());
    pace.units += count;
    begun_ = true;
    return true;
}

}  // namespace platform
