/*
 * Boots the whole game on a chosen save record and reads back what the splash and the main menu
 * show, play and write to disk. Most tests fill a SaveRecord, pass it to bootWith, go to the
 * "menu" scene and then look objects up by name. The leaderboard tests depend on order: a first
 * tap signs in, a wait carries the menu past its next poll, and a second tap on the same spot
 * opens the boards. Two plain tests call the text formatters without a game.
 */
#include "menu_fixture.h"
#include "menus/main_menu_scene.h"
#include "core/ui/purse_corner.h"

#include <filesystem>

#include <platform/services.h>
#include <platform/sound.h>

#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quorvane_test {
namespace {

using quorvane::SaveRecord;

// One row of the table: the first three values go into the save record, the rest is what the menu
// must then show. An empty record text means that line is not compared. The cookie picture stops
// at both ends: 0 and -3 tokens give cookie0.png, 3 and 7 give cookie3.png.
struct PurseCase {
    const char* name;
    double highScore;
    int tokens;
    std::int64_t money;
    std::string moneyShown;
    std::string record;
    std::string cookie;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
    // otherwise print the parameter's raw contents.
    friend void PrintTo(const PurseCase& c, std::ostream* out) { *out << c.name; }
};

class MainMenuTexts : public MenuTest, public ::testing::WithParamInterface<PurseCase> {};

// The centre of a text turned about its centre stays put: its unturned box is what must fit.
bool within(const platform::DisplayObject& text, const platform::DisplayObject& picture) {
    // Positions are centres, so half the width goes to either side. A picture at x 100 that is 40
    // wide spans 80 to 120; a text at 104 that is 30 wide spans 89 to 119 and fits. Touching an
    // edge still counts as inside.
    const float left = picture.x - picture.width() / 2, right = picture.x + picture.width() / 2;
    return text.x - text.width() / 2 >= left && text.x + text.width() / 2 <= right;
}

// Checks the wording first and the geometry after it, so that the extreme rows also prove that the
// longest texts still fit the note, the money bag and the cookie.
TEST_P(MainMenuTexts, ShowTheRecordMoneyAndTokensOfTheSaveRecordInsideTheirPictures) {
    const PurseCase& c = GetParam();
    SaveRecord stored;
    stored.highScore = c.highScore;
    stored.tokens = c.tokens;
    stored.money = c.money;
    bootWith(stored);
    goTo("menu");
    // LongestValues alone leaves this empty: its record, a huge negative number, is tested for its
    // fit on the paper and not for its digits.
    if (!c.record.empty()) {
        EXPECT_EQ(textOf("menu.record"), c.record);
    }
    EXPECT_EQ(textOf("menu.leaderboard"), "  Online Leaderboard:");
    EXPECT_EQ(textOf("purse.money"), c.moneyShown);
    EXPECT_EQ(textOf("purse.tokens"), std::to_string(c.tokens));
    EXPECT_TRUE(find(c.cookie)) << c.cookie;

    // The paper note of "bulletin.png": 28 to 172 across, 33 to 88 down.
    auto record = find<platform::Text>("menu.record");
    auto label = find<platform::Text>("menu.leaderboard");
    // Both pointers are dereferenced below, so a missing text has to end the test here.
    ASSERT_TRUE(record && label);
    // This line's x is its left edge, so the scaled width is added whole. The limit of 168 keeps
    // four units free before the paper's right edge at 172.
    EXPECT_LE(record->x + record->width() * record->xScale, 172 - 4) << "the record line runs to the paper's edge";
    for (const auto& line : {record, label}) {
        // Vertically both lines are placed by their centre, hence half the height up and down.
        EXPECT_GE(line->y - line->height() / 2, 33) << line->name;
        EXPECT_LE(line->y + line->height() / 2, 88) << line->name << " leaves the paper";
    }
    auto money = find<platform::Text>("purse.money");
    EXPECT_TRUE(within(*money, *find("geldzak.png"))) << "the money leaves the bag";
    // The size on screen is the font size times the scale, so a text shrunk to fit the bag cannot
    // pass the test above by becoming tiny.
    EXPECT_GE(money->fontSize() * money->xScale, 13) << "the money is too small to read";
    auto tokens = find<platform::Text>("purse.tokens");
    // The longest count is "-2147483648", eleven characters, from the row with the smallest int.
    EXPECT_LE(tokens->width(), find(c.cookie)->width() / 2) << "the token count outgrows its place";
}

// The rows cover a fresh record of 10000, which shows as "---", fractions printed without padding
// (12.5, 9.125), whole seconds without a decimal point, debts, and the limits of each number type.
// The lambda turns the case name into the test name, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Records, MainMenuTexts,
    ::testing::Values(
        PurseCase{"Fresh", 10000, 1, 5000, "5000", "Vozezoda Record: ---", "cookie1.png"},
        PurseCase{"HalfSecond", 12.5, 2, 5000, "5000", "Vozezoda Record:  12.5 sec.", "cookie2.png"},
        PurseCase{"ThreeDecimalsAndDebt", 9.125, 7, -250, "-250", "Vozezoda Record:  9.125 sec.", "cookie3.png"},
        PurseCase{"WholeSecondsNoTokens", 20, 0, 0, "0", "Vozezoda Record:  20 sec.", "cookie0.png"},
        PurseCase{"NegativeTokens", 15.5, -3, 100, "100", "Vozezoda Record:  15.5 sec.", "cookie0.png"},
        PurseCase{"LongestValues", -1.7976931348623157e308, std::numeric_limits<int>::min(),
                  std::numeric_limits<std::int64_t>::min(), "-9.22Qi", "", "cookie0.png"},
        PurseCase{"LargestValues", 9999.999, std::numeric_limits<int>::max(), std::numeric_limits<std::int64_t>::max(),
                  "9.22Qi", "Vozezoda Record:  9999.999 sec.", "cookie3.png"}),
    [](const auto& test) { return std::string(test.param.name); });

// The rows sit on the borders between formats: 99999 stays whole and 100000 becomes 100K. 999999
// proves the cut, since rounding would carry it to 1M while 999K is expected. Negative amounts are
// cut towards zero, and trailing zeros go: 1050000 gives 1.05M and 1000000 gives 1M.
TEST(PurseAmount, IsWholeBelowAHundredThousandThenThreeFiguresCutNotRounded) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {99999, "99999"},          {-99999, "-99999"},  {100000, "100K"},     {123456, "123K"},
        {999999, "999K"},          {1000000, "1M"},     {1050000, "1.05M"},   {1234567, "1.23M"},
        {-1234567, "-1.23M"},      {12345678, "12.3M"}, {30000000000, "30B"}, {999999999999999, "999T"},
        {1000000000000000, "1Qa"},
    };
    for (const auto& [money, shown] : cases) EXPECT_EQ(quorvane::purseAmount(money), shown) << money;
}

// The largest double has 309 digits before the decimal point. The total length therefore shows
// that nothing was truncated or written with an exponent.
TEST(RecordLine, PrintsEveryDigitOfTheLargestRecord) {
    const std::string line = quorvane::recordLine(1.7976931348623157e308);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the line begins with this text.
    EXPECT_EQ(line.rfind("Vozezoda Record:  17976931348623157", 0), 0u) << line;
    EXPECT_EQ(line.size(), std::string("Vozezoda Record:  ").size() + 309 + std::string(" sec.").size());
}

// At 5850 ms the bar has its full width of 55 and the splash is still current; 600 ms later, at
// 6450 ms, the menu must have taken over. Changing the splash's timing means moving both waits.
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

// Starts each test in the menu with an unassisted record of 12.5 seconds and nobody signed in.
class MainMenuLeaderboard : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        SaveRecord stored;
        stored.highScore = 12.5;
        bootWith(stored);
        goTo("menu");
    }
    // Loads the file anew on each call, so it sees what has reached the disk by then. Indexing by
    // a missing board gives a json null, which makes a comparison fail and does not throw.
    nlohmann::json submitted() {
        return platform::JsonStore(data.path()).load("leaderboard.json").table[game->settings.leaderboardAndroid];
    }
};

// One second after the press the service is connected but the buttons are still the old ones;
// three seconds more carry the menu past its poll. The record of 12.5 seconds must arrive as
// 12500.0 milliseconds, once.
TEST_F(MainMenuLeaderboard, SignInSwapsTheButtonsAtTheNextPollAndViewSubmitsMilliseconds) {
    EXPECT_TRUE(shown("buttonlogin.png"));
    EXPECT_FALSE(shown("buttonview.png"));
    EXPECT_FALSE(shown("menu.recordAssisted"));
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

    // The view button now stands where the login button was, so the same point submits the record
    // and opens the boards. The 400 ms give the service time to answer.
    tap(225, 94);
    ms(400);
    EXPECT_EQ(submitted(), nlohmann::json::array({12500.0}));
    EXPECT_TRUE(app->systemLayer().findByName("leaderboard")) << "the boards open once the service answered";
}

// A record set with an assist is the player's own: marked in the menu, kept off the boards.
TEST_F(MenuTest, AnAssistedRecordIsMarkedAndKeptOffTheBoards) {
    SaveRecord stored;
    stored.highScore = 12.5;
    stored.highScoreAssisted = true;
    bootWith(stored);
    goTo("menu");
    EXPECT_TRUE(shown("menu.recordAssisted"));
    EXPECT_EQ(textOf("menu.record"), "Vozezoda Record:  12.5 sec.");
    // The first tap signs in, 3400 ms take the menu past its poll, and the second tap presses the
    // view button.
    tap(225, 94);
    ms(3400);
    tap(225, 94);
    ms(400);
    EXPECT_TRUE(app->systemLayer().findByName("leaderboard")) << "the boards still open";
    // The table is const here, and a const json must not be indexed by a key it lacks, so contains
    // asks for the board.
    const auto boards = platform::JsonStore(data.path()).load("leaderboard.json").table;
    EXPECT_FALSE(boards.contains(game->settings.leaderboardAndroid)) << boards.dump();
}

TEST_F(MainMenuLeaderboard, TheBackKeyClosesTheBoardsAndOnlyThem) {
    tap(225, 94);
    ms(3400);
    tap(225, 94);
    ms(400);
    ASSERT_TRUE(app->systemLayer().findByName("leaderboard"));
    // The open boards take the first back key for themselves. Only a second press, with nothing
    // left on top of the menu, asks to quit.
    press("back");
    EXPECT_FALSE(app->systemLayer().findByName("leaderboard"));
    EXPECT_FALSE(app->quitRequested()) << "the key that closed the boards also left the game";
    press("back");
    EXPECT_TRUE(app->quitRequested()) << "with the boards closed the back key is the menu's again";
}

// A fresh save still holds the no-record value, so the board must print "---" for the player where
// a time would stand.
TEST_F(MenuTest, LocalBoardListsTheNoRecordValueWithoutATime) {
    bootWith(SaveRecord{});
    goTo("menu");
    tap(225, 94);
    ms(3400);
    tap(225, 94);
    ms(400);
    auto board = std::dynamic_pointer_cast<platform::Group>(app->systemLayer().findByName("leaderboard"));
    ASSERT_TRUE(board);
    std::vector<std::string> lines;
    // Children that are not texts are passed over. The comparison below covers number and order
    // too, so an extra line on the board fails the test.
    for (const auto& child : board->children()) {
        if (auto text = std::dynamic_pointer_cast<platform::Text>(child)) lines.push_back(text->text());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Leaderboard", "1.  Grandpa  ---", "Tap to close"}));
}

TEST_F(MainMenuLeaderboard, ButtonsLeadToTheirScenes) {
    const std::vector<std::pair<std::pair<float, float>, std::string>> buttons{{{110, 160}, "powerups"},
                                                                               {{230, 160}, "shop1"},
                                                                               {{405, 70}, "levelselect"},
                                                                               {{375, 245}, "dragrace"},
                                                                               {{460, 300}, "opties"}};
    // Each tap leaves the menu, so every round has to go back to it first. The single frame lets
    // the scene change take place.
    for (const auto& [point, scene] : buttons) {
        goTo("menu");
        tap(point.first, point.second);
        frames(1);
        EXPECT_EQ(app->scenes().currentName(), scene);
    }
}

// Remembers the stream of the first visit and compares its index after three round trips; the
// channel has to be playing in every scene on the way.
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

TEST_F(MenuTest, FailedSaveIsToldOnceAtTheNextMenuAndTheGameGoesOn) {
    bootWith(SaveRecord{});
    goTo("menu");
    EXPECT_FALSE(shown("menu.savenotice"));
    const auto recordFile = data.path() / quorvane::kSettingsFile;
    std::filesystem::remove(recordFile);
    // A directory with something in it now stands at the save file's path, so a file can neither
    // be opened there for writing nor be renamed over it.
    std::filesystem::create_directories(recordFile / "in the way");  // every save now fails
    record().money = 1;
    // Two failures before the next menu visit must lead to one notice. The notice appears on
    // entering the menu, hence the detour through the options.
    game->save();
    game->save();
    goTo("opties");
    goTo("menu");
    EXPECT_TRUE(shown("menu.savenotice"));
    EXPECT_EQ(record().money, 1);
    goTo("opties");
    goTo("menu");
    EXPECT_FALSE(shown("menu.savenotice")) << "told once is enough";
}

// The switch acts on the master volume and not on the channel, so turning it on again needs no
// restart of the music.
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
