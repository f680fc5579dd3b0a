/*
 * Checks when the ads2 scene puts an advert up, how it counts the interludes that pass without
 * one, and that bingo follows either way. Each test boots the game, moves the clock by
 * milliseconds and reads the two globals that carry the state from one interlude to the next,
 * adLoaded and interludesWithoutAd. Booting has to come first, because a test that sets those
 * globals overwrites what the start-up left in them.
 */
#include "game_fixture.h"

#include "app/game.h"
#include "bingo/ad_interlude_scene.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace quorvane_test {
namespace {

// The local advert service loads 1500 ms after a request, when there is a network.
constexpr double kLoadMs = 1500;

class AdInterludeTest : public GameTest {
protected:
    // Puts an app with the network off in place before boot, so that even the advert request made
    // at start-up runs offline.
    void bootOffline() {
        platform::AppConfig config = headlessConfig(data.path());
        config.network = false;
        app = std::make_unique<platform::App>(config);
        boot(quorvane::defineAllScenes);
    }
    // Boots and waits for the advert that the start-up asks for.
    void bootWithAdvertLoaded() {
        boot(quorvane::defineAllScenes);
        ms(kLoadMs + 100);
        ASSERT_TRUE(globals().adLoaded);
    }
    bool advertOnShow() { return app->systemLayer().findByName("advert") != nullptr; }
    std::string scene() { return app->scenes().currentName(); }

    // One interlude, then a second in bingo; whether it showed an advert.
    bool interlude() {
        // The advert is looked for right at its step; the second wait then runs to 1000 ms past
        // kLeaveMs, counted from entry. A false result also needs the advert of an earlier
        // interlude to have left the system layer by now.
        goTo("ads2");
        ms(quorvane::kAdvertStepMs);
        const bool shown = advertOnShow();
        ms(quorvane::kLeaveMs - quorvane::kAdvertStepMs + 1000);
        EXPECT_EQ(scene(), "bingo");
        return shown;
    }
};

// The fields interludesBefore and loaded are set before the interlude, while the others are what
// must hold after its advert step.
struct AdvertCase {
    const char* name;
    int interludesBefore;
    bool loaded;
    bool shown;
    int interludesAfter;
    bool loadRequested;
    friend void PrintTo(const AdvertCase& c, std::ostream* out) { *out << c.name; }
};

class AdvertTable : public AdInterludeTest, public ::testing::WithParamInterface<AdvertCase> {};

TEST_P(AdvertTable, AdvertStepFollowsTheTable) {
    const AdvertCase c = GetParam();
    bootWithAdvertLoaded();
    // The start-up's request has already been answered here, so where adLoaded is set to false, a
    // later true can only come from a request made during the interlude.
    globals().interludesWithoutAd = c.interludesBefore;
    globals().adLoaded = c.loaded;

    goTo("ads2");
    ms(quorvane::kAdvertStepMs);
    EXPECT_EQ(advertOnShow(), c.shown);
    EXPECT_EQ(globals().interludesWithoutAd, c.interludesAfter);
    // Showing an advert uses it up: SecondLoaded ends with the flag false, while FirstLoaded keeps
    // its advert for the next interlude.
    EXPECT_EQ(globals().adLoaded, c.loaded && !c.shown);
    ms(kLoadMs + 100);
    EXPECT_EQ(globals().adLoaded, c.loadRequested || (c.loaded && !c.shown));
}

INSTANTIATE_TEST_SUITE_P(Interlude, AdvertTable,
                         ::testing::Values(AdvertCase{"FirstLoaded", 0, true, false, 1, false},
                                           AdvertCase{"FirstNotLoaded", 0, false, false, 1, true},
                                           AdvertCase{"SecondLoaded", 1, true, true, 0, false},
                                           AdvertCase{"LaterLoaded", 4, true, true, 0, false},
                                           AdvertCase{"SecondNotLoaded", 1, false, false, 2, true},
                                           AdvertCase{"LaterNotLoaded", 3, false, false, 4, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// The first interlude only raises the count to 1, and the second shows the loaded advert and sets
// it back to 0. The third finds none loaded and asks for one, which is there for the fourth.
TEST_F(AdInterludeTest, WhileAdvertsLoadEverySecondInterludeShowsOne) {
    bootWithAdvertLoaded();
    std::vector<bool> shown;
    for (int i = 0; i < 6; ++i) shown.push_back(interlude());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false, true}));
}

TEST_F(AdInterludeTest, WithoutANetworkNoAdvertShowsAndBingoStillFollows) {
    bootOffline();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(interlude());
        EXPECT_EQ(globals().interludesWithoutAd, i);
        EXPECT_FALSE(globals().adLoaded);
    }
}

TEST_F(AdInterludeTest, AdvertThatLoadsLateShowsAtTheNextInterlude) {
    boot(quorvane::defineAllScenes);
    globals().interludesWithoutAd = 3;  // three interludes have passed without an advert
    EXPECT_FALSE(interlude());          // its step comes before the start-up's advert has loaded
    EXPECT_TRUE(globals().adLoaded);
    EXPECT_TRUE(interlude());
    EXPECT_EQ(globals().interludesWithoutAd, 0);
}

TEST_F(AdInterludeTest, SwitchesToBingoTwoSecondsInEvenWhileAnAdvertShows) {
    bootWithAdvertLoaded();
    globals().interludesWithoutAd = 1;
    goTo("ads2");
    ms(quorvane::kLeaveMs - 100);
    EXPECT_EQ(scene(), "ads2");
    EXPECT_TRUE(advertOnShow());
    // This moves from 100 ms before the switch to 50 ms after it. The advert hangs in the system
    // layer, not in a scene, so it outlasts the change.
    ms(150);
    EXPECT_EQ(scene(), "bingo");
    EXPECT_TRUE(advertOnShow());
}

}  // namespace
}  // namespace quorvane_test
