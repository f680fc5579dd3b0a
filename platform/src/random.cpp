/*
 * Draws whole numbers and yes-or-no outcomes from one shared engine, so a given seed repeats its
 * results only when the calls come in the same order.
 */
#include "platform/random.h"

#include <algorithm>
#include <cassert>

namespace platform {

Random::Random() : engine_(std::random_device{}()) {}

Random::Random(std::uint32_t seed) : engine_(seed) {}

void Random::seed(std::uint32_t seed) {
    engine_.seed(seed);
}

int Random::uniform(int lo, int hi) {
    assert(lo <= hi);
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

bool Random::chance(double p) {
    return std::bernoulli_distribution(std::clamp(p, 0.0, 1.0))(engine_);
}

}  // namespace platform
