/*
 * Tests the bingo rules without any scene: the shuffle, the card templates, the making of a new
 * game and the prizes at the top of their number ranges. Everything works on a plain SaveRecord
 * and a seeded random source, so a failure repeats exactly.
 */
#include "bingo/bingo_rules.h"
#include "bingo/shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <limits>
#include <numeric>
#include <set>

namespace quorvane {
namespace {

// A wrong bound in the swap loop leaves some orders unreachable or favoured; every order of
// four must come up about equally often.
TEST(Shuffle, GivesEveryOrderEquallyOften) {
    platform::Random random(7);
    std::map<std::vector<int>, int> seen;
    constexpr int kRuns = 24000;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> list{1, 2, 3, 4};
        shuffle(list, random);
        ++seen[list];
    }
    ASSERT_EQ(seen.size(), 24u);
    // Each of the 24 orders is expected 24000 / 24 = 1000 times. Pure chance strays by about 31 as
    // a standard deviation, so 150 leaves room for luck but not for a real bias.
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count, kRuns / 24, 150) << "order starting " << order.front();
    }
}

TEST(CardTemplates, HoldFifteenDistinctNumbersThatTheDrawReaches) {
    for (const CardTemplate& card : kCardTemplates) {
        EXPECT_EQ(std::set<int>(card.begin(), card.end()).size(), 15u);
        for (int n : card) {
            EXPECT_GE(n, 1);
            EXPECT_LE(n, 98);
        }
    }
}

TEST(NewGame, MakesAWholeDrawOrderAndAShuffledTemplateCard) {
    // One random source serves all 200 games; seeding it anew for each would give the same card
    // every time, and the check on templatesSeen would fail.
    platform::Random random(3);
    std::set<int> templatesSeen;
    for (int game = 0; game < 200; ++game) {
        SaveRecord record;
        makeDrawOrder(record, random);
        makeCard(record, random);
        std::vector<int> sortedOrder = record.bingoDrawOrder;
        std::ranges::sort(sortedOrder);
        std::vector<int> oneTo99(kNumbersInDraw);
        std::iota(oneTo99.begin(), oneTo99.end(), 1);
        ASSERT_EQ(sortedOrder, oneTo99);
        std::vector<int> card = record.bingoCard;
        std::ranges::sort(card);
        // The template is taken by value so that it can be sorted; a card holds its template's
        // numbers in shuffled order, so only sorted lists compare equal.
        const auto match = std::ranges::find_if(kCardTemplates, [&](CardTemplate t) {
            std::ranges::sort(t);
            return std::ranges::equal(t, card);
        });
        ASSERT_NE(match, kCardTemplates.end());
        templatesSeen.insert(static_cast<int>(match - kCardTemplates.begin()));
    }
    EXPECT_EQ(templatesSeen.size(), kCardTemplates.size());
}

TEST(Reveal, PrizesOnTopOfTheLargestAmountsStopThere) {
    SaveRecord record;
    record.bingoDrawOrder.resize(kNumbersInDraw);
    std::iota(record.bingoDrawOrder.begin(), record.bingoDrawOrder.end(), 1);
    record.bingoCard.assign(kCardTemplates[0].begin(), kCardTemplates[0].end());  // 1 to 15
    // The ball at place 15 is number 15, the last open cell, so one reveal pays both row 3 and the
    // card.
    record.bingoPosition = 15;
    record.bingoMarks1 = record.bingoMarks2 = {1, 1, 1, 1, 1};
    record.bingoMarks3 = {1, 1, 1, 1, 0};
    record.bingoRowsPaid = {1, 1, 0};
    // With only 10 left below the maximum, the row prize would overflow a plain addition, which is
    // undefined for signed numbers.
    record.money = std::numeric_limits<std::int64_t>::max() - 10;
    record.tokens = std::numeric_limits<int>::max();
    const Reveal reveal = revealNextBall(record);
    ASSERT_TRUE(reveal.cardFull);
    EXPECT_EQ(record.money, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(record.tokens, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace quorvane
