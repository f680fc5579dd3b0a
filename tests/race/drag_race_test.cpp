/*
 * Checks the drag race, a solo run against a stored time, from the entry screen to what is shown,
 * paid and saved. Tests of a finished run enter with a chosen save record, wait for the start
 * signal, pause the physics world and put the player past the four split points and the line by
 * hand, so that the time depends on frames alone. They compare the texts and colours with the
 * record in memory and, in places, with the settings file on disk. The tests without a race check
 * the time conversions and the prize formula behind those texts.
 */
#include "race_fixture.h"

#include "race/race_config.h"
#include "race/race_themes.h"
#include "race/time_trial_rules.h"

#include <cmath>
#include <map>

namespace quorvane_test {
namespace {

using quorvane::SaveRecord;

// The race runs towards negative x, with a split point every 5000 from -5000 to -20000 and the
// finish a fifth step on.
constexpr float kLine = -25000;

// All times are in seconds, the splits in the order of the four points.
SaveRecord withRecord(double highScore, std::vector<double> splits) {
    SaveRecord r;
    r.highScore = highScore;
    r.splitTimes = std::move(splits);
    return r;
}

class DragRace : public RaceTest {
protected:
    void enterDrag(const SaveRecord& r = {}) { enterScene(r, "dragrace"); }
    // The world held still from the start signal; the player is moved past each split point and
    // then the line, `framesEach` frames apart.
    void raceThrough(int framesEach) {
        untilStartSignal();
        // The race clock goes on while the world is paused, and the player stays where he is put.
        race().world().pause();
        for (int point = 1; point <= 5; ++point) {
            frames(framesEach);
            // One unit past the point: point 1 gives -5001. The frame after it lets the race
            // notice, so a point takes framesEach + 1 frames and raceThrough(91) takes 460, about
            // 15 s.
            putPlayerAt(kLine * static_cast<float>(point) / 5 - 1);
            frames(1);
            // Point 5 is the line and has no split, so a run adds four entries.
            if (point < 5) splitShown.push_back(find("splitdifference")->visible);
        }
    }
    std::string text(const std::string& name) { return find<platform::Text>(name)->text(); }

    std::vector<bool> splitShown;
};

TEST_F(DragRace, TheFirstEverSetsTheRecord) {
    enterDrag();
    EXPECT_FALSE(find("place")->visible);
    EXPECT_EQ(text("prizecounter"), "25000");
    raceThrough(91);
    EXPECT_EQ(splitShown, std::vector<bool>(4, false)) << "no record, no split differences";
    EXPECT_EQ(race().progress(), quorvane::RaceProgress::finished);
    EXPECT_TRUE(find("paper.png")->visible) << "the sheet comes in the finishing frame";
    EXPECT_EQ(text("levelscore"), "New Record!");
    EXPECT_FALSE(find("difference")->visible);
    EXPECT_TRUE(find("wintext")->visible);
    EXPECT_FALSE(find("losetext")->visible);
    EXPECT_EQ(text("wintext"), "Great, now try to improve this record!");
    EXPECT_FALSE(find("prizecounter")->visible);
    EXPECT_FALSE(find("racetime")->visible);

    // The texts and the file hold whole milliseconds, so the raw clock value goes through wholeMs
    // before it is compared.
    const long long ms = quorvane::wholeMs(race().raceTimeMs());
    // Read back from disk, which shows that the finish saved the record and did not just change it
    // in memory.
    const auto stored = platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table;
    EXPECT_DOUBLE_EQ(stored["highScore"].get<double>(), static_cast<double>(ms) / 1000);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto split = quorvane::wholeMs(race().splitTimesMs().at(i));
        EXPECT_DOUBLE_EQ(stored["tussenTijden"][i].get<double>(), static_cast<double>(split) / 1000);
    }
    EXPECT_EQ(text("time"), "Time: " + quorvane::secondsText(ms));
    EXPECT_EQ(text("caption"), "Time: " + quorvane::secondsText(ms) + " seconds");
    EXPECT_EQ(text("reward"), "Reward:  + " + std::to_string(quorvane::dragPrize(race().raceTimeMs())));
    EXPECT_EQ(text("balls"), "Balls:  2");
    EXPECT_EQ(record().bingoBalls, 2);
    EXPECT_EQ(record().money, 5000 + quorvane::dragPrize(race().raceTimeMs()));
}

struct AssistedCase {
    const char* name;
    SaveRecord record;
    bool assisted;
    friend void PrintTo(const AssistedCase& c, std::ostream* out) { *out << c.name; }
};

// Takes a plain function pointer, to which the captureless lambdas below convert. The 40 s record
// loses to a run of about 15 s, and the flag starts as true so that an expected false shows it was
// rewritten.
SaveRecord assisting(void (*on)(SaveRecord&)) {
    SaveRecord r = withRecord(40, {8, 16, 24, 32});
    r.highScoreAssisted = true;  // the record beaten was set with an assist
    on(r);
    return r;
}

class AssistedRecord : public DragRace, public ::testing::WithParamInterface<AssistedCase> {};

// The drag race has no opponents: a slower pace alone changes nothing in it.
TEST_P(AssistedRecord, IsMarkedWhenAnAssistChangedTheRun) {
    enterDrag(GetParam().record);
    raceThrough(91);
    ASSERT_EQ(text("levelscore"), "New Record!");
    EXPECT_EQ(record().highScoreAssisted, GetParam().assisted);
    const auto stored = platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table;
    EXPECT_EQ(stored["highScoreAssisted"], GetParam().assisted);
}

INSTANTIATE_TEST_SUITE_P(
    Race, AssistedRecord,
    ::testing::Values(AssistedCase{"NoAssist", assisting([](SaveRecord&) {}), false},
                      AssistedCase{"WideWindow",
                                   assisting([](SaveRecord& r) { r.assistTiming = quorvane::AssistTiming::wide; }),
                                   true},
                      AssistedCase{"NoFalls", assisting([](SaveRecord& r) { r.assistNoFalls = true; }), true},
                      AssistedCase{"SlowerOpponentsOnly", assisting([](SaveRecord& r) { r.assistPace = 80; }), false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(DragRace, ASlowerRunLeavesTheRecordAndShowsEachSplitForTwoSeconds) {
    // Chosen to give both colours in one run: the first split comes at about 3 s, behind 1.0, and
    // the second at about 5 s, ahead of 100. The finish is later still, so it misses the record of
    // 3.0.
    const std::vector<double> splits{1.0, 100, 100, 100};
    enterDrag(withRecord(3.0, splits));
    untilStartSignal();
    race().world().pause();
    frames(91);  // 3 s: behind the record at the first split, ahead of it at the second
    putPlayerAt(-5001);
    frames(1);
    EXPECT_TRUE(find("splitdifference")->visible);
    EXPECT_EQ(find("splitdifference")->fill, (platform::Color{1, 0, 0, 1}));
    const auto firstSplit = quorvane::wholeMs(race().splitTimesMs().at(0));
    // 1000 is the stored first split in milliseconds. Being behind is shown here by colour with no
    // plus, unlike the final difference below.
    EXPECT_EQ(text("splitdifference"), quorvane::secondsText(firstSplit - 1000));
    ms(1900);
    EXPECT_TRUE(find("splitdifference")->visible);
    // The two waits end 1.9 s and 2.1 s after the split, just either side of the two seconds.
    ms(200);
    EXPECT_FALSE(find("splitdifference")->visible);
    for (float x : {-10001.0f, -15001.0f, -20001.0f, kLine - 1}) {
        putPlayerAt(x);
        frames(1);
        if (x == -10001.0f) {
            EXPECT_EQ(find("splitdifference")->fill, (platform::Color{0, 1, 0, 1}));
        }
    }

    EXPECT_EQ(text("levelscore"), "Try Again!");
    EXPECT_EQ(find("difference")->fill, (platform::Color{1, 0, 0, 1}));
    // This name hides the fixture's ms() from here on, so waits made with it have to come earlier.
    const auto ms = quorvane::wholeMs(race().raceTimeMs());
    EXPECT_EQ(text("difference"), "+ " + quorvane::secondsText(ms - 3000));
    EXPECT_TRUE(find("losetext")->visible);
    EXPECT_FALSE(find("wintext")->visible);
    EXPECT_EQ(record().highScore, 3.0);
    EXPECT_EQ(record().splitTimes, splits);
}

TEST_F(DragRace, ATimeEqualToTheRecordIsNoRecord) {
    enterDrag();
    raceThrough(91);  // a whole number of frames apart, so the second run takes the same time
    const double first = record().highScore;
    goTo("menu");
    goTo("dragrace");
    raceThrough(91);
    EXPECT_EQ(text("levelscore"), "Try Again!");
    // A tie is shown without a sign and in green, yet it counts as lost: a new record takes a
    // smaller time.
    EXPECT_EQ(text("difference"), "0");
    EXPECT_EQ(find("difference")->fill, (platform::Color{0, 1, 0, 1}));
    EXPECT_TRUE(find("losetext")->visible);
    EXPECT_FALSE(find("wintext")->visible);
    EXPECT_EQ(record().highScore, first);
}

// A stored record no run could beat, or one every run beats at once: each reads as no record,
// and a run sets it.
TEST_F(DragRace, ARecordTimeNoRunCanReachIsNoRecord) {
    // 9.3e15 s is 9.3e18 ms, past the largest signed 64-bit integer of about 9.22e18, so the range
    // has to be checked before the conversion. 10000.5 is just over the limit of 10000 s.
    for (const double stored : {1e16, -1e16, 9.3e15, 0.0, -2.0, 10000.5}) {
        SCOPED_TRACE(stored);
        // Rebuilds the game by hand for each value. The test object itself stays, so splitShown
        // has to be cleared as well.
        TearDown();
        SetUp();
        splitShown.clear();
        enterDrag(withRecord(stored, {9.3e15, -9.3e15, 1e300, -1}));
        raceThrough(91);
        EXPECT_EQ(splitShown, std::vector<bool>(4, false));
        EXPECT_EQ(text("levelscore"), "New Record!");
        EXPECT_EQ(record().highScore, static_cast<double>(quorvane::wholeMs(race().raceTimeMs())) / 1000);
    }
}

TEST(RecordTime, AStoredTimeBecomesMillisecondsOnlyWithinARunsReach) {
    // Having no record is kept as a time, 10000 s, so a run can be compared with it as with a real
    // one.
    const long long none = quorvane::recordMsOf(quorvane::kNoRecordSeconds);
    EXPECT_EQ(none, 10000000);
    EXPECT_EQ(quorvane::recordMsOf(42.125), 42125);
    // NaN makes ordered comparisons false, so a check that looks just for values outside the range
    // would let it through.
    for (const double unreachable : {1e16, -1e16, 0.0, -0.001, 10000.001, std::nan("")}) {
        EXPECT_EQ(quorvane::recordMsOf(unreachable), none) << unreachable;
    }
    // A split is held to the ends of the range instead: too large gives the no-record time,
    // negative gives 0.
    EXPECT_EQ(quorvane::splitMsOf(9.3e15), none);
    EXPECT_EQ(quorvane::splitMsOf(-9.3e15), 0);
    EXPECT_EQ(quorvane::splitMsOf(7.25), 7250);
}

struct FactorCase {
    const char* name;
    int slotBoost;
    int moneyFactor;
    int balls;
};

class DragFactors : public DragRace, public ::testing::WithParamInterface<FactorCase> {};

TEST_P(DragFactors, ScaleTheCountdownAndTheBalls) {
    enterDrag(withSlotBoost(GetParam().slotBoost));
    raceThrough(91);
    const long long pay = static_cast<long long>(GetParam().moneyFactor) * quorvane::dragPrize(race().raceTimeMs());
    EXPECT_EQ(text("reward"), "Reward:  + " + std::to_string(pay));
    EXPECT_EQ(record().money, 5000 + pay);
    EXPECT_EQ(record().bingoBalls, GetParam().balls);
}

// The first boost doubles the prize and leaves the 2 balls of a plain run; the second pays the
// plain prize and doubles the balls.
INSTANTIATE_TEST_SUITE_P(Race, DragFactors,
                         ::testing::Values(FactorCase{"PocketMoney", 10, 2, 2}, FactorCase{"ExtraBalls", 6, 1, 4}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(DragPrize, CountsDownFromTheSignal) {
    struct Case {
        double ms;
        int prize;
    };
    // The prize drops by half a unit a millisecond, rounded down, to no less than 500. 1.5 ms
    // gives 25000 - 0.75, so 24999; 48999 ms gives 500.5, so 500.
    for (const Case& c : {Case{0, 25000}, Case{1.5, 24999}, Case{30000, 10000}, Case{48999, 500}, Case{49000, 500},
                          Case{120000, 500}}) {
        EXPECT_EQ(quorvane::dragPrize(c.ms), c.prize) << c.ms;
    }
}

TEST(SecondsText, UpToThreeDecimals) {
    // Trailing zeros are dropped but inner ones stay, as in 1.05. -5 checks the sign, which
    // whole-number division would lose, since -5 / 1000 is 0.
    for (const auto& [ms, text] : std::map<long long, std::string>{{0, "0"},
                                                                   {30000, "30"},
                                                                   {30500, "30.5"},
                                                                   {1234, "1.234"},
                                                                   {1050, "1.05"},
                                                                   {-1234, "-1.234"},
                                                                   {-5, "-0.005"}}) {
        EXPECT_EQ(quorvane::secondsText(ms), text);
    }
}

TEST_F(DragRace, TheClockRunsFromTheSignalNotTheFirstPush) {
    enterDrag();
    untilStartSignal();
    // Two seconds pass without a push; a clock started by the push would show about one frame.
    ms(2000);
    pushDriveZone();
    frames(1);
    EXPECT_GE(race().raceTimeMs(), 2000);
    const auto shown = std::stod(text("racetime"));
    EXPECT_GE(shown, 2.0);
    EXPECT_EQ(text("prizecounter"), std::to_string(quorvane::dragPrize(race().raceTimeMs())));
}

TEST_F(DragRace, AFallPaysNothingAndLeadsToTheMenu) {
    SaveRecord r;
    r.bingoBalls = 7;
    enterDrag(r);
    untilStartSignal();
    race().world().pause();
    const auto& me = race().player();
    // Forward is smaller x and y grows downward, so the head is 60 ahead of the rear axle and 30
    // below the fall limit of 260. The paused world keeps it there until the race checks.
    me.head->setTransform({me.rearX() - 60, 290}, 0);
    frames(1);
    ASSERT_EQ(race().progress(), quorvane::RaceProgress::fallen);
    EXPECT_FALSE(find("prizecounter")->visible);
    EXPECT_FALSE(find("racetime")->visible);
    EXPECT_EQ(record().money, 5000);
    EXPECT_EQ(record().bingoBalls, 7);
    tap(325, 225);
    frames(20);
    EXPECT_EQ(app->scenes().currentName(), "menu");
}

TEST_F(DragRace, ThemeComesFromTheOpenAreasAndSevenAndEightBothGiveDeaths) {
    SaveRecord r;
    enterDrag(r);
    // Draws configurations without starting a race and counts the theme each one matches by near
    // scenery and background together.
    const auto drawThemes = [&](int levels, int draws) {
        record().levels = levels;
        std::map<int, int> count;
        for (int i = 0; i < draws; ++i) {
            const auto config = quorvane::dragConfig(*game);
            for (int t = 1; t <= quorvane::kThemes; ++t) {
                if (config.scenery.near == quorvane::theme(t).near &&
                    config.scenery.background == quorvane::theme(t).background) {
                    ++count[t];
                    EXPECT_EQ(config.startSound, quorvane::theme(t).startSound);
                }
            }
        }
        return count;
    };
    EXPECT_EQ(drawThemes(1, 50), (std::map<int, int>{{1, 50}}));
    const auto many = drawThemes(8, 4000);
    // Eight open areas give 4000 / 8 = 500 draws each, and theme 7 takes the eighth share too,
    // which makes 1000. The margins are over four standard deviations (about 21 and 27), so chance
    // alone rarely fails the test.
    for (int t = 1; t <= 6; ++t) EXPECT_NEAR(many.at(t), 500, 90) << t;
    EXPECT_NEAR(many.at(7), 1000, 120);
}

}  // namespace
}  // namespace quorvane_test
