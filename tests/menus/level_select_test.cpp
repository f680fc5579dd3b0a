/*
 * Checks the level select screen: first which buttons, badges and pulses a save record brings up,
 * then how a finger on a button works. The first part runs one test over a table of records and
 * looks for every possible button, so one too many fails just like a missing one. The touch tests
 * share a fixture that opens the screen and waits for the strip to rest, since a button's place on
 * screen changes while it glides. Putting a finger down chooses the level and shows its prizes,
 * and lifting it on the button starts the race.
 */
#include "menu_fixture.h"

#include "core/level_catalogue.h"

#include <set>

namespace quorvane_test {
namespace {

using quorvane::SaveRecord;

// The open areas and the won slots are set separately, so a record may have areas open with
// nothing won. Slots count from 1.
SaveRecord withAreas(int levels, std::initializer_list<int> wonSlots) {
    SaveRecord record;
    record.levels = levels;
    for (int slot : wonSlots) quorvane::at1(record.levelsWon, slot) = 1;
    return record;
}

// One record and all that the map must show for it. The slots in badges are not level numbers:
// slots 2, 3 and 4 are won on the levels 2, 102 and 202.
struct MapCase {
    const char* label;
    SaveRecord record;
    std::set<std::string> buttons;
    std::set<int> badges;
    std::set<std::string> pulsing;
    float pulseScale;  // of the first pulsing button
};

// The test framework finds this by the type's namespace and prints the label in place of the raw
// bytes of the case.
void PrintTo(const MapCase& c, std::ostream* out) {
    *out << c.label;
}

// The name of every level button that can appear. The names go into a set, so adding one twice
// does no harm.
std::set<std::string> allButtons() {
    std::set<std::string> names{"level.dragrace"};
    for (int id : quorvane::levelWriteOrder()) names.insert("level." + std::to_string(id));
    names.insert("level.22");
    return names;
}

std::vector<MapCase> mapCases() {
    std::set<int> allSlots;
    for (int slot = 1; slot <= 22; ++slot) allSlots.insert(slot);
    // The open levels that are not yet won pulse, and winning the three regular ones of area 2
    // brings up level 302. A lone pulsing button grows to 1.1, three together to 1.05. With
    // everything won only the drag race pulses.
    return {
        {"fresh", SaveRecord{}, {"level.1"}, {}, {"level.1"}, 1.1f},
        {"area2Open",
         withAreas(2, {1}),
         {"level.1", "level.2", "level.102", "level.202"},
         {1},
         {"level.2", "level.102", "level.202"},
         1.05f},
        {"area2RegularsWon",
         withAreas(2, {1, 2, 3, 4}),
         {"level.1", "level.2", "level.102", "level.202", "level.302"},
         {1, 2, 3, 4},
         {"level.302"},
         1.1f},
        {"allEightAreas",
         withAreas(8, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}),
         allButtons(),
         allSlots,
         {"level.dragrace"},
         1.1f},
    };
}

class LevelSelectMap : public MenuTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(LevelSelectMap, ShowsTheOpenAreasButtonsBadgesAndPulses) {
    const MapCase& c = GetParam();
    bootWith(c.record);
    goTo("levelselect");
    ms(2000 + 500);  // the glide is over and the first pulses are half grown

    auto strip = find<platform::ScrollView>("strip");
    ASSERT_TRUE(strip);
    // Each area is one screen of 480 units, and the strip rests on the last open one: 0 for one
    // area, -480 for two, -3360 for eight.
    EXPECT_FLOAT_EQ(strip->offset().x, -480.0f * static_cast<float>(c.record.levels - 1));

    for (const std::string& name : allButtons()) {
        auto button = find(name);
        EXPECT_EQ(button != nullptr, c.buttons.contains(name)) << name;
        if (!button) continue;
        // A little above 1, so that rounding in a button at rest does not count as a pulse.
        const bool pulsing = button->xScale > 1.001f;
        EXPECT_EQ(pulsing, c.pulsing.contains(name)) << name << " at scale " << button->xScale;
    }
    for (int slot = 1; slot <= 22; ++slot) {
        EXPECT_EQ(find("badge." + std::to_string(slot)) != nullptr, c.badges.contains(slot)) << "badge " << slot;
    }
    // The set is sorted as text, so the first of area 2's buttons is level.102 and not level.2.
    // Every case needs at least one pulsing name, or this would read past the end.
    auto pulsing = find(*c.pulsing.begin());
    float largest = pulsing->xScale;
    // The peak may fall on any frame, so the largest of 30 is taken. They must be enough to catch
    // it to within 0.001.
    for (int frame = 0; frame < 30; ++frame, frames(1)) largest = std::max(largest, pulsing->xScale);
    EXPECT_NEAR(largest, c.pulseScale, 0.001f);
}

INSTANTIATE_TEST_SUITE_P(Records, LevelSelectMap, ::testing::ValuesIn(mapCases()),
                         [](const auto& param) { return std::string(param.param.label); });

// The strip starts 10 units below the screen's top: its board and maps must be drawn for the
// part of it on screen, with the wood band above, or the frame is cut and a black band shows.
TEST_F(MenuTest, LevelSelectBoardAndMapsFitTheScreenUnderTheBand) {
    bootWith(withAreas(8, {}));
    goTo("levelselect");
    ms(2500);
    auto band = find("levelselect.band");
    ASSERT_TRUE(band);
    EXPECT_FLOAT_EQ(band->y, 0);
    auto strip = find<platform::ScrollView>("strip");
    int pictures = 0;
    for (const auto& child : strip->content().children()) {
        auto picture = std::dynamic_pointer_cast<platform::Image>(child);
        // Leaves out children that are not images and images with other names. The count at the
        // end makes sure that this lets through neither too few nor too many.
        if (!picture || (picture->name != "levelselect.png" && picture->name.rfind("level", 0) != 0)) continue;
        const platform::Vec2 top = picture->contentTransform().apply({0, 0});
        // A picture's origin is on its top edge, so its height leads to the bottom one. A button's
        // origin is its middle.
        const platform::Vec2 bottom = picture->contentTransform().apply({0, picture->height()});
        EXPECT_GE(top.y, band->y + band->height() - 0.01f) << picture->name;
        EXPECT_LE(bottom.y, platform::App::kContentHeight + 0.01f) << picture->name;
        if (picture->name == "levelselect.png") {
            // The boards have to meet both edges exactly, while the maps need only lie between
            // them.
            EXPECT_NEAR(top.y, band->height(), 0.01f) << "the board meets the band";
            EXPECT_NEAR(bottom.y, platform::App::kContentHeight, 0.01f) << "the board reaches the bottom";
        }
        ++pictures;
    }
    EXPECT_EQ(pictures, 16) << "eight boards and eight maps";
}

// A level select on a given record, glided to rest, with the screen points of its buttons.
class LevelSelectTouch : public MenuTest {
protected:
    void open(const SaveRecord& record) {
        bootWith(record);
        goTo("levelselect");
        // The strip must have stopped before a test takes a button's place, or the finger would
        // land beside it.
        ms(2100);
    }
    platform::Vec2 centreOf(const std::string& name) {
        auto button = find(name);
        // An ASSERT cannot be used in a function that returns a value, so a missing button is
        // reported here and the test goes on with the point 0, 0.
        EXPECT_TRUE(button) << name;
        return button ? button->contentTransform().apply({0, 0}) : platform::Vec2{};
    }
    // Leaves the finger down, so a test that wants the race to start has to lift it itself.
    void press(const std::string& name) {
        const platform::Vec2 p = centreOf(name);
        down(p.x, p.y);
        frames(1);
    }
    // Always five entries: the four places, empty where the panel hides a line, then the length of
    // the race.
    std::vector<std::string> panelLines() {
        std::vector<std::string> lines;
        for (int place = 1; place <= 4; ++place) {
            const std::string name = "prize." + std::to_string(place);
            lines.push_back(shown(name) ? textOf(name) : "");
        }
        lines.push_back(textOf("prize.length"));
        return lines;
    }
    // 0 when the panel is fully in and 300 when it has slid away.
    float panelY() { return find("prizePanel")->y; }
};

TEST_F(LevelSelectTouch, DuelShowsTwoPrizesAndTheLength) {
    open(withAreas(2, {1}));
    press("level.2");
    // The level is chosen when the finger goes down, before any release.
    EXPECT_EQ(globals().selectedLevel, 2);
    EXPECT_EQ(panelLines(), (std::vector<std::string>{"1st: +1500", "2nd: +50", "", "", "1000"}));
    ms(800);
    EXPECT_FLOAT_EQ(panelY(), 0);
}

TEST_F(LevelSelectTouch, PocketMoneyDoublesEveryPrizeButNotTheLength) {
    SaveRecord record;
    // Boost 10 is owned and also put in slot 6 of the outfit. Each of the four prizes then carries
    // the "x2", while the length of 750 stays plain.
    quorvane::at1(record.ownedBoosts, 10) = 1;
    quorvane::at1(record.outfit, 6) = 10;
    open(record);
    press("level.1");
    EXPECT_EQ(panelLines(),
              (std::vector<std::string>{"1st: +1000 x2", "2nd: +500 x2", "3rd: +250 x2", "4th: +50 x2", "750"}));
    // The finger is lifted where it went down, which starts the race.
    const platform::Vec2 p = centreOf("level.1");
    up(p.x, p.y);
    frames(2);
    EXPECT_EQ(app->scenes().currentName(), "level1");
}

TEST_F(LevelSelectTouch, SpinRaceHasItsOwnPrizesWithoutTheSuffix) {
    SaveRecord record = withAreas(7, {});
    // The same boost as in the test before, so the missing "x2" comes from this race and not from
    // the record.
    quorvane::at1(record.ownedBoosts, 10) = 1;
    quorvane::at1(record.outfit, 6) = 10;
    open(record);
    press("level.22");
    EXPECT_EQ(globals().selectedLevel, 22);
    EXPECT_EQ(panelLines(), (std::vector<std::string>{"1st: + 50000", "2nd: - 10000", "", "", "3000"}));
    const platform::Vec2 p = centreOf("level.22");
    up(p.x, p.y);
    frames(2);
    // This level has a scene of its own, whereas the regular ones share level1.
    EXPECT_EQ(app->scenes().currentName(), "level1metspin");
}

TEST_F(LevelSelectTouch, SidewaysDragBeyond21UnitsScrollsTheStripAndStartsNoRace) {
    open(withAreas(2, {1}));
    const platform::Vec2 p = centreOf("level.2");
    auto strip = find<platform::ScrollView>("strip");
    down(p.x, p.y);
    // 21 units is the last distance at which the button keeps the touch. The move to 22 hands it
    // to the strip and the one to 120 then scrolls.
    move(p.x + 21, p.y);
    frames(1);
    EXPECT_FLOAT_EQ(strip->offset().x, -480) << "21 units still belong to the button";
    move(p.x + 22, p.y);
    move(p.x + 120, p.y);
    frames(1);
    EXPECT_GT(strip->offset().x, -480) << "the strip follows the finger";
    up(p.x + 120, p.y);
    // Time for the panel to slide out, and for a race to start if one had wrongly been set off.
    ms(900);
    EXPECT_EQ(app->scenes().currentName(), "levelselect");
    EXPECT_FLOAT_EQ(panelY(), 300) << "the panel slid away";
}

TEST_F(LevelSelectTouch, VerticalDragHidesThePanelButReleasingOnTheButtonStartsTheRace) {
    open(withAreas(2, {1}));
    const platform::Vec2 p = centreOf("level.102");
    down(p.x, p.y);
    // 25 units would be enough to lose the touch if they went sideways. Up or down, the button
    // keeps it and only the panel goes.
    move(p.x, p.y + 25);
    frames(1);
    ms(850);
    EXPECT_FLOAT_EQ(panelY(), 300);
    move(p.x, p.y + 5);
    // Back within 5 units of the middle, so the release is on the button again.
    up(p.x, p.y + 5);
    frames(2);
    EXPECT_EQ(app->scenes().currentName(), "level1");
    // Level 102 runs in the same scene as level 1, so only the chosen number tells which race it
    // is.
    EXPECT_EQ(globals().selectedLevel, 102);
}

TEST_F(LevelSelectTouch, DragRaceButtonLeavesTheChosenLevelAlone) {
    open(withAreas(8, {}));
    // A number set beforehand, so that any write by the drag race button would show.
    globals().selectedLevel = 14;
    const platform::Vec2 p = centreOf("level.dragrace");
    down(p.x, p.y);
    // 40 units is well past the 21 at which a level button gives its touch to the strip. This
    // button keeps it, so coming back and letting go still starts the race.
    move(p.x + 40, p.y);
    move(p.x, p.y);
    up(p.x, p.y);
    frames(2);
    EXPECT_EQ(app->scenes().currentName(), "dragrace") << "the drag never went to the strip";
    EXPECT_EQ(globals().selectedLevel, 14);
}

// The mouse's way back, where the back key leads.
TEST_F(LevelSelectTouch, HomeLeadsToTheMenu) {
    open(withAreas(8, {}));
    const platform::Vec2 p = centreOf("levelselect.home");
    tap(p.x, p.y);
    frames(2);
    EXPECT_EQ(app->scenes().currentName(), "menu");
}

}  // namespace
}  // namespace quorvane_test
