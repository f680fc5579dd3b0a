// Where the back key leads from each screen outside a race (the races answer in the race tests).

#include "app/game.h"
#include "game_fixture.h"

#include <platform/scene.h>

#include <string>

namespace {

using platform::Back;

class BackKeyTest : public quorvane_test::GameTest {
protected:
    void SetUp() override {
        quorvane_test::GameTest::SetUp();
        // Each test starts with the real screens, as their own back answers are what is tested.
        boot(quorvane::defineAllScenes);
    }
};

TEST_F(BackKeyTest, EveryScreenSaysWhereBackLeads) {
    struct Case {
        const char* scene;
        Back expected;
    };
    const Case cases[] = {
        {"menu", Back::quit()},         {"levelselect", Back::to("menu")}, {"shop1", Back::to("menu")},
        {"powerups", Back::to("menu")}, {"opties", Back::to("menu")},      {"calibration", Back::to("opties")},
        {"splash", Back::stay()},       {"bingo", Back::stay()},           {"ads2", Back::stay()},
    };
    for (const auto& c : cases) {
        goTo(c.scene);
        ASSERT_EQ(app->scenes().currentName(), c.scene);
        // back() returns the decision and also sets it going; the frame run below gives a switch
        // time to happen.
        EXPECT_EQ(app->scenes().back(), c.expected) << c.scene;
        frames(1);
        // For quit and stay the same screen has to remain current: after back from splash it is
        // still splash.
        const std::string now = c.expected.way == Back::Way::toScene ? c.expected.scene : c.scene;
        EXPECT_EQ(app->scenes().currentName(), now) << "back from " << c.scene;
    }
}

TEST_F(BackKeyTest, TheAssistPageAndTheEndingLeadWhereTheyWereOpenedFor) {
    for (const char* scene : {"assist", "ending"}) {
        for (const char* leadsBackTo : {"opties", "levelselect"}) {
            // Set before the switch to the screen under test; the same scene must lead to a
            // different target in each round.
            globals().leadsBackTo = leadsBackTo;
            goTo(scene);
            key("back");
            // Ends after 60 frames at the latest, so a switch that never finishes fails the check
            // below instead of hanging.
            for (int i = 0; i < 60 && app->scenes().switching(); ++i) frames(1);  // the ending fades out
            EXPECT_EQ(app->scenes().currentName(), leadsBackTo) << scene;
        }
    }
}

TEST_F(BackKeyTest, BackInTheMenuClosesTheAppAndPressingAloneDoesNothing) {
    goTo("menu");
    app->injectKey("back", platform::KeyPhase::down);
    EXPECT_FALSE(app->quitRequested());
    app->injectKey("back", platform::KeyPhase::up);
    EXPECT_TRUE(app->quitRequested());
}

TEST(BackKeyPlatform, OnlyAndroidGetsAKeyHandler) {
    quorvane_test::TempDir data;
    auto config = quorvane_test::headlessConfig(data.path());
    // Set before the game is built from the config. The menu is used because back quits there, so
    // a handler present on this platform would show up as a quit request.
    config.platformName = "iPhone OS";
    quorvane::Game game(config);
    platform::App& app = game.app();
    app.advanceFrames(1);
    app.scenes().gotoScene("menu");
    app.advanceFrames(1);
    app.injectKey("back", platform::KeyPhase::up);
    EXPECT_FALSE(app.quitRequested());
}

}  // namespace
