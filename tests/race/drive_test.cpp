/*
 * Checks how taps turn into push power and motor speed, when a boost starts and stops counting,
 * what makes a fall, and what the race does after one. The tap cases run in a race: the first
 * push, then a list of actions, then a look at the drive's state. The start, boost and fall tests
 * press points on the screen or set the motor directly, and read the race and its display objects.
 * FallRule calls the fall check by itself, with no race.
 */
#include "race_fixture.h"

#include "core/level_catalogue.h"
#include "race/fall_check.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane_test {
namespace {

using quorvane::TapRating;

// skip lets a turn go by without a tap; again presses at once, in a turn that has had its tap.
enum class Do { perfect, good, miss, skip, again };

struct TapCase {
    const char* name;
    std::vector<Do> taps;  // after the first push
    int pushPower;
    double bonus;
    int step;
    float motor;  // standard outfit: S = 50
    friend void PrintTo(const TapCase& c, std::ostream* out) { *out << c.name; }
};

class TapSequence : public RaceTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapSequence, SetsPushPowerWheelStepAndMotor) {
    enterRace();
    firstPush();
    for (Do d : GetParam().taps) {
        switch (d) {
            case Do::perfect:
                tapRated(TapRating::perfect);
                break;
            case Do::good:
                tapRated(TapRating::good);
                break;
            case Do::miss:
                tapRated(TapRating::miss);
                break;
            case Do::skip:
                skipTurn();
                break;
            case Do::again:
                pushDriveZone();
                break;
        }
    }
    EXPECT_EQ(drive().pushPower(), GetParam().pushPower);
    EXPECT_NEAR(drive().perfectBonus(), GetParam().bonus, 1e-9);
    EXPECT_EQ(drive().wheelStep(), GetParam().step);
    EXPECT_FLOAT_EQ(motorSpeed(), GetParam().motor);
}

// Motor speed is 50 times the sum of push power and bonus, so a perfect tap gives 6.2 * 50 = 310;
// the first push is the exception, with 450 at push power 0. Two good taps make 8, a skipped turn
// takes 6 and a miss 4: that is -2, which becomes 1, while 4 - 4 stays at 0. Good taps stop at 13.
// A miss puts the wheel back to step 10, a skipped turn does not.
INSTANTIATE_TEST_SUITE_P(
    Race, TapSequence,
    ::testing::Values(TapCase{"FirstPushDrivesAtNineTimesS", {}, 0, 0, 10, 450},
                      TapCase{"GoodTapAfterTheFirstPushIsSlower", {Do::good}, 4, 0, 11, 200},
                      TapCase{"FourGoodTapsAreCutTo13", {Do::good, Do::good, Do::good, Do::good}, 13, 0, 14, 650},
                      TapCase{"EightGoodTapsReachTheFastestStep", std::vector<Do>(8, Do::good), 13, 0, 18, 650},
                      TapCase{"PerfectAddsSixAndABonus", {Do::perfect}, 6, 0.2, 11, 310},
                      TapCase{"MissFromFourBrakesToZero", {Do::good, Do::miss}, 0, 0, 10, 0},
                      TapCase{"MissBelowZeroGivesOne", {Do::good, Do::good, Do::skip, Do::miss}, 1, 0, 10, 50},
                      TapCase{"MissClearsTheBonus", {Do::perfect, Do::miss}, 2, 0, 10, 100},
                      TapCase{"MissedTurnTakesSix", {Do::good, Do::good, Do::good, Do::good, Do::skip}, 7, 0, 14, 350},
                      TapCase{"SecondTapInATurnIsIgnored", {Do::good, Do::again}, 4, 0, 11, 200}),
    [](const auto& test) { return std::string(test.param.name); });

struct ScreenSpan {
    float top, bottom;
};
// Maps two opposite corners to the screen; min and max keep top above bottom if the object is
// flipped.
ScreenSpan spanOf(const platform::DisplayObject& object) {
    const platform::Affine t = object.contentTransform();
    const float a = t.apply({0, 0}).y, b = t.apply({object.width(), object.height()}).y;
    return {std::min(a, b), std::max(a, b)};
}

// The start card says what the level's starter does (the Wild West's fires his pistol, the one
// level whose start is a shot), and stands clear of the wheel's pointer.
TEST_F(RaceTest, StartCardTellsTheStartersSignalAndLeavesTheWheelInSight) {
    for (int id : quorvane::levelWriteOrder()) {
        const quorvane::LevelRecord* level = quorvane::levelById(id);
        // Compares two conditions, so it fails for a shot without its card as well as for the card
        // without a shot.
        EXPECT_EQ(std::string(quorvane::startCardFor(level->startbody)) == "uitlegschot.png",
                  level->startSound == "schot.mp3")
            << id;
    }
    enterRace();
    untilStartSignal();
    const auto card = find("startcard");
    ASSERT_TRUE(card && card->isShown());
    EXPECT_EQ(card->alpha, 1);
    // y grows downward, so the card has to end above the top of the wheel part.
    EXPECT_LE(spanOf(*card).bottom, spanOf(*find("wiel2")).top);
}

TEST_F(RaceTest, TapBeforeTheStartSignalDoesNothing) {
    enterRace();
    // Two seconds in, the signal has yet to come. The same press is made again after it, to show
    // that the timing is what made the difference.
    frames(60);
    pushDriveZone();
    EXPECT_EQ(drive().state(), quorvane::DriveState::waiting);
    EXPECT_EQ(motorSpeed(), 0);
    untilStartSignal();
    pushDriveZone();
    EXPECT_EQ(drive().state(), quorvane::DriveState::driving);
}

// Crossword Puzzle: 150 more for 5 s, twice a race.
TEST_F(RaceTest, BoostJoinsAtTheNextCountedTapAndStaysUntilTheOneAfterItEnds) {
    enterRace(withSlotBoost(12));
    firstPush();
    // Presses the boost's own button. The motor keeps the 450 of the first push until a counted
    // tap works out a new speed.
    tap(25, 40);
    ASSERT_TRUE(race().boost().running());
    EXPECT_FLOAT_EQ(motorSpeed(), 450);
    EXPECT_EQ(find<platform::Text>("boostsleft")->text(), "1");
    EXPECT_TRUE(race().colourCycling());

    tapRated(TapRating::good);
    EXPECT_FLOAT_EQ(motorSpeed(), 4 * 50 + 150);
    while (race().boost().running()) {
        // Taps once a turn at 330 or later, because each missed turn would take 6 off the push
        // power while the boost runs out.
        if (!drive().tappedThisTurn() && drive().wheelAngle() >= 330) pushDriveZone();
        frames(1);
    }
    // The boost has ended, but its 150 stays in the motor speed until the tap below sets it anew.
    // The colours and the bar do not wait for that tap.
    EXPECT_FLOAT_EQ(motorSpeed(), static_cast<float>(drive().pushPower() * 50 + 150));
    EXPECT_FALSE(race().colourCycling());
    EXPECT_EQ(race().player().rearWheelImage->fill, platform::kWhite);
    EXPECT_FALSE(find("boostbar")->visible);

    tapRated(TapRating::good);
    EXPECT_FLOAT_EQ(motorSpeed(), static_cast<float>(drive().pushPower() * 50));
}

TEST_F(RaceTest, BoostCountRunsOutAndACountOfZeroNeverFires) {
    enterRace();  // the walking stick: one a race
    tap(25, 40);
    EXPECT_TRUE(race().boost().running());
    frames(90);
    tap(25, 40);
    EXPECT_FALSE(race().boost().running());
    EXPECT_EQ(find<platform::Text>("boostsleft")->text(), "0");
    // Starts a second game within the test, so the boost spent above has no part in the next
    // check.
    TearDown();
    SetUp();
    enterRace(withSlotBoost(6));  // extra balls: no race boost
    EXPECT_FALSE(find("boostsleft")->visible);
    tap(25, 40);
    EXPECT_FALSE(race().boost().running());
}

struct FallCase {
    const char* name;
    platform::Vec2 head;
    float rearX;
    bool falls;
    friend void PrintTo(const FallCase& c, std::ostream* out) { *out << c.name; }
};

class FallRule : public ::testing::TestWithParam<FallCase> {};

TEST_P(FallRule, FiresOnlyForAHeadLowAndAheadBeforeTheFinish) {
    // The finish is given as a positive distance while the race runs towards negative x, so 18750
    // puts the line at -18750.
    EXPECT_EQ(quorvane::hasFallen(GetParam().head, GetParam().rearX, 18750), GetParam().falls);
}

// Ahead means a smaller x than the rear axle. A head at 261 falls and one at 260 does not; a low
// head behind the axle is no fall, nor is one ahead of it once the axle has reached the line.
INSTANTIATE_TEST_SUITE_P(Race, FallRule,
                         ::testing::Values(FallCase{"LowAndAhead", {200, 261}, 250, true},
                                           FallCase{"AtTheLimitHeight", {200, 260}, 250, false},
                                           FallCase{"LowButBehind", {260, 280}, 250, false},
                                           FallCase{"PastTheFinish", {-18800, 280}, -18750, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// A light rider stopped hard from a speed the standard outfit never reaches pitches onto his face.
TEST_F(RaceTest, FallFreezesTheRaceAndTheArrowLeadsToLevelSelect) {
    enterRace();
    const auto& me = race().player();
    me.motor->setMotorSpeed(1500);
    frames(150);
    me.motor->setMotorSpeed(0);
    // Ends at the frame of the fall; if none comes within 90 frames, the ASSERT below stops the
    // test.
    for (int i = 0; i < 90 && race().progress() == quorvane::RaceProgress::racing; ++i) frames(1);
    ASSERT_EQ(race().progress(), quorvane::RaceProgress::fallen);
    EXPECT_FALSE(race().world().isRunning());
    // Kept to compare after ten more frames, which shows that the opponents stand still too.
    const float opponentX = opponentRig(0).rearX();
    frames(10);
    EXPECT_EQ(opponentRig(0).rearX(), opponentX);
    EXPECT_TRUE(find("paper.png")->visible);
    const std::string sentence = find<platform::Text>("losetext")->text();
    // Either sentence may come up, so both are accepted.
    EXPECT_TRUE(sentence == quorvane::kFallSentences[0] || sentence == quorvane::kFallSentences[1]) << sentence;
    EXPECT_FALSE(find("drivezone")->visible);
    EXPECT_FALSE(find("place")->visible);
    // Read before leaving, so that money paid on the way out would show.
    const auto money = record().money;
    key("back");
    frames(1);
    EXPECT_EQ(app->scenes().currentName(), "level1") << "back does nothing after a fall";
    tap(325, 225);
    frames(20);
    EXPECT_EQ(app->scenes().currentName(), "levelselect");
    EXPECT_EQ(record().money, money);
}

}  // namespace
}  // namespace quorvane_test
