/*
 * Checks how the outfit and the boosts in a record turn into a race's totals and factors, and how
 * these reach the physics as wheel friction and balance mass. Small helpers build the records, one
 * table drives the main test, and single tests cover the dice, the scenery and the strength of the
 * rig's joints.
 */
#include "race_fixture.h"

#include "core/outfit_catalogue.h"

#include <box2d/box2d.h>

namespace quorvane_test {
namespace {

using quorvane::at1;
using quorvane::SaveRecord;

struct FigureCase {
    const char* name;
    SaveRecord record;
    int levelId;
    int speedTotal, weightTotal, gripTotal;
    int ballFactor, moneyFactor;
    float rearFriction;
    float balanceDensity;
    friend void PrintTo(const FigureCase& c, std::ostream* out) { *out << c.name; }
};

// Items are given in the order of the outfit's slots, 1 to 5; entries beyond the fifth keep their
// defaults. The owned lists are filled with 1 so that whatever is worn also counts as owned.
SaveRecord dressed(std::array<int, 5> items) {
    SaveRecord r;
    for (int k = 1; k <= 5; ++k) {
        const int item = items.at(static_cast<std::size_t>(k - 1));
        at1(r.outfit, k) = item;
    }
    for (auto* owned : {&r.ownedRims, &r.ownedArms, &r.ownedHeads, &r.ownedFrontWheels, &r.ownedChairs})
        std::fill(owned->begin(), owned->end(), 1);
    return r;
}

// The four flags go with boosts 5, 3, 4 and 14 in that order. All four are marked owned even where
// the flag is 0, so the flags alone tell the cases apart.
SaveRecord withFlags(SaveRecord r, std::array<int, 4> flags) {
    r.boosts.assign(flags.begin(), flags.end());
    for (int f = 0; f < 4; ++f) at1(r.ownedBoosts, std::array{5, 3, 4, 14}[static_cast<std::size_t>(f)]) = 1;
    return r;
}

SaveRecord withBest(SaveRecord r, std::vector<int> speed, std::vector<int> weight, std::vector<int> grip) {
    r.bestSpeed = std::move(speed);
    r.bestWeight = std::move(weight);
    r.bestGrip = std::move(grip);
    return r;
}

class Figures : public RaceTest, public ::testing::WithParamInterface<FigureCase> {};

TEST_P(Figures, FollowTheOutfitAndBoostsIntoTheRig) {
    const FigureCase& c = GetParam();
    enterRace(c.record, c.levelId);
    const quorvane::Performance& p = race().performance();
    EXPECT_EQ(p.speedTotal, c.speedTotal);
    EXPECT_EQ(p.weightTotal, c.weightTotal);
    EXPECT_EQ(p.gripTotal, c.gripTotal);
    EXPECT_EQ(p.ballFactor, c.ballFactor);
    EXPECT_EQ(p.moneyFactor, c.moneyFactor);
    const auto& me = race().player();
    EXPECT_FLOAT_EQ(me.rearWheel->raw()->GetFixtureList()->GetFriction(), c.rearFriction);
    // Box2D works in metres, at 30 units each, so the area is about 2.22 m² and a density of 0.19
    // gives a mass of about 0.42.
    constexpr float kBalanceArea = (10 / 30.0f) * (200 / 30.0f);  // the 10 x 200 block, in m²
    EXPECT_NEAR(me.balance->mass(), c.balanceDensity * kBalanceArea, 1e-5);
}

// The expected densities fit 0.1 + 0.009 per point of weight: 0 gives 0.1, 10 gives 0.19 and 100
// gives 1.0. With a flag for the best bought on, the sum of that list replaces the worn total, as
// in 20 + 7 = 27 for speed. On levels 15 and 20 the rear friction drops to 0.005 unless the grip
// total reaches 60: 49 + 11 passes, 48 + 11 does not.
INSTANTIATE_TEST_SUITE_P(
    Race, Figures,
    ::testing::Values(
        FigureCase{"Standard", {}, 1, 50, 10, 31, 1, 1, 1, 0.19f},
        FigureCase{"StandardOnIce", {}, 15, 50, 10, 31, 1, 1, 0.005f, 0.19f},
        FigureCase{"Heaviest", dressed({30, 18, 24, 21, 24}), 1, 41 + 30 + 14 + 14 + 45, 100, 29 + 19, 1, 1, 1, 1.0f},
        FigureCase{"GripOfSixtyIsEnoughOnIce",
                   withBest(withFlags({}, {0, 0, 1, 0}), {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {49, 0, 0, 11, 0}), 20, 50,
                   10, 60, 1, 1, 1, 0.19f},
        FigureCase{"GripOf59SlipsOnIce",
                   withBest(withFlags({}, {0, 0, 1, 0}), {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {48, 0, 0, 11, 0}), 20, 50,
                   10, 59, 1, 1, 0.005f, 0.19f},
        FigureCase{"GlassesWithNothingBought", withFlags({}, {1, 0, 0, 0}), 1, 0, 10, 31, 1, 1, 1, 0.19f},
        FigureCase{"GlassesTakeTheBestBought",
                   withBest(withFlags({}, {1, 0, 0, 0}), {20, 0, 7, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}), 1, 27, 10,
                   31, 1, 1, 1, 0.19f},
        FigureCase{"HearingDeviceBeforeAnyPurchase", withFlags({}, {0, 1, 0, 0}), 1, 50, 0, 31, 1, 1, 1, 0.1f},
        FigureCase{"PocketMoney", withSlotBoost(10), 1, 50, 10, 31, 1, 2, 1, 0.19f},
        FigureCase{"ExtraBalls", withSlotBoost(6), 1, 50, 10, 31, 2, 1, 1, 0.19f}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(RaceTest, DiceDressTheRiderButTheFiguresAreThoseWornBefore) {
    SaveRecord r = withFlags(dressed({1, 1, 1, 1, 1}), {0, 0, 0, 1});
    enterRace(r);
    // The set of first items still gives 50 here, although the record's outfit has already been
    // drawn anew: the performance comes from what was worn on entry.
    EXPECT_EQ(race().performance().speedTotal, 50);
    const int rim = at1(record().outfit, 1);
    EXPECT_EQ(race().player().rearWheelImage->name, quorvane::outfitdata::icon(quorvane::PartKind::rim, rim));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_GE(at1(record().outfit, k), 1);
        EXPECT_LE(at1(record().outfit, k), quorvane::outfitdata::itemCount(static_cast<quorvane::PartKind>(k)));
    }
    EXPECT_NE(record().outfit, (std::vector<int>{1, 1, 1, 1, 1, 9, 1}))
        << "30 rims to draw from, and all five came out 1";
}

TEST_F(RaceTest, BuildsTheSceneryAndCountsTheRace) {
    enterRace();
    EXPECT_EQ(race().camera().x, 1000) << "until the rear wheel first rolls on";
    frames(1);
    EXPECT_EQ(record().racesStarted, 1);
    EXPECT_EQ(find<platform::Group>("farlayer")->children().size(), 11u);
    EXPECT_EQ(find<platform::Group>("nearlayer")->children().size(), 21u);
    EXPECT_FALSE(app->idleTimer());
    EXPECT_TRUE(app->touches().multitouch());
    EXPECT_EQ(find<platform::Text>("place")->text(), "2");  // opponent 1 starts 75 units ahead
}

// The rig holds together at the fastest drive the game reaches, and the chair rolls on.
TEST_F(RaceTest, RigHoldsTogetherAtTopSpeed) {
    enterRace(dressed({30, 18, 24, 21, 24}));
    auto& me = race().player();
    me.motor->setMotorSpeed(3000);
    float widest = 0;
    for (int i = 0; i < 150; ++i) {
        frames(1);
        // A revolute joint pins two bodies at one point, so the distance between its two anchors
        // is how far they have drifted apart. The factor 30 turns metres into units.
        for (const b2Joint* j = race().world().raw()->GetJointList(); j; j = j->GetNext()) {
            if (j->GetType() == e_revoluteJoint)
                widest = std::max(widest, (j->GetAnchorA() - j->GetAnchorB()).Length() * 30);
        }
    }
    EXPECT_LT(widest, 1.0f);
    // Forward is negative x; without this check a rig that stood still would pass as well.
    EXPECT_LT(me.rearX(), -1000);
}

}  // namespace
}  // namespace quorvane_test
