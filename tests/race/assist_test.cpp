/*
 * Checks the three driving assists: a wider tap window, slower opponents and a chair that misses
 * cannot stop. The first tests drive a bare TimingDrive, stepping the wheel a frame at a time and
 * tapping when a predicate accepts the angle. The later ones put the assists into a save record
 * with withAssists, enter a race with it, and read the outcome from the tap log, the opponents'
 * profiles, the drive or the player's body.
 */
#include "race_fixture.h"

#include "core/level_catalogue.h"
#include "race/spider.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane_test {
namespace {

using quorvane::AssistTiming;
using quorvane::DriveAssist;
using quorvane::SaveRecord;
using quorvane::TapRating;
using quorvane::TimingDrive;

// The angle is in degrees with the top at 360, and the rating goes by the distance either way: 350
// is 10 short, 364 is 4 past, and 30 is as far off as 330.
struct RatingCase {
    AssistTiming window;
    int angle;
    TapRating rating;
};

TEST(TapWindow, RatesByTheDistanceFromTheTop) {
    // The cases sit on the limits. Standard is perfect at 360, good up to 30 away and a miss at
    // 329; wide is perfect up to 10 away, good up to 45 and a miss at 314 or 46.
    const RatingCase cases[] = {
        {AssistTiming::standard, 360, TapRating::perfect}, {AssistTiming::standard, 350, TapRating::good},
        {AssistTiming::standard, 330, TapRating::good},    {AssistTiming::standard, 329, TapRating::miss},
        {AssistTiming::standard, 364, TapRating::good},    {AssistTiming::standard, 30, TapRating::good},
        {AssistTiming::wide, 350, TapRating::perfect},     {AssistTiming::wide, 10, TapRating::perfect},
        {AssistTiming::wide, 364, TapRating::perfect},     {AssistTiming::wide, 349, TapRating::good},
        {AssistTiming::wide, 315, TapRating::good},        {AssistTiming::wide, 45, TapRating::good},
        {AssistTiming::wide, 314, TapRating::miss},        {AssistTiming::wide, 46, TapRating::miss},
    };
    for (const RatingCase& c : cases) {
        EXPECT_EQ(TimingDrive::rate(c.angle, c.window), c.rating)
            << (c.window == AssistTiming::wide ? "wide " : "standard ") << c.angle;
    }
}

// Runs the wheel to the first frame of the open tap window that `wanted` accepts, and taps.
TimingDrive::Tap tapWhen(TimingDrive& drive, const std::function<bool(int angle)>& wanted) {
    // 200 frames is over five turns even at the slowest step, 10, which takes 36 frames a turn.
    for (int i = 0; i < 200; ++i) {
        // The result of tap() is dereferenced, so a turn that has had its tap is passed over
        // first. The angle is tested before the wheel moves, so the current frame can be the one
        // tapped.
        if (!drive.tappedThisTurn() && wanted(drive.wheelAngle())) return *drive.tap();
        drive.frame();
    }
    ADD_FAILURE() << "no frame for the wanted tap";
    return {};
}

// Each counted tap speeds the wheel up by one step; the wide window has a perfect frame at every
// step from the slowest to the fastest, the standard one only at the steps that divide 360.
TEST(TapWindow, WideWindowHasAPerfectFrameAtEveryStep) {
    for (const AssistTiming window : {AssistTiming::standard, AssistTiming::wide}) {
        TimingDrive drive(50, {window});
        // The first tap after the signal is the first push. It leaves the wheel at the slowest
        // step, where the loop below starts.
        drive.startSignal();
        drive.tap();
        std::vector<int> perfectSteps;
        for (int step = TimingDrive::kSlowestStep; step <= TimingDrive::kFastestStep; ++step) {
            // The tap of the round before was good or perfect and raised the step by one; a miss
            // would have put it back to the slowest and ends the test here.
            ASSERT_EQ(drive.wheelStep(), step);
            // The perfect frame if the turn has one, else its last frame, which is good.
            const auto tap = tapWhen(drive, [&](int angle) {
                // The lower bound of 180 keeps out the start of the turn, where the wide window
                // already rates 10 as perfect. The fallback begins at 351 and not 350 so that step
                // 10 goes on to 360. At step 14 the standard window passes over 350 and taps 364,
                // which is good.
                return angle > 180 && (TimingDrive::rate(angle, window) == TapRating::perfect || angle >= 351);
            });
            if (tap.rating == TapRating::perfect) perfectSteps.push_back(step);
        }
        if (window == AssistTiming::wide) {
            EXPECT_EQ(perfectSteps, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18}));
        } else {
            // The steps from 10 to 18 that divide 360. Step 11, for one, goes from 352 to 363 and
            // passes over the top.
            EXPECT_EQ(perfectSteps, (std::vector<int>{10, 12, 15, 18}));
        }
    }
}

struct FloorCase {
    const char* name;
    bool neverStops;
    int pushPower;  // after a good tap and then a miss: 4 - 4
};

TEST(DriveAssistFloor, AMissThatWouldStopTheChairLeavesPushPowerOne) {
    for (const FloorCase& c : {FloorCase{"rules", false, 0}, FloorCase{"no falls", true, 1}}) {
        TimingDrive drive(50, DriveAssist{AssistTiming::standard, c.neverStops});
        drive.startSignal();
        drive.tap();
        // At step 10 the first frame accepted is 330, just good, for a push power of 4. The tap
        // after it lands between 200 and 300, a miss, which takes the 4 away.
        tapWhen(drive, [](int angle) { return angle >= 330; });
        tapWhen(drive, [](int angle) { return angle > 200 && angle < 300; });
        EXPECT_EQ(drive.pushPower(), c.pushPower) << c.name;
        // Motor speed is push power times the 50 given to the constructor, so the chair either
        // stands at 0 or rolls on at 50.
        EXPECT_DOUBLE_EQ(drive.motorSpeed(), c.pushPower * 50.0) << c.name;
    }
}

// Pace is a percentage of the opponents' normal speed; 100 changes nothing.
SaveRecord withAssists(AssistTiming timing, int pace, bool noFalls) {
    SaveRecord r;
    r.assistTiming = timing;
    r.assistPace = pace;
    r.assistNoFalls = noFalls;
    return r;
}

struct RaceTapCase {
    const char* name;
    AssistTiming window;
    int speedUps;  // good taps before the one rated
    int angle;
    TapRating rating;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes of the case.
    friend void PrintTo(const RaceTapCase& c, std::ostream* out) { *out << c.name; }
};

class WideWindowRace : public RaceTest, public ::testing::WithParamInterface<RaceTapCase> {};

TEST_P(WideWindowRace, RatesTheTapOfTheRealRace) {
    const RaceTapCase& c = GetParam();
    enterRace(withAssists(c.window, 100, false));
    firstPush();
    for (int i = 0; i < c.speedUps; ++i) tapRated(TapRating::good);
    ASSERT_EQ(drive().wheelStep(), TimingDrive::kSlowestStep + c.speedUps);
    skipTurn();  // a fresh tap window, the step back at the slowest only after a miss
    tapAt(c.angle);
    // back() on an empty log is undefined, so the test stops here if the tap was not logged.
    ASSERT_FALSE(race().tapLog().entries().empty());
    const auto mark = race().tapLog().entries().back().mark;
    const auto expected = c.rating == TapRating::perfect ? quorvane::TapMark::perfect
                          : c.rating == TapRating::good  ? quorvane::TapMark::good
                                                         : quorvane::TapMark::miss;
    EXPECT_EQ(mark, expected);
}

// The wheel lands on each angle at its step: 350 is 35 frames of 10, and 324 is 18 frames of 18.
// 324 is 36 short of the top, inside the wide window's 45 but outside the standard 30.
INSTANTIATE_TEST_SUITE_P(
    Race, WideWindowRace,
    ::testing::Values(
        RaceTapCase{"SlowestStepTenShortIsPerfectWhenWide", AssistTiming::wide, 0, 350, TapRating::perfect},
        RaceTapCase{"SlowestStepTenShortIsGoodByTheRules", AssistTiming::standard, 0, 350, TapRating::good},
        RaceTapCase{"FastestStep36ShortIsGoodWhenWide", AssistTiming::wide, 8, 324, TapRating::good},
        RaceTapCase{"FastestStep36ShortMissesByTheRules", AssistTiming::standard, 8, 324, TapRating::miss}),
    [](const auto& test) { return std::string(test.param.name); });

// The scene and the level id must belong to the same race: the scene is entered, while the id
// picks the profiles to compare with.
struct PaceCase {
    const char* name;
    const char* scene;
    int levelId;
    int pace;
};

class OpponentsPace : public RaceTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(OpponentsPace, ScalesEveryProfileDeathsToo) {
    const PaceCase& c = GetParam();
    enterScene(withAssists(AssistTiming::standard, c.pace, false), c.scene, c.levelId);
    const auto& racers = race().opponents().racers();
    ASSERT_FALSE(racers.empty());
    std::vector<quorvane::SpeedProfile> rules;
    if (c.levelId == quorvane::kSpinRaceId) {
        rules.push_back(quorvane::kSpiderProfile);
    } else {
        const auto* level = quorvane::levelById(c.levelId);
        ASSERT_TRUE(level);
        rules = {level->Q1speed, level->Q2speed, level->Q3speed};
    }
    for (std::size_t q = 0; q < racers.size(); ++q) {
        for (std::size_t i = 0; i < 9; ++i) {
            // Whole-number arithmetic, multiplied before it is divided: 1300 at pace 90 is 117000
            // / 100 = 1170. at(q) throws if there are more racers than profiles.
            EXPECT_EQ(racers[q].profile[i], rules.at(q)[i] * c.pace / 100)
                << "opponent " << q + 1 << " entry " << i + 1;
        }
    }
    EXPECT_EQ(race().config().assisted, c.pace != 100);
}

INSTANTIATE_TEST_SUITE_P(Race, OpponentsPace,
                         ::testing::Values(PaceCase{"CareerAtTheRulesPace", "level1", 1, 100},
                                           PaceCase{"CareerAtNinety", "level1", 1, 90},
                                           PaceCase{"DeathAtEighty", "level1metspin", quorvane::kSpinRaceId, 80}),
                         [](const auto& test) { return std::string(test.param.name); });

// The literal numbers check the scaling without repeating its formula, and a pace of 100 must give
// the profile back unchanged.
TEST(OpponentsPace, DeathsFirstEntryAtEachPace) {
    EXPECT_EQ(quorvane::paced(quorvane::kSpiderProfile, 100), quorvane::kSpiderProfile);
    EXPECT_EQ(quorvane::paced(quorvane::kSpiderProfile, 90).front(), 1170);
    EXPECT_EQ(quorvane::paced(quorvane::kSpiderProfile, 80).back(), 1648);
}

// The rig that pitches a light rider onto his face (the fall test's): hard on, then stopped.
class NoFalls : public RaceTest {
protected:
    // Sets the motor directly, past the drive and its tap rules: about 5 s of speed, then a dead
    // stop.
    void pitchForward() {
        const auto& me = race().player();
        me.motor->setMotorSpeed(1500);
        frames(150);
        me.motor->setMotorSpeed(0);
    }
};

TEST_F(NoFalls, APitchForwardSetsTheRiderUpAndTheRaceGoesOn) {
    enterRace(withAssists(AssistTiming::standard, 100, true));
    pitchForward();
    float lowestHead = 0;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        // Screen y grows downward, so the largest y is the head's lowest point.
        lowestHead = std::max(lowestHead, race().player().head->position().y);
        ASSERT_EQ(race().progress(), quorvane::RaceProgress::racing) << "frame " << i;
    }
    EXPECT_TRUE(race().world().isRunning());
    EXPECT_FALSE(find("paper.png")->visible);
    EXPECT_LT(race().player().head->position().y, 260) << "he sits up again";
    // Without this the test would also pass if the rig had stayed upright throughout.
    EXPECT_GT(lowestHead, 200) << "the rig did pitch forward";
}

TEST_F(NoFalls, MissedTurnsNeverBrakeTheChairToAStandstill) {
    enterRace(withAssists(AssistTiming::standard, 100, true));
    firstPush();
    tapRated(TapRating::good);
    tapRated(TapRating::miss);
    EXPECT_EQ(drive().pushPower(), 1);
    // A missed turn takes 6 off, so from a push power of 1 even the first skip needs the floor.
    for (int turn = 0; turn < 4; ++turn) {
        skipTurn();
        EXPECT_GE(drive().pushPower(), 1);
        EXPECT_GT(motorSpeed(), 0);
    }
}

}  // namespace
}  // namespace quorvane_test
