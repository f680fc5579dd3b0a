/*
 * Stages the drag race against Death and checks places, prizes, losses, leftover timers and how
 * well Death's body holds together. The track runs towards negative x, so a smaller x is farther
 * on. The helpers enter the scene, wait for the start signal and move bodies to the wanted places;
 * a frame or two must then pass before place, sheet or record is read. Win and loss share one
 * staged finish, while the last test lets a bot race the distance.
 */
#include "race_fixture.h"

#include "core/level_catalogue.h"
#include "race/spider.h"

#include <box2d/box2d.h>

#include <cmath>

namespace quorvane_test {
namespace {

using quorvane::at1;
using quorvane::SaveRecord;

constexpr float kLine = -75000;

class SpinRace : public RaceTest {
protected:
    void enterSpin(const SaveRecord& r = {}) { enterScene(r, "level1metspin", quorvane::kSpinRaceId); }
    const quorvane::Spider& spider() {
        return dynamic_cast<const quorvane::Spider&>(*race().opponents().racers().at(0).racer);
    }
    // Finishes with Death's front drive wheel `lead` units farther on than the rear wheel.
    void finishWith(float lead) {
        untilStartSignal();
        putPlayerAt(kLine - 1);
        // The present x is subtracted because shiftBodies takes a distance. The player stands at
        // -75001: a lead of 1 puts Death at -75002, in front, and a lead of -5000 leaves him at
        // -70001, short of the line.
        shiftBodies(spider().bodies(), kLine - 1 - lead - spider().x());
        frames(2);
    }
    // The widest gap at any pivot of the race, in units.
    float widestPivotGap() {
        float widest = 0;
        for (const b2Joint* j = race().world().raw()->GetJointList(); j; j = j->GetNext()) {
            // The two anchors of a revolute joint should coincide, so their distance shows how far
            // the solver let the pivot come apart. Other joint types may hold their anchors apart
            // by design and are passed over.
            if (j->GetType() == e_revoluteJoint)
                widest = std::max(widest, (j->GetAnchorA() - j->GetAnchorB()).Length());
        }
        return widest * race().world().def().unitsPerMetre;
    }
};

TEST_F(SpinRace, PlaceIsSecondUntilTheRearWheelPassesDeathsFrontWheel) {
    enterSpin();
    frames(1);
    EXPECT_EQ(race().place(), 2) << "Death starts 200 units ahead";
    untilStartSignal();
    // One unit more in x is one unit behind. The place is brought up to date in a frame, so one
    // follows each move.
    putPlayerAt(spider().x() + 1);
    frames(1);
    EXPECT_EQ(race().place(), 2);
    EXPECT_EQ(find<platform::Text>("place")->text(), "2");
    putPlayerAt(spider().x());
    frames(1);
    EXPECT_EQ(race().place(), 1) << "level with Death is not behind him";
    putPlayerAt(spider().x() - 1);
    frames(1);
    EXPECT_EQ(race().place(), 1);
}

struct WinCase {
    const char* name;
    int slotBoost;
    long long money;
    int balls;
};

class SpinWin : public SpinRace, public ::testing::WithParamInterface<WinCase> {};

TEST_P(SpinWin, CompletesTheCareer) {
    SaveRecord r = withSlotBoost(GetParam().slotBoost);
    r.levels = 7;
    enterSpin(r);
    finishWith(-5000);
    EXPECT_EQ(race().place(), 1);
    // The record starts with 5000, so the standard prize gives 55000. Boost 10 doubles the prize,
    // for 105000; boost 6 leaves the money alone and takes the balls from 8 to 16.
    EXPECT_EQ(record().money, 5000 + GetParam().money);
    EXPECT_EQ(record().bingoBalls, GetParam().balls);
    EXPECT_EQ(find<platform::Text>("reward")->text(), "Reward:  +" + std::to_string(GetParam().money));
    EXPECT_EQ(find<platform::Text>("caption")->text(), "1st Place in Drag or Die");
    EXPECT_TRUE(find("wintext")->visible);
    const auto stored = platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table;
    EXPECT_EQ(stored["levels"], 8);
    EXPECT_EQ(stored["vrij6"][13], 1) << "Yahtzee Dices owned";
    EXPECT_EQ(stored["levelsgehaald"][21], 1);
}

INSTANTIATE_TEST_SUITE_P(Race, SpinWin,
                         ::testing::Values(WinCase{"Standard", 9, 50000, 8}, WinCase{"PocketMoney", 10, 100000, 8},
                                           WinCase{"ExtraBalls", 6, 50000, 16}),
                         [](const auto& test) { return std::string(test.param.name); });

struct LossCase {
    const char* name;
    int slotBoost;
    long long moneyAfter;
    const char* rewardLine;
};

class SpinLoss : public SpinRace, public ::testing::WithParamInterface<LossCase> {};

TEST_P(SpinLoss, TakesMoneyBelowZeroAndTheReloadKeepsIt) {
    SaveRecord r = withSlotBoost(GetParam().slotBoost);
    r.levels = 7;
    enterSpin(r);
    finishWith(1);
    EXPECT_EQ(race().place(), 2);
    // From 5000 the standard loss of 10000 leaves -5000; boost 10 doubles the loss as well and
    // leaves -15000.
    EXPECT_EQ(record().money, GetParam().moneyAfter);
    EXPECT_EQ(find<platform::Text>("reward")->text(), GetParam().rewardLine);
    EXPECT_EQ(find<platform::Text>("caption")->text(), "2nd Place in Drag or Die");
    EXPECT_TRUE(find("losetext")->visible);
    EXPECT_EQ(record().levels, 7);
    EXPECT_EQ(at1(record().ownedBoosts, 14), 0);
    const auto stored = platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table;
    // repairRecord must let a negative amount stand, or the debt would be gone after a reload.
    EXPECT_EQ(quorvane::repairRecord(stored).record.money, GetParam().moneyAfter);
}

INSTANTIATE_TEST_SUITE_P(Race, SpinLoss,
                         ::testing::Values(LossCase{"Standard", 9, -5000, "Reward:  -10000"},
                                           LossCase{"PocketMoney", 10, -15000, "Reward:  -20000"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SpinRace, LeavingCancelsEveryTimerOfDeath) {
    enterRace();
    firstPush();
    quitRace();
    frames(2);
    ASSERT_EQ(app->scenes().currentName(), "levelselect");
    // Counted on the level select after an ordinary race, so that whatever this scene keeps
    // running is in both counts and a difference can only come from Death's race.
    const std::size_t callbacks = app->scheduler().frameCallbacks();
    const std::size_t timers = app->scheduler().pendingTimers();

    goTo("level1metspin");
    firstPush();
    frames(1);  // spinpoottimer and tegenstandertimer pending
    quitRace();
    frames(2);
    ASSERT_EQ(app->scenes().currentName(), "levelselect");
    EXPECT_EQ(app->scheduler().frameCallbacks(), callbacks);
    EXPECT_EQ(app->scheduler().pendingTimers(), timers);
}

// A little more than the career's prizes have bought by its end (speed total 110; the balance
// report's career beats Death with 103, by a tenth of a second).
SaveRecord strongOutfit() {
    SaveRecord r;
    r.levels = 7;
    const std::array<int, 5> items{19, 12, 15, 13, 13};
    std::vector<int>* owned[] = {&r.ownedRims, &r.ownedArms, &r.ownedHeads, &r.ownedFrontWheels, &r.ownedChairs};
    for (int k = 1; k <= 5; ++k) {
        // The items and the owned lists must stay in the same order: for k = 2, slot 2 of the
        // outfit becomes 12 and element 12 of ownedArms becomes 1.
        at1(r.outfit, k) = items.at(static_cast<std::size_t>(k - 1));
        at1(*owned[k - 1], items.at(static_cast<std::size_t>(k - 1))) = 1;
    }
    return r;
}

TEST_F(SpinRace, DeathRunsWholeToTheFinishAndTheCareersOutfitBeatsIt) {
    enterSpin(strongOutfit());
    quorvane::RaceBot bot(*app, quorvane::BotSkill::perfect, 1);
    float widest = 0, steepest = 0;
    // The bound is 90 seconds at 30 frames a second, so a race that never ends fails the assertion
    // below instead of hanging.
    for (int i = 0; i < 90 * 30 && race().progress() == quorvane::RaceProgress::racing; ++i) {
        frames(1);
        // Kept over the whole race, since a pivot could come apart and close again before the
        // finish.
        widest = std::max(widest, widestPivotGap());
        steepest = std::max(steepest, std::abs(spider().body().angleDegrees()));
    }
    ASSERT_EQ(race().progress(), quorvane::RaceProgress::finished);
    EXPECT_LT(spider().x(), 0.9f * kLine) << "Death kept its pace to the end";
    EXPECT_LT(widest, 8.0f);
    EXPECT_LT(steepest, 20.0f);
    frames(2);
    EXPECT_EQ(race().place(), 1);
}

}  // namespace
}  // namespace quorvane_test
