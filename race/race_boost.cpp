/*
 * Works out the cycling wheel tint from three sine waves of different speeds.
 */
#include "race/race_boost.h"

#include <cmath>

namespace quorvane {

platform::Color boostTint(long n) {
    const double t = static_cast<double>(n);
    // Swings between 0.05 and 0.95; frame 0 gives 0.5 in each colour.
    auto wave = [](double radians) { return static_cast<float>(0.45 * std::sin(radians) + 0.5); };
    return {wave(0.1 * t), wave(0.15 * t), wave(0.04 * t), 1};
}

}  // namespace quorvane
