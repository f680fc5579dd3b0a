// A window draws only the frames that show something new, and stands still between them.
#include "headless_app.h"
#include "window_event.h"

#include <platform/runtime.h>
#include <platform/scheduler.h>
#include <platform/tween.h>

#include <SDL.h>

#include <functional>
#include <ostream>

namespace quorvane_test {
namespace {

// A tween to x 300. The box starts at 100, so it has somewhere new to be in each frame of the run.
platform::TweenDef slide(double timeMs) {
    platform::TweenDef def;
    def.timeMs = timeMs;
    def.x = 300;
    return def;
}

// A window on SDL's dummy video driver: the loop's own decisions, with no screen behind it.
class WindowTest : public ::testing::Test {
protected:
    // The driver has to be chosen before the app is built, because SDL reads the variable when its
    // video part starts. Headless is switched off so that the app takes the path of a real window.
    // The two frames at the end draw the new objects, so a test starts from a picture that is up
    // to date.
    void SetUp() override {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        platform::AppConfig config = headlessConfig(data.path());
        config.headless = false;
        config.audio = false;
        app = std::make_unique<platform::App>(config);
        box = app->stage().add(std::make_shared<platform::Rect>(40, 40));
        box->setPosition(100, 100);
        label = app->stage().add(app->runtime().newText("still", "Boncegro FF 4F", 12));
        hidden = app->stage().add(std::make_shared<platform::Rect>(10, 10));
        hidden->visible = false;
        app->advanceFrames(2);
    }
    void TearDown() override {
        // The app goes first, so its window closes while the dummy driver is still the chosen one.
        app.reset();
        SDL_setenv("SDL_VIDEODRIVER", "", 1);
    }
    // Frames drawn over the next n frames.
    std::int64_t drawnOver(int n) {
        // The app's counter runs from its start, so the difference belongs to these frames alone.
        const auto before = app->framesDrawn();
        app->advanceFrames(n);
        return app->framesDrawn() - before;
    }

public:  // the cases of a table change them
    TempDir data;
    std::unique_ptr<platform::App> app;
    std::shared_ptr<platform::Rect> box, hidden;
    std::shared_ptr<platform::Text> label;
    platform::Subscription hold, tween;
};

// A change made once to the settled window, with the number of frames it should cost. A single
// change costs one drawing out of five frames, a running tween all five, and a change nobody can
// see none.
struct ChangeCase {
    const char* name;
    std::function<void(WindowTest&)> change;
    std::int64_t drawn;  // over the five frames after the change
    friend void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }
};

// Takes everything from WindowTest, so each row gets a window of its own and no change carries
// over to the next.
class DrawnOnChange : public WindowTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(DrawnOnChange, DrawsOnlyWhatShowsSomethingNew) {
    GetParam().change(*this);
    EXPECT_EQ(drawnOver(5), GetParam().drawn);
}

// Some rows come in pairs that differ in one point: new text draws while the same text set again
// does not, and moving a hidden object costs nothing while showing it costs one frame.
INSTANTIATE_TEST_SUITE_P(
    Changes, DrawnOnChange,
    ::testing::Values(ChangeCase{"Nothing", [](WindowTest&) {}, 0},
                      ChangeCase{"Moved", [](WindowTest& w) { w.box->x += 1; }, 1},
                      ChangeCase{"Recoloured", [](WindowTest& w) { w.box->fill = platform::kBlack; }, 1},
                      ChangeCase{"NewText", [](WindowTest& w) { w.label->setText("moved"); }, 1},
                      ChangeCase{"SameText", [](WindowTest& w) { w.label->setText("still"); }, 0},
                      ChangeCase{"HiddenObjectMoved", [](WindowTest& w) { w.hidden->x += 5; }, 0},
                      ChangeCase{"Shown", [](WindowTest& w) { w.hidden->visible = true; }, 1},
                      ChangeCase{"Removed", [](WindowTest& w) { w.box->removeSelf(); }, 1},
                      ChangeCase{"Background", [](WindowTest& w) { w.app->setBackground(platform::kWhite); }, 1},
                      ChangeCase{"Exposed",
                                 [](WindowTest& w) { w.app->handleEvent(windowEvent(SDL_WINDOWEVENT_EXPOSED)); }, 1},
                      ChangeCase{"ExposedWhileMinimised",
                                 [](WindowTest& w) {
                                     // Being minimised must not swallow the request to repaint: an
                                     // exposed window is drawn once all the same.
                                     w.app->handleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
                                     w.app->handleEvent(windowEvent(SDL_WINDOWEVENT_EXPOSED));
                                 },
                                 1},
                      ChangeCase{"Tweened", [](WindowTest& w) { w.tween = w.app->tweens().to(w.box, slide(1000)); }, 5},
                      ChangeCase{"TweenedWhileTheClockIsHeld",
                                 [](WindowTest& w) {
                                     // The hold is taken before the tween starts, so the tween
                                     // never advances and no frame differs from the last. Both
                                     // handles are kept in the fixture because locals would end
                                     // with this lambda, before the frames are counted.
                                     w.hold = w.app->holdClock();
                                     w.tween = w.app->tweens().to(w.box, slide(1000));
                                 },
                                 0}),
    [](const auto& test) { return std::string(test.param.name); });

// Walks through what may keep the loop awake. A waiting timer does not, since its time is known; a
// tween, an exposed window and a callback on every frame do. After each passing cause some frames
// are run, and the window must come to rest again.
TEST_F(WindowTest, StandsStillOnlyWhileNothingRunsByTheFrame) {
    app->advanceFrames(1);
    EXPECT_TRUE(app->standsStill());
    auto timer = app->scheduler().after(5000, [] {});
    EXPECT_TRUE(app->standsStill()) << "a timer wakes the loop at its time";
    {
        auto fade = app->tweens().to(box, slide(100));
        EXPECT_FALSE(app->standsStill());
        app->advanceFrames(10);  // the tween ends, its last step drawn
    }
    // One more frame after the tween's last step finds nothing new to show, and only then does the
    // app count as standing still.
    app->advanceFrames(1);
    EXPECT_TRUE(app->standsStill());
    app->handleEvent(windowEvent(SDL_WINDOWEVENT_EXPOSED));
    EXPECT_FALSE(app->standsStill()) << "an exposed window is painted before the loop sleeps";
    app->advanceFrames(2);
    EXPECT_TRUE(app->standsStill());
    // The callback does nothing, yet its mere registration keeps the loop running, because it is
    // owed a call in each frame.
    auto perFrame = app->scheduler().onFrame([] {});
    EXPECT_FALSE(app->standsStill());
}

}  // namespace
}  // namespace quorvane_test
