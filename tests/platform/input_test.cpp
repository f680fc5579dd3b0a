/*
 * Sends synthetic touches through a headless app and checks which display objects react. The touch
 * tests insert objects into the system layer, inject touches in content coordinates and then read
 * a log or counter that the objects' callbacks filled, so the order of the entries is the order of
 * delivery. The letterbox test stands apart: it builds its own apps, because the window size it
 * varies is set in the config before construction.
 */
#include "headless_app.h"

#include <platform/widgets.h>

#include <vector>

namespace {

using platform::Rect;
using platform::TouchEvent;
using platform::TouchPhase;
using quorvane_test::HeadlessAppTest;

// The callback holds `log` by reference, so the log must still exist whenever a touch is
// delivered; `name` and `takes` are copied.
std::shared_ptr<Rect> square(float x, float y, float size, std::vector<std::string>& log, const std::string& name,
                             bool takes = true) {
    auto r = std::make_shared<Rect>(size, size);
    r->x = x;
    r->y = y;
    r->name = name;
    r->onTouch = [&log, name, takes](const TouchEvent& e) {
        // Only the start of a touch is logged, so a whole tap adds one name per object reached.
        if (e.phase == TouchPhase::began) log.push_back(name);
        return takes;
    };
    return r;
}

class InputTest : public HeadlessAppTest {};

TEST_F(InputTest, FrontMostTakesTheTouchAndHiddenOrTransparentObjectsTakeNone) {
    std::vector<std::string> log;
    auto& stage = app->systemLayer();
    auto back = square(100, 100, 50, log, "back");
    auto front = square(100, 100, 50, log, "front");
    auto passes = square(100, 100, 50, log, "passes", false);  // answers but lets the touch through
    // Later inserts lie in front. The tap therefore tries "passes" first, goes on to "front"
    // because "passes" returned false, and ends there: "back" hears nothing.
    stage.insert(back);
    stage.insert(front);
    stage.insert(passes);
    tap(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"passes", "front"}));

    struct Case {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> expected;
    };
    // The changes pile up, since nothing is restored between cases. The second case makes `front`
    // visible again so that its alpha of 0 alone explains the result; the third hides the parent,
    // which silences all three children.
    const std::vector<Case> cases{
        {"front hidden", [&] { front->visible = false; }, {"passes", "back"}},
        {"front transparent", [&] { front->visible = true, front->alpha = 0; }, {"passes", "back"}},
        {"parent hidden", [&] { stage.visible = false; }, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        c.change();
        tap(100, 100);
        EXPECT_EQ(log, c.expected) << c.what;
    }
}

TEST_F(InputTest, ButtonPressedThenSlidOffDoesNotFire) {
    std::vector<std::string> log;
    platform::ImageButtonDef def;
    def.normal = "missing-normal.png";
    def.width = 60;
    def.height = 40;
    def.onPress = [&](const TouchEvent&) { log.push_back("press"); };
    def.onRelease = [&](const TouchEvent&) { log.push_back("release"); };
    auto button = std::make_shared<platform::ImageButton>(app->runtime(), def);
    button->placeTopLeft(100, 100);  // spans 100..160 x 100..140
    app->systemLayer().insert(button);

    // The centre of the button: 100 + 30 across and 100 + 20 down.
    down(130, 120);
    EXPECT_TRUE(button->pressed());
    move(200, 120);  // the finger slides off: the button keeps the touch but shows released
    up(200, 120);
    EXPECT_EQ(log, (std::vector<std::string>{"press"}));

    // The first half left "press" in the log; without clearing, the second comparison would see it
    // again.
    log.clear();
    down(130, 120);
    move(200, 120);
    // (140, 130) lies within 100..160 x 100..140, so this lift counts as a release, while the one
    // at x = 200, 40 units past the edge, did not.
    move(140, 130);  // back on before lifting
    up(140, 130);
    EXPECT_EQ(log, (std::vector<std::string>{"press", "release"}));
}

TEST_F(InputTest, ScrollViewTakesOverOnlyBeyondItsDistanceAlongItsDirection) {
    struct Case {
        float dx, dy;
        bool takenOver;
    };
    // Horizontal strip with a takeover distance of 21: 21 is not enough, 22 is; vertical never.
    for (const Case c : {Case{21, 0, false}, Case{22, 0, true}, Case{0, 40, false}, Case{-30, 0, true}}) {
        platform::ScrollViewDef viewDef;
        viewDef.width = 480;
        viewDef.height = 300;
        // 1440 units of content in a 480 wide view leave 960 to scroll, so the 10 units dragged
        // left below have room.
        viewDef.scrollWidth = 1440;
        viewDef.vertical = false;
        viewDef.takeoverDistance = 21;
        auto view = std::make_shared<platform::ScrollView>(app->runtime(), viewDef);
        int released = 0;
        platform::ImageButtonDef def;
        def.normal = "missing.png";
        def.width = 100;
        def.height = 100;
        def.onRelease = [&](const TouchEvent&) { ++released; };
        auto button = std::make_shared<platform::ImageButton>(app->runtime(), def);
        // Spans 150..250 x 100..200, so in the cases without a takeover the finger is still on the
        // button when it lifts.
        button->placeTopLeft(150, 100);
        view->content().insert(button);
        app->systemLayer().insert(view);

        down(200, 150);
        move(200 + c.dx, 150 + c.dy);
        EXPECT_EQ(app->touches().focus(0) == view, c.takenOver) << c.dx << "," << c.dy;
        // The offset counts from the takeover, not from the first contact: with dx = 22 the finger
        // goes 200, 222, 212 and the strip ends at -10, not at +12.
        move(200 + c.dx - 10, 150 + c.dy);  // once taken over, the strip follows the finger
        up(200 + c.dx - 10, 150 + c.dy);
        EXPECT_EQ(view->offset().x, c.takenOver ? -10.0f : 0.0f) << c.dx << "," << c.dy;
        EXPECT_EQ(released, c.takenOver ? 0 : 1) << c.dx << "," << c.dy;
        // Takes the view and its button out of the layer, so the next case meets only its own.
        view->removeSelf();
    }
}

TEST_F(InputTest, SecondTouchIsIgnoredUnlessMultitouchIsOn) {
    std::vector<std::string> log;
    auto a = square(0, 0, 100, log, "a");
    auto b = square(200, 0, 100, log, "b");
    app->systemLayer().insert(a);
    app->systemLayer().insert(b);
    app->injectTouch(TouchPhase::began, 50, 50, 1);
    app->injectTouch(TouchPhase::began, 250, 50, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // Both touches end before the mode changes, so the second half starts with no finger down.
    app->injectTouch(TouchPhase::ended, 50, 50, 1);
    app->injectTouch(TouchPhase::ended, 250, 50, 2);
    log.clear();
    app->setMultitouch(true);
    app->injectTouch(TouchPhase::began, 50, 50, 1);
    app->injectTouch(TouchPhase::began, 250, 50, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(Letterbox, WindowPointsMapIntoTheContentAreaAndTheBarsClamp) {
    struct Case {
        int windowW, windowH;
        float px, py;
        float x, y;
    };
    // The content is 480 x 320 and the smaller of the two window ratios sets the scale. For 1280 x
    // 640 that is 2, so x = 640 gives (640 - 160) / 2 = 240, while x = 10 would give -75 and is
    // clamped to 0.
    const Case cases[] = {
        {960, 640, 0, 0, 0, 0},                                           // exact double size
        {960, 640, 480, 320, 240, 160}, {1280, 640, 640, 320, 240, 160},  // bars left and right, 160 pixels each
        {1280, 640, 160, 0, 0, 0},      {1280, 640, 10, 100, 0, 50},      // on the left bar: clamped to the edge
        {480, 480, 240, 80, 240, 0},                                      // bars above and below
        {480, 480, 480, 400, 480, 320},
    };
    quorvane_test::TempDir data;
    for (const auto& c : cases) {
        auto config = quorvane_test::headlessConfig(data.path());
        config.windowWidth = c.windowW;
        config.windowHeight = c.windowH;
        platform::App app(config);
        const auto p = app.windowToContent(c.px, c.py);
        EXPECT_NEAR(p.x, c.x, 1e-3) << c.windowW << "x" << c.windowH << " at " << c.px << "," << c.py;
        EXPECT_NEAR(p.y, c.y, 1e-3) << c.windowW << "x" << c.windowH << " at " << c.px << "," << c.py;
    }
}

}  // namespace
