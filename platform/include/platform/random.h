#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <random>

namespace platform {

// The one source of every random draw in the game. A given seed gives the same sequence of draws
// (with the same standard library), so a scripted run with a fixed seed repeats exactly.
class Random {
public:
    // Seeded from std::random_device.
    Random();
    explicit Random(std::uint32_t seed);

    // Restarts the sequence that `seed` gives.
    void seed(std::uint32_t seed);

    // A whole number from lo to hi, both included, each equally likely. Requires lo <= hi.
    int uniform(int lo, int hi);

    // True with probability p; p is clamped to 0..1.
    bool chance(double p);

    // Puts the elements of a random-access range in a uniformly random order.
    template <typename Range>
    void shuffle(Range&& range) {
        std::shuffle(std::begin(range), std::end(range), engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace platform
