/*
 * Plays races with taps at known wheel angles and checks what the tap log keeps of them and how
 * the report on the closing sheet shows it, as marks round a wheel, counts and a line of advice. A
 * test pushes off, taps or skips turns, finishes or falls, and then opens the report by its
 * button. The advice rules are tested on bare counts, without a race. The other tests close the
 * report or leave the race under it and check the scene, focus and keys that remain.
 */
#include "race_fixture.h"

#include "race/tap_report.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane_test {
namespace {

using quorvane::TapAdvice;
using quorvane::TapCounts;
using quorvane::TapMark;

struct KnownTap {
    TapMark mark;  // missedTurn: the turn is let go by
    int angle;
    int pushPower;
};

// Worked out from the wheel's steps: 10 after the first push, one more after each perfect or
// good tap, back to 10 after a miss.
const std::vector<KnownTap> kKnownTaps{
    {TapMark::perfect, 360, 6}, {TapMark::good, 352, 10},      {TapMark::good, 24, 13},
    {TapMark::miss, 258, 9},    {TapMark::missedTurn, 180, 3}, {TapMark::miss, 40, 1},
};

constexpr platform::Vec2 kTapsButton{170, 278};
constexpr platform::Vec2 kArrow{325, 225};

// Searches the tree from the object down, itself included, because several marks share one name.
// The pointers are borrowed: they hold as long as the tree does, so they must not be used once the
// report is closed.
void collectNamed(const platform::DisplayObject& object, const std::string& name,
                  std::vector<const platform::DisplayObject*>& out) {
    if (object.name == name) out.push_back(&object);
    if (const auto* group = dynamic_cast<const platform::Group*>(&object)) {
        for (const auto& child : group->children()) collectNamed(*child, name, out);
    }
}

class TapReportTest : public RaceTest {
protected:
    // Taps at `angle` in the first turn whose tap window is open when it comes round.
    void tapWhenOpenAt(int angle) {
        // The turn that holds the previous tap has to end first: 24 comes just after 352, round
        // the same top, and a tap there would be the second of its turn. Eighty frames are more
        // than two turns at 10 degrees a frame, so the wait has an end.
        for (int i = 0; i < 80 && drive().tappedThisTurn(); ++i) frames(1);
        tapAt(angle);
    }
    void playKnownTaps() {
        firstPush();
        // The order of the table matters, for an angle can be met only with the step that the taps
        // before it left. 352 is 32 steps of 11, 24 is 2 steps of 12 counted afresh from the top,
        // and 258 is 18 steps of 13 on from 24.
        for (const KnownTap& t : kKnownTaps) {
            if (t.mark == TapMark::missedTurn) {
                skipTurn();
            } else {
                tapWhenOpenAt(t.angle);
            }
        }
    }
    void finishRace() {
        // Paused, so that physics does not move the rig from where it is put, with its rear wheel
        // one unit past the line.
        race().world().pause();
        const auto& me = race().player();
        shiftRig(me, -static_cast<float>(race().config().length) - 1 - me.rearX());
        frames(2);  // the finish, then the sheet
        ASSERT_EQ(race().progress(), quorvane::RaceProgress::finished);
    }
    void fall() {
        race().world().pause();
        const auto& me = race().player();
        // The fall is brought about by moving the head alone, and the next frame has to notice it.
        me.head->setTransform({me.rearX() - 60, 290}, 0);
        frames(1);
        ASSERT_EQ(race().progress(), quorvane::RaceProgress::fallen);
    }
    void untilPhoto() { frames(31); }
    void openReport() { tap(kTapsButton.x, kTapsButton.y); }
    bool reportOpen() { return find("tapreport") != nullptr; }

    std::vector<const platform::DisplayObject*> inReport(const std::string& name) {
        std::vector<const platform::DisplayObject*> found;
        if (auto report = find("tapreport")) collectNamed(*report, name, found);
        return found;
    }
    // The angle of a mark round the wheel's centre, as the wheel counts it: 0 at the top, up
    // anticlockwise, so that early taps lie right of the top and late ones left of it.
    int angleOnWheel(const platform::DisplayObject& mark) {
        const auto wheel = find("tapreport.wheel");
        // Screen y grows downwards, so both signs are turned: a mark straight above gives atan2(0,
        // r) = 0, one straight left 90, and one straight right -90, which the added 360 makes 270.
        // The modulo brings 360 back to 0.
        const double degrees = std::atan2(-(mark.x - wheel->x), -(mark.y - wheel->y)) * 180 / std::numbers::pi;
        return static_cast<int>(std::lround(degrees + 360)) % 360;
    }
};

TEST_F(TapReportTest, KnownTapsAreLoggedWithTheirAnglesAndPushPowerAndMarkedRoundTheWheel) {
    enterRace();
    playKnownTaps();
    finishRace();
    frames(90);  // the hidden wheel turns on and misses turns: not the player's any more

    const auto& entries = race().tapLog().entries();
    ASSERT_EQ(entries.size(), kKnownTaps.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].mark, kKnownTaps[i].mark) << i;
        EXPECT_EQ(entries[i].angle, kKnownTaps[i].angle) << i;
        EXPECT_EQ(entries[i].pushPower, kKnownTaps[i].pushPower) << i;
    }
    // 352 and 258 lie before the top, 24 and 40 after it, hence two early and two late. The tap at
    // 360 is neither, and the missed turn is no tap.
    const TapCounts counts = race().tapLog().counts();
    EXPECT_EQ((std::vector{counts.perfect, counts.good, counts.miss, counts.missedTurns, counts.early, counts.late}),
              (std::vector{1, 2, 2, 1, 2, 2}));
    EXPECT_EQ(race().tapLog().endMs(), race().raceTimeMs());

    untilPhoto();
    openReport();
    ASSERT_TRUE(reportOpen());
    for (const auto& [mark, name, count] : {std::tuple{TapMark::perfect, "perfect", 1},
                                            {TapMark::good, "good", 2},
                                            {TapMark::miss, "miss", 2},
                                            {TapMark::missedTurn, "missedturn", 1}}) {
        const auto marks = inReport(std::string("tapmark.") + name);
        EXPECT_EQ(static_cast<int>(marks.size()), count) << name;
        std::vector<int> expected, shown;
        for (const KnownTap& t : kKnownTaps) {
            // A perfect tap is logged as 360 but read off the wheel as 0. Both lists are sorted
            // later, so the order in which the marks were added does not matter.
            if (t.mark == mark) expected.push_back(t.angle % 360);
        }
        for (const auto* m : marks) shown.push_back(angleOnWheel(*m));
        std::ranges::sort(expected);
        std::ranges::sort(shown);
        EXPECT_EQ(shown, expected) << name;
        EXPECT_EQ(find<platform::Text>(std::string("tapreport.count.") + name)->text(), std::to_string(count));
    }
    // One missed turn in six is below the fifth that brings up everyTurn, and two early and two
    // late of five taps are no majority either way, so findTheBeat is left.
    EXPECT_EQ(find<platform::Text>("tapreport.advice")->text(), quorvane::sentenceOf(TapAdvice::findTheBeat));
    EXPECT_TRUE(inReport("tapmark.missedturn.count").empty()) << "one missed turn needs no count";
}

// All are judged at the bottom: stacked, they ran together into one bar.
TEST_F(TapReportTest, ManyMissedTurnsShowAsOneRingWithTheirCount) {
    enterRace();
    firstPush();
    for (int i = 0; i < 7; ++i) skipTurn();
    fall();
    openReport();
    ASSERT_TRUE(reportOpen());
    EXPECT_EQ(inReport("tapmark.missedturn").size(), 1u);
    const auto count = inReport("tapmark.missedturn.count");
    ASSERT_EQ(count.size(), 1u);
    EXPECT_EQ(dynamic_cast<const platform::Text&>(*count[0]).text(), "x7");
}

struct AdviceCase {
    const char* name;
    TapCounts counts;  // perfect, good, miss, missed turns, early, late
    TapAdvice advice;
    friend void PrintTo(const AdviceCase& c, std::ostream* out) { *out << c.name; }
};

class AdviceRules : public ::testing::TestWithParam<AdviceCase> {};

TEST_P(AdviceRules, PickTheFirstThatFits) {
    EXPECT_EQ(quorvane::adviceFor(GetParam().counts), GetParam().advice);
}

// Several cases sit close to a limit. Four taps and one missed turn make a fifth missed, hence
// everyTurn; with five taps the same missed turn goes unmentioned. Six late taps of ten are most,
// five of ten are not: the share is of all taps, for of the eight that were off the top five would
// be most. Thirty perfect taps of forty are exactly three quarters and are enough.
INSTANTIATE_TEST_SUITE_P(
    TapReport, AdviceRules,
    ::testing::Values(AdviceCase{"NothingTappedYet", {}, TapAdvice::firstTaps},
                      AdviceCase{"AFifthOfTheTurnsMissed", {2, 2, 0, 1, 0, 0}, TapAdvice::everyTurn},
                      AdviceCase{"MissedTurnsComeBeforeLateness", {0, 8, 0, 2, 0, 8}, TapAdvice::everyTurn},
                      AdviceCase{"FewerMissedTurnsGoUnmentioned", {4, 1, 0, 1, 0, 0}, TapAdvice::perfect},
                      AdviceCase{"MostTapsPastTheTop", {2, 6, 2, 0, 1, 6}, TapAdvice::late},
                      AdviceCase{"HalfPastTheTopIsNotMost", {2, 8, 0, 0, 3, 5}, TapAdvice::steady},
                      AdviceCase{"MostTapsBeforeTheTop", {0, 7, 3, 0, 10, 0}, TapAdvice::early},
                      AdviceCase{"MissesOnBothSides", {2, 6, 2, 0, 4, 4}, TapAdvice::findTheBeat},
                      AdviceCase{"ThreeQuartersPerfect", {30, 10, 0, 0, 6, 4}, TapAdvice::perfect},
                      AdviceCase{"MostlyGoodAndEven", {4, 20, 0, 0, 10, 10}, TapAdvice::steady}),
    [](const auto& test) { return std::string(test.param.name); });

struct CloseCase {
    const char* name;
    bool fall;
    const char* key;        // null: a tap, over the arrow
    const char* afterBack;  // where the back key leads once the report is closed
    friend void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }
};

class ClosingTheReport : public TapReportTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingTheReport, LeavesTheSheetAndItsBackKeyAsTheyWere) {
    const CloseCase& c = GetParam();
    enterRace();
    firstPush();
    if (c.fall) {
        fall();
    } else {
        finishRace();
        untilPhoto();
    }
    openReport();
    ASSERT_TRUE(reportOpen());
    if (c.key) {
        key(c.key);
        frames(1);
    } else {
        tap(kArrow.x, kArrow.y);
    }
    EXPECT_FALSE(reportOpen());
    EXPECT_EQ(app->scenes().currentName(), "level1") << "the closing tap or key went no further";
    EXPECT_TRUE(find("arrow")->isShown());
    // The report took the back key while it was open; this second press shows that the sheet has
    // it again. After a finish it leads to the level select, after a fall to level1 once more.
    key("back");
    frames(1);
    EXPECT_EQ(app->scenes().currentName(), c.afterBack);
}

INSTANTIATE_TEST_SUITE_P(TapReport, ClosingTheReport,
                         ::testing::Values(CloseCase{"TapOverTheArrow", false, nullptr, "levelselect"},
                                           CloseCase{"BackKey", false, "back", "levelselect"},
                                           CloseCase{"MenuKey", false, "menu", "levelselect"},
                                           CloseCase{"BackKeyAfterAFall", true, "back", "level1"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(TapReportTest, OpenedBeforeThePhotoItStaysInFrontOfIt) {
    enterRace();
    firstPush();
    finishRace();
    openReport();
    ASSERT_TRUE(reportOpen());
    untilPhoto();
    ASSERT_TRUE(race().photoShown());
    // The last child is drawn last and so lies in front. The photo arrives after the report here
    // and has to go beneath it.
    EXPECT_EQ(current()->view().children().back()->name, "tapreport");
    tap(450, 105);  // over the photo's save button
    EXPECT_FALSE(reportOpen());
    EXPECT_FALSE(race().photo().saved());
}

TEST_F(TapReportTest, KeysAloneOpenAndCloseItAndTheFocusComesBack) {
    enterRace();
    firstPush();
    finishRace();
    untilPhoto();
    app->focus().show();
    app->focus().focusOn(find<platform::ImageButton>("taps"));
    press("Return");
    ASSERT_TRUE(reportOpen());
    press("Return");
    EXPECT_FALSE(reportOpen());
    EXPECT_EQ(focusedName(), "taps");
}

TEST_F(TapReportTest, LeavingTheRaceTakesTheOpenReportAndItsKeysAway) {
    enterRace();
    firstPush();
    fall();
    openReport();
    ASSERT_TRUE(reportOpen());
    // The view is kept alive so that it can still be searched when its scene has gone. The report
    // is held weakly, because a shared pointer here would itself keep it from expiring.
    const auto view = current()->viewPtr();
    std::weak_ptr<platform::DisplayObject> report = find("tapreport");
    goTo("levelselect");
    EXPECT_FALSE(view->findByName("tapreport"));
    EXPECT_TRUE(report.expired());
    // A back handler left behind by the report would take this key; without one, the level select
    // answers it and leads to the menu.
    key("back");
    frames(1);
    EXPECT_EQ(app->scenes().currentName(), "menu");
}

}  // namespace
}  // namespace quorvane_test
