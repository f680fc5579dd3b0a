#include "headless_app.h"

#include <platform/focus.h>
#include <platform/widgets.h>

#include <map>
#include <string>

namespace quorvane_test {
namespace {

using platform::FocusDirection;

// Buttons on a screen of their own, behind the app's layers:
//   A       B       C
//       D
//   E               F
class Focus : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        screen = std::make_shared<platform::Group>();
        app->stage().insertAt(0, screen);
        for (const auto& [name, x, y] : {std::tuple{"A", 60, 40},
                                         {"B", 240, 40},
                                         {"C", 420, 40},
                                         {"D", 160, 150},
                                         {"E", 60, 280},
                                         {"F", 420, 280}}) {
            buttons[name] = addButton(*screen, name, static_cast<float>(x), static_cast<float>(y));
        }
    }
    std::shared_ptr<platform::ImageButton> addButton(platform::Group& parent, const std::string& name, float x,
                                                     float y) {
        platform::ImageButtonDef look;
        look.width = 40;
        look.height = 30;
        auto button = std::make_shared<platform::ImageButton>(app->runtime(), look);
        button->name = name;
        button->setPosition(x, y);
        button->onRelease = [this, name](const platform::TouchEvent&) { ++releases[name]; };
        parent.insert(button);
        return button;
    }
    platform::FocusNavigator& focus() { return app->focus(); }
    std::string reachableNames() {
        std::string names;
        for (const auto& button : focus().reachable()) names += button->name;
        return names;
    }

    std::shared_ptr<platform::Group> screen;
    std::map<std::string, std::shared_ptr<platform::ImageButton>> buttons;
    std::map<std::string, int> releases;
};

TEST_F(Focus, MovesToTheNearestButtonThatWay) {
    struct Case {
        const char* from;
        FocusDirection direction;
        const char* to;
    };
    const Case cases[] = {
        {"A", FocusDirection::right, "B"}, {"B", FocusDirection::right, "C"},
        {"C", FocusDirection::right, "C"},  // nothing farther: the focus stays
        {"A", FocusDirection::down, "E"},   // straight down beats the nearer one aside
        {"B", FocusDirection::down, "D"},  {"E", FocusDirection::up, "A"},
        {"E", FocusDirection::right, "F"},  // along the row, not up to the nearer D
        {"F", FocusDirection::left, "E"},  {"F", FocusDirection::up, "C"},
        {"D", FocusDirection::up, "B"},    // the nearer of two above
        {"D", FocusDirection::left, "A"},  // nothing within 45 degrees: the nearest on that side
    };
    focus().show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        focus().focusOn(buttons.at(c.from));
        focus().move(c.direction);
        EXPECT_EQ(focusedName(), c.to);
    }
}

TEST_F(Focus, StartsInReadingOrderHidesAtATouchAndComesBackWhereItWas) {
    EXPECT_EQ(reachableNames(), "ABCDEF");
    EXPECT_EQ(focusedName(), "<none>");
    focus().move(FocusDirection::right);  // the first key only shows the focus
    EXPECT_EQ(focusedName(), "A");
    focus().move(FocusDirection::right);
    EXPECT_EQ(focusedName(), "B");
    frames(1);
    auto ring = app->stage().findByName("focusring");
    ASSERT_TRUE(ring);
    EXPECT_TRUE(ring->isShown());

    tap(10, 150);  // on no button at all
    EXPECT_FALSE(focus().shown());
    EXPECT_FALSE(ring->isShown());
    focus().move(FocusDirection::down);
    EXPECT_EQ(focusedName(), "B");
}

TEST_F(Focus, SkipsButtonsATouchCouldNotReach) {
    buttons.at("A")->visible = false;
    buttons.at("B")->alpha = 0;
    buttons.at("C")->x = 600;  // off the screen
    buttons.at("D")->focusable = false;
    EXPECT_EQ(reachableNames(), "EF");

    // A modal cover over the lower half takes the touches meant for E and F.
    auto cover = std::make_shared<platform::Rect>(480, 160);
    cover->anchorX = cover->anchorY = 0;
    cover->y = 160;
    cover->onTouch = [](const platform::TouchEvent&) { return true; };
    screen->insert(cover);
    EXPECT_EQ(reachableNames(), "");
    focus().show();
    frames(1);
    EXPECT_EQ(focusedName(), "<none>");
    EXPECT_FALSE(app->stage().findByName("focusring")->isShown());
}

TEST_F(Focus, APanelOverTheFocusedButtonTakesTheFocusToItsOwnButton) {
    auto picture = [](float w, float h, float x, float y) {
        auto rect = std::make_shared<platform::Rect>(w, h);
        rect->setPosition(x, y);
        return rect;
    };
    screen->insert(picture(20, 20, 60, 40));  // a small picture on A, as icons lie on tiles
    focus().show();
    frames(1);
    EXPECT_EQ(focusedName(), "A");

    // A panel over A and D, with its own button below them; B is nearer, but under no panel.
    auto panel = std::make_shared<platform::Group>();
    panel->insert(picture(200, 200, 110, 120));
    screen->insert(panel);
    addButton(*panel, "P", 190, 200);
    frames(1);
    EXPECT_EQ(focusedName(), "P");
    EXPECT_EQ(reachableNames(), "BCPEF");
}

TEST_F(Focus, APictureOverAButtonsCentreHidesItWhenNoSmallerThanTheButton) {
    struct Case {
        const char* name;
        float w, h, x, y;  // a picture in front of A (40 x 30 at 60, 40)
        bool hidden;
    };
    const Case cases[] = {
        {"a panel over most of it, its corner free", 200, 200, 150, 140, true},
        {"a strip as large, across its middle", 60, 20, 60, 40, true},
        {"a badge on it", 20, 20, 60, 40, false},
        {"a panel beside its centre", 200, 200, 175, 140, false},
    };
    auto picture = std::make_shared<platform::Rect>(0, 0);
    screen->insert(picture);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        picture->setSize(c.w, c.h);
        picture->setPosition(c.x, c.y);
        EXPECT_EQ(reachableNames().find('A') == std::string::npos, c.hidden) << reachableNames();
    }
}

TEST_F(Focus, ACoverOverAListHidesItsButtonsButItsSeeThroughFrameDoesNot) {
    platform::ScrollViewDef def;
    def.left = 100;
    def.top = 180;
    def.width = 200;
    def.height = 60;
    def.scrollHeight = 400;
    def.horizontal = false;
    auto view = std::make_shared<platform::ScrollView>(app->runtime(), def);
    screen->insert(view);
    addButton(view->content(), "L", 100, 30);
    auto frame = std::make_shared<platform::Rect>(220, 80);
    frame->setPosition(200, 210);
    frame->seeThrough = true;
    screen->insert(frame);
    EXPECT_EQ(reachableNames(), "ABCDLEF");

    auto cover = std::make_shared<platform::Rect>(480, 320);  // a title over the whole screen
    cover->anchorX = cover->anchorY = 0;
    cover->fill = platform::kBlack;
    screen->insert(cover);
    EXPECT_EQ(reachableNames(), "");
    focus().show();
    frames(1);
    EXPECT_FALSE(app->stage().findByName("focusring")->isShown());
    cover->alpha = 0;  // faded out
    frames(1);
    EXPECT_EQ(focusedName(), "A");
}

TEST_F(Focus, TheRingStaysInsideTheScreenAtItsEdges) {
    auto corner = addButton(*screen, "G", 460, 305);  // its edges on the screen's right and bottom
    focus().show();
    focus().focusOn(corner);
    frames(1);
    auto ring = std::dynamic_pointer_cast<platform::Group>(app->stage().findByName("focusring"));
    ASSERT_TRUE(ring && ring->isShown());
    for (const auto& line : ring->children()) {
        const float half = line->strokeWidth / 2;
        EXPECT_GE(line->x - half, 0);
        EXPECT_GE(line->y - half, 0);
        EXPECT_LE(line->x + line->width() + half, 480);
        EXPECT_LE(line->y + line->height() + half, 320);
        EXPECT_GT(line->width(), 30) << "the ring shrank off the button";
    }
}

TEST_F(Focus, ALeftButtonGivesTheFocusToTheNextOne) {
    focus().show();
    focus().focusOn(buttons.at("B"));
    buttons.at("B")->removeSelf();
    frames(1);
    EXPECT_EQ(focusedName(), "A");
}

// A tween may hold a button after its screen has gone; the focus must not follow it back up.
TEST_F(Focus, AFocusedButtonThatOutlivesItsScreenIsLetGo) {
    const auto held = buttons.at("B");
    focus().show();
    focus().focusOn(held);
    screen->removeSelf();
    screen.reset();
    buttons.clear();
    EXPECT_EQ(held->parent(), nullptr);
    frames(1);
    EXPECT_EQ(focusedName(), "<none>");
}

TEST_F(Focus, PressAndReleaseAreOneTouchOnTheFocusedButton) {
    focus().press(platform::KeyPhase::down);  // only shows the focus
    focus().press(platform::KeyPhase::up);
    EXPECT_EQ(releases["A"], 0);
    focus().press(platform::KeyPhase::down);
    EXPECT_TRUE(buttons.at("A")->pressed());
    EXPECT_EQ(releases["A"], 0);
    focus().press(platform::KeyPhase::up);
    EXPECT_FALSE(buttons.at("A")->pressed());
    EXPECT_EQ(releases["A"], 1);
}

TEST_F(Focus, BringsAButtonInAScrollViewIntoSight) {
    screen->clear();
    platform::ScrollViewDef def;
    def.left = 40;
    def.width = 200;
    def.height = 100;
    def.scrollWidth = 1000;
    def.vertical = false;
    auto view = std::make_shared<platform::ScrollView>(app->runtime(), def);
    screen->insert(view);
    for (const auto& [name, x] : {std::pair{"P", 50}, {"Q", 450}, {"R", 850}}) {
        addButton(view->content(), name, static_cast<float>(x), 50);
    }
    EXPECT_EQ(reachableNames(), "PQR");  // out of sight, but the view can bring them

    focus().move(FocusDirection::right);
    focus().move(FocusDirection::right);
    focus().move(FocusDirection::right);
    ms(500);
    EXPECT_EQ(focusedName(), "R");
    const float left = focus().focused()->contentTransform().apply({-20, 0}).x;
    const float right = focus().focused()->contentTransform().apply({20, 0}).x;
    EXPECT_GE(left, 40);
    EXPECT_LE(right, 240);
    EXPECT_EQ(view->offset().y, 0);

    // From outside the list, the way in is what shows of it, not the nearer item out of sight.
    auto outside = addButton(*screen, "O", 400, 200);
    view->scrollTo(0, 0, 0);
    focus().focusOn(outside);
    focus().move(FocusDirection::up);
    EXPECT_EQ(focusedName(), "P");
}

}  // namespace
}  // namespace quorvane_test
