/*
 * Checks how the time of a tap becomes a wheel angle and how a player's latency is measured and
 * kept. The race tests place a tap by the wheel's angle and the tap's age and read the result from
 * the tap log. The calibration tests work upwards, from the mean of given offsets to the offset
 * the wheel reports, and then to the scene, where taps lead to a latency in the record and the
 * store. The times rest on 30 frames a second.
 */
#include "race_fixture.h"

#include "race/calibration_scene.h"
#include "race/timing_calibration.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane_test {
namespace {

using quorvane::TapRating;

// A tap in the first rated turn, at the slowest step (10 degrees a frame): made while the wheel
// stands `framesAfterTop` frames past the top (negative: before it), `ageMs` before the frame's
// start, by a player whose latency is `latencyMs`.
struct JudgedCase {
    const char* name;
    int latencyMs;
    int framesAfterTop;
    double ageMs;
    TapRating rating;
    int judgedAngle;
    friend void PrintTo(const JudgedCase& c, std::ostream* out) { *out << c.name; }
};

class TapJudging : public RaceTest, public ::testing::WithParamInterface<JudgedCase> {};

TEST_P(TapJudging, RatesTheAngleAtTheTapsTimeLessTheLatency) {
    const JudgedCase& c = GetParam();
    quorvane::SaveRecord r;
    r.latencyMs = c.latencyMs;
    enterRace(r);
    firstPush();
    // The wheel reads 360 at the top and one step after it 10, so 1 frame after gives 10, 0 gives
    // 360 and -2 gives 340.
    const int target = c.framesAfterTop > 0 ? 10 * c.framesAfterTop : 360 + 10 * c.framesAfterTop;
    for (int i = 0; i < 80 && (drive().tappedThisTurn() || drive().wheelAngle() != target); ++i) frames(1);
    ASSERT_EQ(drive().wheelAngle(), target);
    app->injectTouch(platform::TouchPhase::began, 300, 160, 0, c.ageMs);
    frames(1);
    up(300, 160);
    const auto& taps = race().tapLog().entries();
    ASSERT_FALSE(taps.empty());
    // Mark and rating are two enums compared by number, so perfect, good and miss must have equal
    // values in both.
    EXPECT_EQ(static_cast<int>(taps.back().mark), static_cast<int>(c.rating));
    EXPECT_EQ(taps.back().angle, c.judgedAngle);
}

// In these cases age plus latency, divided by 33.3 ms and rounded down, is the number of frames
// the wheel is taken back. 34 ms gives 1, from 10 to 360; 150 ms gives 4, from 360 to 320; 150 +
// 33 ms gives 5, from 10 to 320. A latency of -40 ms gives -2, which takes the wheel forward from
// 340 to 360.
INSTANTIATE_TEST_SUITE_P(
    Race, TapJudging,
    ::testing::Values(JudgedCase{"OnTheTopAtTheFrameStart", 0, 0, 0, TapRating::perfect, 360},
                      JudgedCase{"AFrameLateWithinTheFrame", 0, 1, 20, TapRating::good, 10},
                      JudgedCase{"AFrameLateButMadeAFrameAgo", 0, 1, 34, TapRating::perfect, 360},
                      JudgedCase{"TwoFramesLateWithALatencyOf67", 67, 2, 0, TapRating::perfect, 360},
                      JudgedCase{"TwoFramesEarlyWithALatencyOfMinus40", -40, -2, 0, TapRating::perfect, 360},
                      JudgedCase{"TheMostLatencyTurnsATapOnTheTopToAMiss", 150, 0, 0, TapRating::miss, 320},
                      JudgedCase{"TheMostLatencyAndAFramesAge", 150, 1, 33, TapRating::miss, 320}),
    [](const auto& test) { return std::string(test.param.name); });

// Aimed at the middle of the top's frame with an error of SD 18 ms, about two taps in three
// land in it where the wheel's step meets the top (10, 12, 15 and 18 degrees a frame): over a
// race some 40 % are perfect. Aimed a frame off, hardly any would be.
TEST_F(RaceTest, AnExpertsTapsLandMostlyOnTheTop) {
    enterRace();
    quorvane::RaceBot bot(*app, quorvane::BotSkill::expert, 3);
    for (int i = 0; i < 25 * 30; ++i) frames(1);
    int perfect = 0, rated = 0;
    for (const auto& tap : race().tapLog().entries()) {
        if (tap.mark == quorvane::TapMark::missedTurn) continue;
        ++rated;
        perfect += tap.mark == quorvane::TapMark::perfect ? 1 : 0;
    }
    ASSERT_GT(rated, 20);
    // The bound lies well under the expected 40 %, to leave room for chance. The division is
    // whole: of 30 rated taps more than 7 must be perfect.
    EXPECT_GT(perfect, rated / 4);
}

struct LatencyCase {
    const char* name;
    std::vector<double> offsetsMs;
    std::optional<int> latencyMs;
    friend void PrintTo(const LatencyCase& c, std::ostream* out) { *out << c.name; }
};

class CalibrationLatency : public ::testing::TestWithParam<LatencyCase> {};

TEST_P(CalibrationLatency, IsTheMeanOffsetOfTheTapsThatKeptTime) {
    EXPECT_EQ(quorvane::latencyOfTaps(GetParam().offsetsMs), GetParam().latencyMs);
}

// OnTime has a mean of 2 / 8 = 0.25 and gives 0, the last case has 1.5 and gives 2. With its two
// outliers left in, OutliersLeftOut would come to 346 / 8, about 43, instead of 66. Six taps that
// kept time are enough and four are not; the answer is then nullopt, which differs from a measured
// latency of 0. A mean of 200 is held to 150.
INSTANTIATE_TEST_SUITE_P(
    Race, CalibrationLatency,
    ::testing::Values(LatencyCase{"OnTime", {-12, 8, 3, -5, 10, -4, 0, 2}, 0},
                      LatencyCase{"SixtySixLate", {60, 70, 66, 58, 74, 66, 63, 71}, 66},
                      LatencyCase{"Early", {-40, -35, -45, -38, -42, -40, -39, -41}, -40},
                      LatencyCase{"FourTapsAreTooFew", {66, 66, 66, 66}, std::nullopt},
                      LatencyCase{"NoTapsAtAll", {}, std::nullopt},
                      LatencyCase{"OutliersLeftOut", {66, 66, 66, 66, 66, 66, 400, -450}, 66},
                      LatencyCase{"TooManyOutliers", {0, 0, 0, 0, 300, -300, 400, -450}, std::nullopt},
                      LatencyCase{"BeyondTheMostIsTheMost", {200, 210, 190, 200, 205, 195, 200, 200}, 150},
                      LatencyCase{"HalfAMillisecondRoundsAway", {1, 2, 1, 2, 1, 2, 1, 2}, 2}),
    [](const auto& test) { return std::string(test.param.name); });

struct OffsetCase {
    const char* name;
    int frames;
    double ageMs;
    double offsetMs;
    friend void PrintTo(const OffsetCase& c, std::ostream* out) { *out << c.name; }
};

class CalibrationOffset : public ::testing::TestWithParam<OffsetCase> {};

// From the middle of the frame that stands at the top, as the race rates: a turn is 30 frames.
TEST_P(CalibrationOffset, CountsFromTheMiddleOfTheTopsFrame) {
    quorvane::CalibrationWheel wheel;
    for (int i = 0; i < GetParam().frames; ++i) wheel.frame();
    EXPECT_NEAR(wheel.offsetMs(GetParam().ageMs), GetParam().offsetMs, 1e-9);
}

constexpr double kFrame = 1000.0 / 30;

// A tap n frames past the top with age a is n * 33.3 + 16.7 - a ms off, so age 0 in the top's own
// frame already counts as 16.7 ms late. After 32 frames n is 2, after 29 it is -1. Half a turn is
// equally far both ways and is taken as early. The wheel starts at the top, so no frames at all
// also give n = 0.
INSTANTIATE_TEST_SUITE_P(Race, CalibrationOffset,
                         ::testing::Values(OffsetCase{"MiddleOfTheTopFrame", 30, kFrame / 2, 0},
                                           OffsetCase{"AtTheTopFramesEnd", 30, 0, kFrame / 2},
                                           OffsetCase{"TwoFramesLate", 32, kFrame / 2, 2 * kFrame},
                                           OffsetCase{"AFrameEarly", 29, kFrame / 2, -kFrame},
                                           OffsetCase{"HalfATurnOnCountsAsEarly", 45, kFrame / 2, -15 * kFrame},
                                           OffsetCase{"BeforeTheFirstFrame", 0, kFrame / 2, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

class Calibration : public RaceTest {
protected:
    void enterCalibration(int latencyMs) {
        quorvane::SaveRecord r;
        r.latencyMs = latencyMs;
        enterScene(r, "calibration");
    }
    nlohmann::json storedRecord() { return platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table; }
    const quorvane::CalibrationWheel& wheel() { return dynamic_cast<quorvane::CalibrationScene&>(*current()).wheel(); }
    // A tap `framesLate` frames after the wheel reached the top, at that frame's start.
    void tapAfterTop(int framesLate, bool byKey) {
        // Takes the wheel off the top, where it stands at the start, so that the tap waits for a
        // full turn to come round.
        frames(1);
        while (wheel().angle() != 0) frames(1);
        frames(framesLate);
        if (byKey) {
            app->injectKey("Space", platform::KeyPhase::down);
            app->injectKey("Space", platform::KeyPhase::up);
        } else {
            tap(240, 200);
        }
    }
};

TEST_F(Calibration, EightTapsTwoFramesLateSaveTheirLatency) {
    enterCalibration(0);
    for (int i = 0; i < quorvane::kCalibrationTaps; ++i) tapAfterTop(2, i % 2 == 1);
    // Two frames and half of the top's frame are 2.5 * 33.3 = 83.3 ms, which rounds to 83. Touches
    // and key presses alternate, so both have to be timed alike.
    EXPECT_EQ(record().latencyMs, 83);
    EXPECT_EQ(storedRecord()["latencyMs"], 83);
    EXPECT_EQ(find<platform::Text>("calibration.result")->text(), "Saved: taps 83 ms late");
    EXPECT_TRUE(find("calibration.again")->visible);
    key("back");
    frames(2);
    EXPECT_EQ(app->scenes().currentName(), "opties");
    EXPECT_EQ(find<platform::Text>("opties.latency")->text(), "83 ms late");
}

TEST_F(Calibration, BackBeforeTheEndChangesNothing) {
    enterCalibration(-20);
    // Three taps are too few for a result. The old value is not 0, so a reset would show as
    // clearly as a save of the new taps.
    for (int i = 0; i < 3; ++i) tapAfterTop(2, false);
    key("back");
    frames(2);
    EXPECT_EQ(app->scenes().currentName(), "opties");
    EXPECT_EQ(record().latencyMs, -20);
    EXPECT_EQ(storedRecord()["latencyMs"], -20);
}

}  // namespace
}  // namespace quorvane_test
