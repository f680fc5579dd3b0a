#include "menu_fixture.h"

#include <platform/services.h>
#include <platform/sound.h>

namespace quorvane_test {
namespace {

using quorvane::SaveRecord;

struct PurseCase {
    double highScore;
    int tokens;
    std::int64_t geld;
    std::string record;
    std::string cookie;
};

class MainMenuTexts : public MenuTest, public ::testing::WithParamInterface<PurseCase> {};

TEST_P(MainMenuTexts, ShowTheRecordMoneyAndTokensOfTheSaveRecord) {
    const PurseCase& c = GetParam();
    SaveRecord stored;
    stored.highScore = c.highScore;
    stored.tokens = c.tokens;
    stored.geld = c.geld;
    bootWith(stored);
    goTo("menu");
    EXPECT_EQ(textOf("menu.record"), c.record);
    EXPECT_EQ(textOf("menu.leaderboard"), "  Online Leaderboard:");
    EXPECT_EQ(textOf("purse.money"), std::to_string(c.geld));
    EXPECT_EQ(textOf("purse.tokens"), std::to_string(c.tokens));
    EXPECT_TRUE(find(c.cookie)) << c.cookie;
}

INSTANTIATE_TEST_SUITE_P(Records, MainMenuTexts,
                         ::testing::Values(PurseCase{10000, 1, 5000, "Vozezoda Record: ---", "cookie1.png"},
                                           PurseCase{12.5, 2, 5000, "Vozezoda Record:  12.5 sec.", "cookie2.png"},
                                           PurseCase{9.125, 7, -250, "Vozezoda Record:  9.125 sec.", "cookie3.png"},
                                           PurseCase{20, 0, 0, "Vozezoda Record:  20 sec.", "cookie0.png"},
                                           PurseCase{15.5, -3, 100, "Vozezoda Record:  15.5 sec.", "cookie0.png"}));

TEST_F(MenuTest, SplashFillsItsBarThenFadesToTheMenu) {
    bootWith(SaveRecord{});
    ASSERT_EQ(app->scenes().currentName(), "splash");
    ms(5850);
    auto fill = find("splash.fill");
    ASSERT_TRUE(fill);
    EXPECT_FLOAT_EQ(fill->width(), 55);
    EXPECT_FLOAT_EQ(fill->x, 240);
    EXPECT_EQ(app->scenes().currentName(), "splash");
    ms(600);
    EXPECT_EQ(app->scenes().currentName(), "menu");
}

class MainMenuLeaderboard : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        SaveRecord stored;
        stored.highScore = 12.5;
        bootWith(stored);
        goTo("menu");
    }
    nlohmann::json submitted() {
        return platform::JsonStore(data.path()).load("leaderboard.json").table[game->settings.leaderboardAndroid];
    }
};

TEST_F(MainMenuLeaderboard, SignInSwapsTheButtonsAtTheNextPollAndViewSubmitsMilliseconds) {
    EXPECT_TRUE(shown("buttonlogin.png"));
    EXPECT_FALSE(shown("buttonview.png"));
    // Pressing and sliding off still signs in: the button acts on every phase.
    down(225, 94);
    move(300, 200);
    up(300, 200);
    ms(1000);
    EXPECT_TRUE(app->leaderboard().isConnected());
    EXPECT_TRUE(shown("buttonlogin.png")) << "the menu mirrors the service only at its poll";
    ms(3000);
    EXPECT_FALSE(shown("buttonlogin.png"));
    EXPECT_TRUE(shown("buttonview.png"));

    tap(225, 94);
    ms(400);
    EXPECT_EQ(submitted(), nlohmann::json::array({12500.0}));
    EXPECT_TRUE(app->systemLayer().findByName("leaderboard")) << "the boards open once the service answered";
}

TEST_F(MainMenuLeaderboard, ButtonsLeadToTheirScenes) {
    const std::vector<std::pair<std::pair<float, float>, std::string>> buttons{{{110, 160}, "powerups"},
                                                                               {{230, 160}, "shop1"},
                                                                               {{405, 70}, "levelselect"},
                                                                               {{375, 245}, "dragrace"},
                                                                               {{460, 300}, "opties"}};
    for (const auto& [point, scene] : buttons) {
        goTo("menu");
        tap(point.first, point.second);
        frames(1);
        EXPECT_EQ(app->scenes().currentName(), scene);
    }
}

TEST_F(MenuTest, MusicStartsOnceAndPlaysOnAcrossMenuVisits) {
    bootWith(SaveRecord{});
    goTo("menu");
    const platform::StreamId first = globals().backgroundMusic;
    ASSERT_TRUE(first.valid());
    EXPECT_TRUE(app->sound().isPlaying(globals().backgroundMusicChannel));
    EXPECT_FLOAT_EQ(app->sound().masterVolume(), 1);
    for (const char* elsewhere : {"opties", "levelselect", "shop1"}) {
        goTo(elsewhere);
        EXPECT_TRUE(app->sound().isPlaying(1)) << elsewhere;
        goTo("menu");
    }
    EXPECT_EQ(globals().backgroundMusic.index, first.index) << "no second copy was loaded";
    EXPECT_TRUE(app->sound().isPlaying(1));
}

TEST_F(MenuTest, MenuIsSilentWhenTheMusicSwitchIsOff) {
    SaveRecord stored;
    stored.musicOn = false;
    bootWith(stored);
    goTo("menu");
    EXPECT_FLOAT_EQ(app->sound().masterVolume(), 0);
    EXPECT_TRUE(app->sound().isPlaying(1)) << "the music runs on at volume 0";
}

}  // namespace
}  // namespace quorvane_test
