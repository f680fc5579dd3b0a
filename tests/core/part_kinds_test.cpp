/*
 * Tests what the shop lets a player do with parts: how many rows can be selected for the number of
 * open areas, which purchases are allowed, and what a purchase changes in the SaveRecord.
 * selectableRows sets the limit, canBuy answers without buying, and buyItem either performs the
 * whole purchase or refuses it. The record is the only state passed between them, and each case
 * starts from a new one.
 */
#include "core/part_kinds.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(PartKinds, KnobRowsGrowAsTheAreasOpenUntilTheSixthHasTheWholeKind) {
    for (const PartKindInfo& info : partKindTable()) {
        SCOPED_TRACE(info.confirmOverlay);
        SaveRecord record;
        int before = 0;
        for (int levels = 1; levels <= kAreaCount; ++levels) {
            record.levels = levels;
            const int rows = selectableRows(record, info.kind);
            // Equal counts are allowed: opening an area may add no row, but must not take one
            // away.
            EXPECT_GE(rows, before) << levels;
            before = rows;
            if (levels >= 6) {
                EXPECT_EQ(rows, info.itemCount()) << levels;
            }
        }
    }
    SaveRecord record;
    // With eight areas the count stays at 30, because there are no more rims to offer.
    for (auto [levels, rows] : {std::pair{1, 1}, {2, 7}, {3, 12}, {4, 20}, {5, 25}, {6, 30}, {8, 30}}) {
        record.levels = levels;
        EXPECT_EQ(selectableRows(record, PartKind::rim), rows) << levels;
    }
}

// A player who loses the first race can buy some speed: the fastest part of each kind that the
// first area offers, all together, with the money of a fresh record.
TEST(PartKinds, TheFirstAreasFastestPartsTogetherAreWithinTheStartingMoney) {
    const SaveRecord fresh;
    std::int64_t cost = 0;
    int speedGained = 0;
    for (const PartKindInfo& info : partKindTable()) {
        int fastest = 1;
        for (int item = 1; item <= selectableRows(fresh, info.kind); ++item) {
            // The strict comparison keeps the lower item number on a tie. Where nothing beats item
            // 1, that free part stays chosen and adds neither cost nor speed.
            if (info.stat(Stat::speed, item) > info.stat(Stat::speed, fastest)) fastest = item;
        }
        cost += info.stat(Stat::cost, fastest);
        speedGained += info.stat(Stat::speed, fastest) - info.stat(Stat::speed, 1);
    }
    EXPECT_LE(cost, fresh.money);
    EXPECT_GT(speedGained, 0);
}

TEST(PartKinds, OnlyAKnobRowNotOwnedAndAffordableCanBeBought) {
    // Each case should fail for a single reason, so money is plentiful wherever the row or the
    // ownership is what forbids the purchase.
    struct Case {
        const char* name;
        int levels;
        std::int64_t money;
        int item;
        bool owned;
        bool buyable;
    };
    // Rim 7 costs 10000; with two areas open rows 1 to 7 carry knobs.
    const Case cases[] = {
        {"price equal to the money", 2, 10000, 7, false, true},
        {"one short", 2, 9999, 7, false, false},
        {"row without a knob", 2, 1'000'000, 8, false, false},
        {"owned already", 2, 1'000'000, 7, true, false},
        {"no item", 2, 1'000'000, 0, false, false},
        {"debt", 2, -5, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRecord record;
        record.levels = c.levels;
        record.money = c.money;
        // Guarded because the case with item 0 must not reach at1, which counts from 1 and throws
        // on 0.
        if (c.owned) at1(record.ownedRims, c.item) = 1;
        EXPECT_EQ(canBuy(record, PartKind::rim, c.item), c.buyable);
        // Taken after canBuy and before buyItem, so the comparison below shows that a refused
        // purchase leaves the whole record as it was, money and best values included.
        const SaveRecord before = record;
        EXPECT_EQ(buyItem(record, PartKind::rim, c.item), c.buyable);
        if (!c.buyable) {
            EXPECT_EQ(record, before);
        }
    }
}

TEST(PartKinds, BuyingPaysOwnsEquipsAndKeepsOnlyBetterBests) {
    struct Case {
        const char* name;
        PartKind kind;
        int item;
        int bestBefore;  // in all three H lists
        int speed, weight, grip;
    };
    // Each best value is a separate maximum. Starting from 16, rim 3 leaves speed at 16 and weight
    // at 16, since its own are 16 and 3, but lifts grip to 21.
    const Case cases[] = {
        // Rim 3: speed 16, grip 21, weight 3.
        {"better values are kept", PartKind::rim, 3, 0, 16, 3, 21},
        {"equal values stay", PartKind::rim, 3, 16, 16, 16, 21},
        {"lower values stay", PartKind::rim, 3, 30, 30, 30, 30},
        // Head 2: speed 5, weight 6, no grip.
        {"a head never raises grip", PartKind::head, 2, 0, 5, 6, 0},
        {"an arm outfit never raises grip", PartKind::arm, 2, 0, 11, 1, 0},
        {"a chair never raises grip", PartKind::chair, 2, 0, 19, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRecord record;
        // Opens all areas so that no case is refused for lack of a knob.
        record.levels = kAreaCount;
        record.money = 20000;
        // The slot counts from 1 and selects the same place in all three best lists.
        const int k = partKind(c.kind).outfitSlot();
        at1(record.bestSpeed, k) = at1(record.bestWeight, k) = at1(record.bestGrip, k) = c.bestBefore;
        ASSERT_TRUE(buyItem(record, c.kind, c.item));
        EXPECT_TRUE(isOwned(record, c.kind, c.item));
        EXPECT_EQ(equippedItem(record, c.kind), c.item);
        EXPECT_EQ(record.money, 20000 - partKind(c.kind).stat(Stat::cost, c.item));
        EXPECT_EQ(at1(record.bestSpeed, k), c.speed);
        EXPECT_EQ(at1(record.bestWeight, k), c.weight);
        EXPECT_EQ(at1(record.bestGrip, k), c.grip);
    }
}

// The limit itself is allowed: 10000 minus the price of 10000 leaves 0, not a refusal.
TEST(PartKinds, BuyingWithAllTheMoneyLeavesNothing) {
    SaveRecord record;
    record.levels = 2;
    record.money = 10000;
    ASSERT_TRUE(buyItem(record, PartKind::rim, 7));
    EXPECT_EQ(record.money, 0);
}

}  // namespace
}  // namespace quorvane
