/*
 * Pins down the random generator's promises: a seed fixes the whole sequence, uniform includes
 * both ends of its range, and chance treats probabilities outside 0 to 1 like the nearer end. The
 * seeds are constants, so every run sees the same draws.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace platform {
namespace {

// Mixes all three kinds of draw, 55 values in one list, so that a difference in any of them shows
// up.
std::vector<int> mixedDraws(Random& random) {
    std::vector<int> draws;
    for (int i = 0; i < 20; ++i) draws.push_back(random.uniform(1, 99));
    for (int i = 0; i < 20; ++i) draws.push_back(random.chance(0.3) ? 1 : 0);
    std::array<int, 15> card{};
    std::iota(card.begin(), card.end(), 1);
    random.shuffle(card);
    draws.insert(draws.end(), card.begin(), card.end());
    return draws;
}

TEST(Random, SameSeedGivesTheSameDraws) {
    Random first(1234);
    Random second(1234);
    const std::vector<int> draws = mixedDraws(first);
    EXPECT_EQ(mixedDraws(second), draws);
    EXPECT_NE(mixedDraws(first), draws);
    first.seed(1234);
    EXPECT_EQ(mixedDraws(first), draws);
}

TEST(Random, UniformReachesBothEndsAndNothingBeyond) {
    struct Range {
        int lo;
        int hi;
    };
    Random random(7);
    for (const Range range : {Range{5, 8}, Range{-3, 3}, Range{1, 99}, Range{4, 4}}) {
        // Enough draws that missing an end of even the 99-value range is practically impossible.
        // The range 4..4 checks that a single value is allowed.
        std::vector<int> draws(5000);
        for (int& draw : draws) draw = random.uniform(range.lo, range.hi);
        const auto [lowest, highest] = std::minmax_element(draws.begin(), draws.end());
        EXPECT_EQ(*lowest, range.lo) << range.lo << ".." << range.hi;
        EXPECT_EQ(*highest, range.hi) << range.lo << ".." << range.hi;
    }
}

TEST(Random, ChanceOfZeroNeverHitsAndOfOneAlwaysDoes) {
    Random random(7);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(random.chance(0.0));
        EXPECT_FALSE(random.chance(-0.5));
        EXPECT_TRUE(random.chance(1.0));
        EXPECT_TRUE(random.chance(1.5));
    }
}

}  // namespace
}  // namespace platform
