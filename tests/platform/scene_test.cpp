/*
 * Drives the scene manager through a headless app and checks the order in which scenes are built,
 * shown, hidden and destroyed. Scenes that log their callbacks append to one shared list, which
 * the fixtures empty before each test and the tests compare with the expected order. A scene
 * switch is only requested by gotoScene and happens when a frame is run, so a frames call must
 * come between request and check; overlays open and begin to close at once. Further tests cover
 * input held across a change, how long scenes are kept, and where back leads.
 */
#include "headless_app.h"

#include <platform/focus.h>
#include <platform/scene.h>
#include <platform/widgets.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::Phase;
using platform::SceneParams;
using quorvane_test::HeadlessAppTest;

// Shared by all recording scenes, so the order between different scenes can be checked as well as
// the order within one.
std::vector<std::string> calls;

std::string phaseName(Phase p) {
    return p == Phase::will ? "will" : "did";
}

class RecordingScene : public platform::Scene {
public:
    explicit RecordingScene(std::string id) : id_(std::move(id)) {}
    void create(const SceneParams& params) override {
        calls.push_back(id_ + ".create");
        if (params.contains("toBuy2")) received = params["toBuy2"].get<int>();
        // The timer belongs to the scene's time on screen and is dropped when it hides. The
        // callback captures this, so it must not outlive the scene.
        untilHide() += timers->every(100, [this] { ++ticks; });
    }
    void show(Phase p) override { calls.push_back(id_ + ".show " + phaseName(p)); }
    void hide(Phase p) override {
        calls.push_back(id_ + ".hide " + phaseName(p));
        // Logs the parent's name from inside the hide, which shows that an overlay can still reach
        // the scene below while it is closing.
        if (p == Phase::will && parent()) calls.push_back(id_ + " calls " + parent()->sceneName());
    }
    void destroy() override { calls.push_back(id_ + ".destroy"); }

    // Set by the factory, since create already uses it.
    platform::Scheduler* timers = nullptr;
    int received = 0;
    int ticks = 0;

private:
    std::string id_;
};

class SceneTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        calls.clear();
        for (const char* name : {"a", "b", "sureBuy"}) {
            app->scenes().define(name, [this, name] {
                auto scene = std::make_unique<RecordingScene>(name);
                scene->timers = &app->scheduler();
                return scene;
            });
        }
    }
    // The cast holds because the fixture defines its names with RecordingScene only. Null comes
    // back for a scene that is not built, or no longer.
    RecordingScene* scene(const std::string& name) { return static_cast<RecordingScene*>(app->scenes().find(name)); }
};

TEST_F(SceneTest, SwitchRunsTheLifecycleInOrderBetweenFrames) {
    app->scenes().gotoScene("a");
    EXPECT_TRUE(calls.empty());  // asked for inside a frame, done between frames
    frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "a.show will", "a.show did"}));
    calls.clear();
    app->scenes().gotoScene("b", 400);
    frames(1);
    // With a fade, the first frame builds the new scene and starts both transitions; the "did"
    // calls wait for the fade to end. The new scene is already the current one.
    EXPECT_EQ(calls, (std::vector<std::string>{"b.create", "a.hide will", "b.show will"}));
    EXPECT_EQ(app->scenes().currentName(), "b");
    frames(12);  // 400 ms
    EXPECT_EQ(calls.back(), "b.show did");
    EXPECT_EQ(calls[calls.size() - 2], "a.hide did");
}

TEST_F(SceneTest, HidingCancelsTheScenesTimersAndRemovalBuildsItAfresh) {
    app->scenes().gotoScene("a");
    frames(10);
    // The pointer stays good after the switch to b, because a hidden scene is kept until it is
    // removed.
    auto* a = scene("a");
    const int ticksBefore = a->ticks;
    EXPECT_GT(ticksBefore, 0);
    app->scenes().gotoScene("b");
    frames(1);
    frames(10);
    EXPECT_EQ(a->ticks, ticksBefore);  // its repeating timer ended when it hid
    calls.clear();
    app->scenes().removeScene("a");
    // No frame is run in between: a scene that is already hidden is destroyed at once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.destroy"}));
    EXPECT_EQ(app->scenes().find("a"), nullptr);
    app->scenes().gotoScene("a");
    frames(1);
    // Index 0 still holds the "a.destroy" from above, as the list was not cleared.
    EXPECT_EQ(calls[1], "a.create");
}

TEST_F(SceneTest, RemovingTheSceneBeingLeftWaitsUntilItHasHidden) {
    app->scenes().gotoScene("a");
    frames(1);
    calls.clear();
    app->scenes().gotoScene("b", 400);
    frames(1);
    app->scenes().removeScene("a");  // as a new screen does from its create
    EXPECT_NE(app->scenes().find("a"), nullptr);
    frames(12);
    EXPECT_EQ(app->scenes().find("a"), nullptr);
    // The destroy falls between the old scene's end of hiding and the new scene's "show did",
    // which is last.
    EXPECT_EQ(calls[calls.size() - 2], "a.destroy");
}

TEST_F(SceneTest, ModalOverlayGetsItsParametersBlocksTheSceneAndCallsItWhenItCloses) {
    app->scenes().gotoScene("a");
    frames(1);
    bool sceneTouched = false;
    // Large enough that the tap at 240, 160 falls inside it. The same tap is made with the overlay
    // open and after it has gone, so the second shows that the first was really blocked.
    auto target = std::make_shared<platform::Rect>(480.0f, 320.0f);
    target->anchorX = target->anchorY = 0;
    target->onTouch = [&](const platform::TouchEvent&) { return sceneTouched = true; };
    scene("a")->view().insert(target);

    calls.clear();
    app->scenes().showOverlay("sureBuy", {100, true, {{"toBuy2", 7}}, {}});
    auto* overlay = static_cast<RecordingScene*>(app->scenes().overlay());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->received, 7);
    EXPECT_EQ(overlay->parent(), scene("a"));
    EXPECT_EQ(app->scenes().currentName(), "a");  // an overlay is never the current scene
    // Four frames are about 133 ms, enough for the 100 ms fade to finish and "show did" to be
    // logged.
    frames(4);
    tap(240, 160);
    EXPECT_FALSE(sceneTouched);

    app->scenes().hideOverlay(400);
    // Checked before another frame runs: the hide begins, and reaches the parent, inside
    // hideOverlay itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"sureBuy.create", "sureBuy.show will", "sureBuy.show did",
                                               "sureBuy.hide will", "sureBuy calls a"}));
    frames(13);
    EXPECT_EQ(app->scenes().overlay(), nullptr);
    EXPECT_EQ(calls.back(), "sureBuy.destroy");
    tap(240, 160);
    EXPECT_TRUE(sceneTouched);
}

TEST_F(SceneTest, SwitchingAwayDropsAnOpenOverlay) {
    app->scenes().gotoScene("a");
    frames(1);
    app->scenes().showOverlay("sureBuy", {});
    app->scenes().gotoScene("b");
    frames(1);
    EXPECT_EQ(app->scenes().overlay(), nullptr);
    EXPECT_EQ(app->scenes().currentName(), "b");
}

// A press by key or finger, then a new screen before its release: the release goes nowhere,
// and the button pressed does not stay pressed under an overlay.
TEST_F(SceneTest, AReleaseThatOutlivesTheScreenOfItsPressGoesNowhere) {
    enum class Change { switchScene, showOverlay, closeOverlay };
    struct Case {
        const char* name;
        bool byKey;
        Change change;
    };
    const Case cases[] = {
        {"key, then another scene", true, Change::switchScene},
        {"finger, then another scene", false, Change::switchScene},
        {"key, then an overlay", true, Change::showOverlay},
        {"finger, then an overlay", false, Change::showOverlay},
        {"key on the overlay, then it closes", true, Change::closeOverlay},
        {"finger on the overlay, then it closes", false, Change::closeOverlay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once and will call TearDown after the body, so
        // tearing down first keeps the calls paired.
        TearDown();  // a fresh app each time
        SetUp();
        app->scenes().gotoScene("a");
        frames(1);
        if (c.change == Change::closeOverlay) {
            app->scenes().showOverlay("sureBuy", {});
            frames(1);
        }
        // The button goes on the screen that is about to be left, covered or closed. This pointer
        // is not used after the change, when its scene may be gone.
        platform::Scene* owner = c.change == Change::closeOverlay ? app->scenes().overlay() : scene("a");
        int releases = 0;
        platform::ImageButtonDef look{"", "", 60, 40, {}, [&](const platform::TouchEvent&) { ++releases; }, {}};
        // The test's own shared pointer keeps the button alive after its screen is destroyed, so
        // its pressed state can still be read.
        auto button = std::make_shared<platform::ImageButton>(app->runtime(), look);
        button->setPosition(240, 160);
        owner->view().insert(button);
        auto& focus = app->focus();
        if (c.byKey) {
            focus.show();
            focus.focusOn(button);
            focus.press(platform::KeyPhase::down);
        } else {
            app->injectTouch(platform::TouchPhase::began, 240, 160);
        }
        // Without a press that really took, the checks below would pass for nothing.
        ASSERT_TRUE(button->pressed());
        switch (c.change) {
            case Change::switchScene:
                app->scenes().gotoScene("b");
                frames(1);
                break;
            case Change::showOverlay:
                app->scenes().showOverlay("sureBuy", {});
                break;
            case Change::closeOverlay:
                app->scenes().hideOverlay();
                break;
        }
        frames(1);
        // Checked before the release is sent: the change of screen alone must let the button go.
        EXPECT_FALSE(button->pressed());
        if (c.byKey) {
            focus.press(platform::KeyPhase::up);
        } else {
            app->injectTouch(platform::TouchPhase::ended, 240, 160);
        }
        frames(1);
        EXPECT_EQ(releases, 0);
    }
}

}  // namespace

namespace {

class LifetimeTest : public HeadlessAppTest {
protected:
    void SetUp() override {
        HeadlessAppTest::SetUp();
        calls.clear();
        using platform::Lifetime;
        const std::pair<const char*, Lifetime> scenes[] = {{"kept", Lifetime::kept},
                                                           {"next1", Lifetime::untilAnotherIsBuilt},
                                                           {"next2", Lifetime::untilAnotherIsBuilt},
                                                           {"visit", Lifetime::oneVisit}};
        for (const auto& [name, lifetime] : scenes) {
            // The factory gets its own copy of the name. A structured binding cannot be captured
            // by plain name in C++17, hence the initialiser.
            const auto make = [this, name = std::string(name)] {
                auto scene = std::make_unique<RecordingScene>(name);
                scene->timers = &app->scheduler();
                return scene;
            };
            app->scenes().define(name, make, lifetime);
        }
    }
    // Looks scenes up without building them, so asking does not disturb what is being measured.
    std::set<std::string> existing() {
        std::set<std::string> names;
        for (const char* name : {"kept", "next1", "next2", "visit"}) {
            if (app->scenes().find(name)) names.insert(name);
        }
        return names;
    }
};

TEST_F(LifetimeTest, OnlyABuildDiscardsAndAVisitDiscardsNothingButItself) {
    struct Step {
        const char* to;
        double fadeMs;
        std::set<std::string> existing;
    };
    // Each step starts from what the one before left. The visit in step two is built and yet
    // leaves next1 alone; building next2 then discards next1, while the visit ends by being left.
    // In step six kept already exists, so next2 survives.
    const Step steps[] = {
        {"next1", 0, {"next1"}},
        {"visit", 0, {"next1", "visit"}},  // passing through leaves the screen behind it
        {"next2", 0, {"next2"}},
        {"kept", 400, {"kept"}},  // the one left goes once it has hidden
        {"next2", 0, {"kept", "next2"}},
        {"kept", 0, {"kept", "next2"}},  // not built again, so nothing is discarded
        {"visit", 0, {"kept", "next2", "visit"}},
        {"kept", 0, {"kept", "next2"}},
    };
    for (const auto& step : steps) {
        app->scenes().gotoScene(step.to, step.fadeMs);
        frames(1);
        if (step.fadeMs > 0) {
            EXPECT_TRUE(app->scenes().find("next2")) << "still on screen during the fade";
        }
        // 15 more frames are 500 ms, past the longest fade of 400.
        frames(15);
        EXPECT_EQ(existing(), step.existing) << "to " << step.to;
    }
}

TEST_F(LifetimeTest, TheDiscardedGoBeforeTheNewSceneIsCreated) {
    app->scenes().gotoScene("next1");
    frames(1);
    app->scenes().gotoScene("visit");
    frames(1);
    calls.clear();
    app->scenes().gotoScene("next2");
    frames(1);
    // next1 is already hidden behind the visit, so it goes before the build. The visit is still on
    // screen and has to finish hiding first.
    EXPECT_EQ(calls, (std::vector<std::string>{"next1.destroy", "next2.create", "visit.hide will", "next2.show will",
                                               "visit.hide did", "visit.destroy", "next2.show did"}));
}

class BackScene : public platform::Scene {
public:
    explicit BackScene(platform::Back answer) : answer_(std::move(answer)) {}
    platform::Back back() override { return answer_; }

private:
    platform::Back answer_;
};

TEST(SceneBack, TheCurrentSceneSaysWhereBackLeads) {
    using platform::Back;
    struct Case {
        const char* name;
        Back answer;
        const char* after;
    };
    const Case cases[] = {
        {"stays", Back::stay(), "stays"}, {"quits", Back::quit(), "quits"}, {"leaves", Back::to("stays"), "stays"}};
    for (const auto& c : cases) {
        quorvane_test::TempDir data;
        platform::App app(quorvane_test::headlessConfig(data.path()));
        // Every app gets all the scenes, because the answer of "leaves" needs "stays" as its
        // target.
        for (const auto& each : cases) {
            app.scenes().define(each.name, [answer = each.answer] { return std::make_unique<BackScene>(answer); });
        }
        // Answers unlike any of the cases, so if the overlay were asked instead of the scene, the
        // comparison would fail.
        app.scenes().define("overlay", [] { return std::make_unique<BackScene>(Back::to("quits")); });
        app.scenes().gotoScene(c.name);
        app.advanceFrames(1);
        app.scenes().showOverlay("overlay");  // never the current scene: the one below answers
        EXPECT_EQ(app.scenes().back(), c.answer) << c.name;
        app.advanceFrames(1);
        // back returns the answer and, where it names a scene, also requests the switch, carried
        // out by the frame above. A quit answer leaves the current scene in place here.
        EXPECT_EQ(app.scenes().currentName(), c.after) << c.name;
    }
    quorvane_test::TempDir data;
    platform::App empty(quorvane_test::headlessConfig(data.path()));
    EXPECT_EQ(empty.scenes().back(), Back::stay()) << "before the first scene";
}

TEST_F(SceneTest, AnOverlayTellsTheSceneBelowWhenItClosesButNotWhenItGoesWithIt) {
    app->scenes().gotoScene("a");
    frames(1);
    int closed = 0;
    platform::OverlayOptions options;
    options.onClose = [&] {
        calls.push_back("closed");
        ++closed;
    };
    app->scenes().showOverlay("sureBuy", options);
    calls.clear();
    app->scenes().hideOverlay(400);
    // onClose runs as the closing begins, after the overlay's own hide call, without waiting for
    // the fade.
    EXPECT_EQ(calls, (std::vector<std::string>{"sureBuy.hide will", "sureBuy calls a", "closed"}));
    // A second request during the fade must not report the closing again.
    app->scenes().hideOverlay(400);
    frames(13);
    EXPECT_EQ(closed, 1);

    app->scenes().showOverlay("sureBuy", options);
    app->scenes().gotoScene("b");
    frames(1);
    // Still 1: an overlay dropped by a scene switch does not call onClose, as the scene it would
    // tell is being left.
    EXPECT_EQ(closed, 1);
}

}  // namespace
