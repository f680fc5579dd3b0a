/*
 * Drives the menus by keyboard and gamepad and checks where the focus goes and what it starts.
 * Every test boots on a record, goes to a screen and sends keys, then reads the focused button's
 * name or the current scene. The first key on a screen only shows the focus, so a button needs a
 * second press before it acts. Level select adds a strip that has to scroll along with the focus.
 */
#include "menu_fixture.h"

#include <platform/focus.h>

#include <string>
#include <vector>

namespace quorvane_test {
namespace {

using platform::FocusDirection;
using quorvane::SaveRecord;

SaveRecord everyAreaOpen() {
    SaveRecord record;
    record.levels = 8;
    // Slots count from 1 to 22, and every one is marked as won.
    for (int slot = 1; slot <= 22; ++slot) quorvane::at1(record.levelsWon, slot) = 1;
    return record;
}

class MenuKeys : public MenuTest {
protected:
    platform::FocusNavigator& focus() { return app->focus(); }
    bool inSight(const platform::ImageButton& button) {
        // Tests the button's origin against the width of the screen, 0 to 480, and leaves its
        // height out.
        const float x = button.contentTransform().apply({0, 0}).x;
        return x >= 0 && x <= 480;
    }
};

TEST_F(MenuKeys, MainMenuFocusFollowsThePlacesOfItsButtons) {
    bootWith({});
    goTo("menu");
    std::vector<std::string> order;
    for (const auto& button : focus().reachable()) order.push_back(button->name);
    EXPECT_EQ(order, (std::vector<std::string>{"worldtour.png", "buttonlogin.png", "boosts1.png", "tuning.png",
                                               "dragracebutton.png", "options.png"}));

    struct Step {
        const char* key;
        const char* focused;
    };
    // The steps form one walk: each row starts where the row before it ended, so moving a row
    // changes what the later ones must expect. The repeated Left shows that the focus stops at the
    // edge and does not wrap around.
    const Step steps[] = {
        {"Down", "worldtour.png"},  // the first key shows the focus on the first button
        {"Down", "dragracebutton.png"},
        {"Left", "tuning.png"},
        {"Left", "boosts1.png"},
        {"Left", "boosts1.png"},
        {"Up", "buttonlogin.png"},
        {"Right", "worldtour.png"},
        {"pad down", "dragracebutton.png"},
        {"pad down", "options.png"},
        {"Up", "dragracebutton.png"},
    };
    for (const Step& step : steps) {
        press(step.key);
        EXPECT_EQ(focusedName(), step.focused) << "after " << step.key;
    }
}

class PressKey : public MenuKeys, public ::testing::WithParamInterface<const char*> {};

TEST_P(PressKey, PressesTheFocusedButton) {
    bootWith({});
    goTo("menu");
    press(GetParam());  // shows the focus on World Tour
    // The key that brings up the focus must not press the button as well.
    EXPECT_EQ(app->scenes().currentName(), "menu");
    press(GetParam());
    ms(1000);
    EXPECT_EQ(app->scenes().currentName(), "levelselect");
}

INSTANTIATE_TEST_SUITE_P(EnterSpaceAndSouth, PressKey, ::testing::Values("Return", "Space", "pad south"),
                         [](const auto& tested) {
                             // Test names may not hold spaces, so "pad south" gets a name of its
                             // own. The std::string makes this compare the text and not two
                             // pointers.
                             return std::string(tested.param == std::string("pad south") ? "PadSouth" : tested.param);
                         });

TEST_F(MenuKeys, TouchHidesTheFocusAndTheMouseWorksAsBefore) {
    bootWith({});
    goTo("menu");
    press("Down");
    EXPECT_TRUE(focus().shown());
    // One touch has to do both: hide the focus and still press the button under it.
    tap(60, 160);  // Boosts
    EXPECT_FALSE(focus().shown());
    ms(1000);
    EXPECT_EQ(app->scenes().currentName(), "powerups");
}

TEST_F(MenuKeys, LevelSelectStripFollowsTheFocusBackToTheFirstArea) {
    bootWith(everyAreaOpen());
    goTo("levelselect");
    ms(2500);                                    // the strip has glided to the last area
    // 22 levels, the drag race and home make 24.
    EXPECT_EQ(focus().reachable().size(), 24u);  // every level, the drag race and home, badges or not
    press("Left");
    // Stops here if nothing has the focus, because the next line dereferences it.
    ASSERT_NE(focusedName(), "<none>");
    EXPECT_TRUE(inSight(*focus().focused())) << focusedName();
    auto strip = find<platform::ScrollView>("strip");
    // The limit of 40 is well above the 24 buttons, so a focus that gets stuck ends in a failed
    // check and not in an endless loop.
    for (int i = 0; i < 40 && focusedName() != "level.1"; ++i) {
        press("Left");
        EXPECT_TRUE(inSight(*focus().focused())) << focusedName();
    }
    EXPECT_EQ(focusedName(), "level.1");

    const std::string chosen = focusedName();
    ASSERT_TRUE(chosen.starts_with("level."));
    press("Return");
    EXPECT_EQ("level." + std::to_string(globals().selectedLevel), chosen);
    ms(1000);
    EXPECT_EQ(app->scenes().currentName(), "level1");
}

// Enter held on a level, Escape back to the menu (which removes level select), then Enter let
// go: the release belonged to the level select that went and starts nothing.
TEST_F(MenuKeys, AKeyLetGoAfterItsScreenWentStartsNothing) {
    bootWith(everyAreaOpen());
    goTo("levelselect");
    ms(2500);
    press("Left");
    ASSERT_TRUE(focusedName().starts_with("level.")) << focusedName();
    // Only the key's down phase is sent, so Enter stays held while the screens change.
    app->injectKey("Return", platform::KeyPhase::down);
    frames(1);
    press("back");
    ms(1000);
    ASSERT_EQ(app->scenes().currentName(), "menu");
    // Level select has to be really gone before the key is let go, or the release would find its
    // button still there.
    ASSERT_EQ(app->scenes().find("levelselect"), nullptr);
    app->injectKey("Return", platform::KeyPhase::up);
    ms(1000);
    EXPECT_EQ(app->scenes().currentName(), "menu");
    // No level has the number 0, so none was chosen on the way.
    EXPECT_EQ(globals().selectedLevel, 0);
}

}  // namespace
}  // namespace quorvane_test
