/*
 * Brings races to their end and checks what follows: place, prizes, unlocked levels, the photo and
 * its saving, and where the back key and the arrow lead. Most tests go through finishWith, which
 * sets the player and opponent 1 down around the line in a paused world, so the outcome rests on
 * chosen distances and not on a drive. A finish passes through two stages, a second in which
 * nothing answers and then the shown photo, and untilPhoto steps from the first to the second. The
 * last tests check that leaving a race takes its callbacks with it and that a bot can win by real
 * play.
 */
#include "race_fixture.h"

#include "file_size_limit.h"

#include "core/level_catalogue.h"
#include "race/race_config.h"
#include "race/result_sheet.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace quorvane_test {
namespace {

using quorvane::at1;
using quorvane::SaveRecord;

class Finish : public RaceTest {
protected:
    // Puts the player's rear wheel just past the line, and opponent 1's `lead` units farther on,
    // with the world held still so that the finishing frame sees exactly these places.
    void finishWith(float lead) {
        // The start has to be over before anything is moved, since the finish is to be seen by a
        // race that is already running.
        untilStartSignal();
        // Paused before the rigs are moved, or the physics step of the next frame would shift them
        // and blur a lead as small as half a unit.
        race().world().pause();
        const float line = -static_cast<float>(race().config().length);
        const auto& me = race().player();
        shiftRig(me, line - 1 - me.rearX());
        const auto& opponent = opponentRig(0);
        shiftRig(opponent, line - 1 - lead - opponent.rearX());
        frames(1);
    }
    // The photo follows a second after the finish; 31 frames are that second at 30 frames a
    // second, plus one to spare.
    void untilPhoto() { frames(31); }
};

// The money is the prize alone, added to the 5000 a fresh record holds, whereas the balls are the
// full count expected after the race.
struct RewardCase {
    const char* name;
    SaveRecord record;
    float opponentLead;
    int place;
    long long money;
    int balls;
    const char* rewardLine;
    friend void PrintTo(const RewardCase& c, std::ostream* out) { *out << c.name; }
};

SaveRecord holding(SaveRecord r, int balls) {
    r.bingoBalls = balls;
    return r;
}

class Rewards : public Finish, public ::testing::WithParamInterface<RewardCase> {};

// The same place has to show up in several spots at once: the race, the record, the result texts
// and the choice between the win and the lose text.
TEST_P(Rewards, PayThePlaceWithTheFactors) {
    const RewardCase& c = GetParam();
    enterRace(c.record);
    finishWith(c.opponentLead);
    EXPECT_EQ(race().progress(), quorvane::RaceProgress::finished);
    EXPECT_EQ(race().place(), c.place);
    EXPECT_EQ(record().money, 5000 + c.money);
    EXPECT_EQ(record().bingoBalls, c.balls);
    EXPECT_EQ(find<platform::Text>("reward")->text(), c.rewardLine);
    EXPECT_EQ(find<platform::Text>("balls")->text(), "Balls:  " + std::to_string(c.balls));
    EXPECT_EQ(find<platform::Text>("levelscore")->text(), std::to_string(c.place));
    EXPECT_EQ(find("wintext")->visible, c.place == 1);
    EXPECT_EQ(find("losetext")->visible, c.place != 1);
    EXPECT_TRUE(find("paper.png")->visible) << "the paper comes in the frame its texts come";
    EXPECT_FALSE(find("boostbutton")->visible);
}

// A lead of 0 is a tie and goes to the player. The balls won replace those held instead of adding
// to them: 7 held become 3, and with the doubling boost 2 held become 6. Both boosts double their
// own prize and leave the other as it is.
INSTANTIATE_TEST_SUITE_P(Race, Rewards,
                         ::testing::Values(RewardCase{"LevelWithAnOpponentTakesTheBetterPlace", holding({}, 7), 0, 1,
                                                      1000, 3, "Reward:  +1000"},
                                           RewardCase{"OpponentJustAheadIsAhead", {}, 0.5f, 2, 500, 1, "Reward:  +500"},
                                           RewardCase{"PocketMoneyDoublesTheMoney", withSlotBoost(10), 0, 1, 2000, 3,
                                                      "Reward:  +2000"},
                                           RewardCase{"ExtraBallsDoubleTheBalls", holding(withSlotBoost(6), 2), 0, 1,
                                                      1000, 6, "Reward:  +1000"}),
                         [](const auto& test) { return std::string(test.param.name); });

// A plus sign is put before zero and gains, while a loss brings the minus of its own number, so
// "+-10000" must not appear.
TEST(RewardText, ALossShowsItsOwnMinusSign) {
    const std::pair<long long, const char*> cases[] = {
        {1000, "Reward:  +1000"}, {0, "Reward:  +0"}, {-10000, "Reward:  -10000"}};
    for (const auto& [money, line] : cases) EXPECT_EQ(quorvane::rewardLineText(money), line);
}

TEST_F(Finish, CountsAndPrizesOnTopOfTheLargestAmountsStopThere) {
    SaveRecord r;
    r.racesStarted = std::numeric_limits<int>::max();
    // First place pays 1000 but there is room for 10 more, so a plain addition would overflow,
    // which is undefined for signed integers. The sum has to stop at the maximum.
    r.money = std::numeric_limits<std::int64_t>::max() - 10;
    enterRace(r);
    finishWith(0);
    EXPECT_EQ(record().racesStarted, std::numeric_limits<int>::max());
    EXPECT_EQ(record().money, std::numeric_limits<std::int64_t>::max());
}

// Second place pays 50 in this race, against 500 on level 1, so the prizes depend on the level as
// well as on the place.
TEST_F(Finish, SecondPlaceInADuelOfArea2) {
    enterRace({}, 2);
    finishWith(1);
    EXPECT_EQ(race().place(), 2);
    EXPECT_EQ(record().money, 5050);
    EXPECT_EQ(record().bingoBalls, 1);
}

// The slot is the one-based place in levelsWon and is not the level's id: id 302 belongs to slot 5
// and id 9 to slot 21.
struct UnlockCase {
    const char* name;
    int levelId;
    int levelsBefore;
    int slot;
    int levelsAfter;
    friend void PrintTo(const UnlockCase& c, std::ostream* out) { *out << c.name; }
};

class Unlocking : public Finish, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(Unlocking, AFirstPlaceMarksTheSlotAndOpensByTheTable) {
    SaveRecord r;
    r.levels = GetParam().levelsBefore;
    enterRace(r, GetParam().levelId);
    finishWith(-5000);  // nobody near
    frames(1);
    EXPECT_EQ(at1(record().levelsWon, GetParam().slot), 1);
    EXPECT_EQ(record().levels, GetParam().levelsAfter);
    // Loaded from disk, so that a level opened in memory but not stored makes the test fail.
    const auto stored = platform::JsonStore(data.path()).load(quorvane::kSettingsFile);
    EXPECT_EQ(stored.table["levels"], GetParam().levelsAfter);
}

// A win raises the count of levels but does not lower it: the final with id 302 opens 3, yet a
// record that already has 4 keeps 4.
INSTANTIATE_TEST_SUITE_P(Race, Unlocking,
                         ::testing::Values(UnlockCase{"LevelOneOpensAreaTwo", 1, 1, 1, 2},
                                           UnlockCase{"AreaTwoFinalOpensAreaThree", 302, 2, 5, 3},
                                           UnlockCase{"LevelsAreNeverLowered", 302, 4, 5, 4},
                                           UnlockCase{"RegularRaceOpensNothing", 102, 2, 3, 2},
                                           UnlockCase{"AreaSixFinalOpensTheSpinRace", 9, 6, 21, 7}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(UnlockTable, RaisesOnlyAtTheAreaFinals) {
    // Indexed by slot, with entry 0 unused because slots start at 1. A zero means the win opens
    // nothing, so the count stays at 1; slot 5, for example, opens 3.
    const std::array<int, 22> opens{0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 7};
    for (int slot = 1; slot <= 21; ++slot) {
        const int expected = opens.at(static_cast<std::size_t>(slot));
        EXPECT_EQ(quorvane::levelsAfterWin(slot, 1), expected ? expected : 1) << slot;
        // 8 lies above everything the table opens, so no win may change it.
        EXPECT_EQ(quorvane::levelsAfterWin(slot, 8), 8) << slot;
    }
}

// The back key and the arrow in each state of a race.
enum class Stage { racing, beforePhoto, photoShown, fallen };

struct RaceBackCase {
    const char* name;
    const char* scene;
    int levelId;
    bool endingSeen;
    Stage stage;
    platform::Back expected;
    const char* leadsBackTo;  // afterwards
    friend void PrintTo(const RaceBackCase& c, std::ostream* out) { *out << c.name; }
};

class RaceBack : public Finish, public ::testing::WithParamInterface<RaceBackCase> {
protected:
    // The player alone past the line, or on his face, with the world held still.
    void reach(Stage stage) {
        untilStartSignal();
        // Returns before the pause, so this stage is a race still under way with its world moving.
        if (stage == Stage::racing) return;
        race().world().pause();
        const auto& me = race().player();
        if (stage == Stage::fallen) {
            // Sets the head low and 60 units ahead of the rear wheel; y grows downwards, so 290 is
            // near the ground. The next frame lets the race notice the fall.
            me.head->setTransform({me.rearX() - 60, 290}, 0);
        } else {
            shiftRig(me, -static_cast<float>(race().config().length) - 1 - me.rearX());
        }
        frames(1);
        if (stage == Stage::photoShown) untilPhoto();
    }
};

// Back as the key or the pause card's "Quit race" asks it of the scene manager.
TEST_P(RaceBack, LeadsByTheRaceAndItsState) {
    const RaceBackCase& c = GetParam();
    SaveRecord r;
    r.levels = 7;
    r.endingSeen = c.endingSeen;
    enterScene(r, c.scene, c.levelId);
    reach(c.stage);
    // Set just before the call, so that any other value afterwards must come from back() itself.
    globals().leadsBackTo = "opties";
    // back() gives its answer at once, but the scene changes with the next frame, which is why the
    // name is checked later.
    EXPECT_EQ(app->scenes().back(), c.expected);
    EXPECT_EQ(globals().leadsBackTo, c.leadsBackTo);
    frames(1);
    const bool leaves = c.expected.way == platform::Back::Way::toScene;
    EXPECT_EQ(app->scenes().currentName(), leaves ? c.expected.scene : c.scene);
}

using platform::Back;
// Racing and the shown photo can be left; the second before the photo and a fall keep the player
// where he is. Career races lead to level select and the drag race to the menu. Just the first win
// over Death goes to the ending, and it alone changes leadsBackTo, so that the ending knows where
// to go on.
INSTANTIATE_TEST_SUITE_P(
    EveryRace, RaceBack,
    ::testing::Values(
        RaceBackCase{"CareerRacing", "level1", 1, false, Stage::racing, Back::to("levelselect"), "opties"},
        RaceBackCase{"CareerBeforePhoto", "level1", 1, false, Stage::beforePhoto, Back::stay(), "opties"},
        RaceBackCase{"CareerPhoto", "level1", 1, false, Stage::photoShown, Back::to("levelselect"), "opties"},
        RaceBackCase{"CareerFallen", "level1", 1, false, Stage::fallen, Back::stay(), "opties"},
        RaceBackCase{"DeathRacing", "level1metspin", quorvane::kSpinRaceId, false, Stage::racing,
                     Back::to("levelselect"), "opties"},
        RaceBackCase{"DeathBeforePhoto", "level1metspin", quorvane::kSpinRaceId, false, Stage::beforePhoto,
                     Back::stay(), "opties"},
        RaceBackCase{"DeathBeatenFirstTime", "level1metspin", quorvane::kSpinRaceId, false, Stage::photoShown,
                     Back::to("ending"), "levelselect"},
        RaceBackCase{"DeathBeatenAgain", "level1metspin", quorvane::kSpinRaceId, true, Stage::photoShown,
                     Back::to("levelselect"), "opties"},
        RaceBackCase{"DeathFallen", "level1metspin", quorvane::kSpinRaceId, false, Stage::fallen, Back::stay(),
                     "opties"},
        RaceBackCase{"DragRacing", "dragrace", 0, false, Stage::racing, Back::to("menu"), "opties"},
        RaceBackCase{"DragBeforePhoto", "dragrace", 0, false, Stage::beforePhoto, Back::stay(), "opties"},
        RaceBackCase{"DragPhoto", "dragrace", 0, false, Stage::photoShown, Back::to("menu"), "opties"},
        RaceBackCase{"DragFallen", "dragrace", 0, false, Stage::fallen, Back::stay(), "opties"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Finish, BackInARaceStopsTheColourCyclingAtOnce) {
    enterRace();
    firstPush();
    tap(25, 40);
    ASSERT_TRUE(race().colourCycling());
    app->scenes().back();
    // Checked before another frame runs: the cycling has to end within the call itself, while the
    // race is still the current scene.
    EXPECT_FALSE(race().colourCycling());
    frames(1);
    EXPECT_EQ(app->scenes().currentName(), "levelselect");
}

TEST_F(Finish, BackKeyAndArrowFollowTheRaceState) {
    enterRace();
    frames(10);
    key("back");
    frames(1);
    EXPECT_EQ(app->scenes().currentName(), "level1") << "racing, back opens the pause card";
    // The key opens the pause card during a race and leaves the scene as it is; quitting from
    // there is what leads to level select.
    quitRace();
    frames(1);
    EXPECT_EQ(app->scenes().currentName(), "levelselect");

    goTo("level1");
    finishWith(-5000);
    key("back");
    tap(325, 225);
    // 20 frames are fewer than the 31 until the photo, so both the key and the tap fall into the
    // time when nothing answers.
    frames(20);
    EXPECT_EQ(app->scenes().currentName(), "level1") << "nothing answers in the second before the photo";
    untilPhoto();
    EXPECT_TRUE(race().photoShown());
    // The same tap that did nothing before now leads on to ads2, while the back key, tried below
    // after another finish, skips that and goes to level select.
    tap(325, 225);
    frames(20);
    EXPECT_EQ(app->scenes().currentName(), "ads2");

    goTo("level1");
    finishWith(-5000);
    untilPhoto();
    key("back");
    frames(1);
    EXPECT_EQ(app->scenes().currentName(), "levelselect");
}

// The lowest point of the photo's lower edge above the span [left, right] of the screen.
float photoBottomOver(const platform::DisplayObject& border, float left, float right) {
    const platform::Affine t = border.contentTransform();
    const platform::Vec2 a = t.apply({0, border.height()}), b = t.apply({border.width(), border.height()});
    float lowest = -1000;
    for (int i = 0; i <= 100; ++i) {
        const float f = static_cast<float>(i) / 100;
        const platform::Vec2 p{a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
        if (p.x >= left && p.x <= right) lowest = std::max(lowest, p.y);
    }
    return lowest;
}

TEST_F(Finish, EveryWinAndLoseTextStaysBetweenThePhotoAndTheRewardLine) {
    enterRace();
    finishWith(-5);
    untilPhoto();
    auto photo = find<platform::Group>("photo");
    ASSERT_TRUE(photo && photo->isShown());
    const auto& border = *photo->children().front();
    const float rewardTop = find("reward")->y;

    // Collects the sentences for a fall and both texts of each level in the write order, so a text
    // added to either source is measured too.
    std::vector<std::string> texts(std::begin(quorvane::kFallSentences), std::end(quorvane::kFallSentences));
    for (int id : quorvane::levelWriteOrder()) {
        texts.push_back(quorvane::levelById(id)->wintext);
        texts.push_back(quorvane::levelById(id)->loseText);
    }
    for (const std::string& text : texts) {
        quorvane::ResultSheet sheet = quorvane::makeResultSheet(app->runtime(), text, "", {});
        const platform::Text& box = *sheet.winText;
        // The box's x is its middle, so half the width to each side gives the span to compare with
        // the photo; its y is the top.
        const float left = box.x - box.width() / 2, right = box.x + box.width() / 2;
        EXPECT_GE(box.y, photoBottomOver(border, left, right)) << text;
        EXPECT_LE(box.y + box.height(), rewardTop) << text;
    }
}

// A text from a damaged level file, far beyond any the game has: cut, with one line, and still
// fitted in its box (fitting tries sizes by rendering the whole text each time).
TEST_F(Finish, AFarTooLongTextIsCutOnceAndStillFits) {
    enterRace();
    std::string text = "Bravo!! ";  // so that byte 1000 is the second of a two-byte letter
    while (text.size() < 20000) text += "Wonderful, \xC3\xA9 ";
    ::testing::internal::CaptureStderr();
    quorvane::ResultSheet sheet = quorvane::makeResultSheet(app->runtime(), text, "", {});
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Counting line breaks shows that the cut is reported once, not again for each size tried.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    const std::string& shown = sheet.winText->text();
    // The text starts with 8 bytes and repeats a piece of 14, in which the accented letter begins
    // at byte 11. After 70 pieces that letter takes offsets 8 + 980 + 11 = 999 and 1000. Keeping
    // 1000 bytes would split it, so 999 stay, plus three for the dots.
    EXPECT_EQ(shown.size(), 999u + 3);
    EXPECT_TRUE(shown.ends_with("..."));
    EXPECT_TRUE(text.starts_with(shown.substr(0, shown.size() - 3))) << "cut at a letter's start";
    EXPECT_LE(sheet.winText->height() * sheet.winText->yScale, 58.5f);
}

TEST_F(Finish, PhotoShowsASecondLaterAndIsSavedOnce) {
    enterRace();
    finishWith(-5000);
    // The picture is taken in the finishing frame but stays hidden, and its save button does not
    // exist yet.
    ASSERT_TRUE(race().photo().taken());
    EXPECT_FALSE(find("photo")->visible);
    EXPECT_FALSE(find("savephoto"));
    untilPhoto();
    EXPECT_TRUE(find("photo")->visible);
    // Two taps on the button must leave one file, so a photo already saved is not written again.
    tap(450, 105);
    tap(450, 105);
    const auto pictures = data.path() / "pictures";
    // An ASSERT, because a directory iterator throws when the folder is missing.
    ASSERT_TRUE(std::filesystem::exists(pictures));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(find<platform::Text>("photostatus")->text(), "Photo saved");
}

// On a full disk no picture is left, not even an empty or partial one; the sheet says so, and
// the button tries again once there is room.
TEST_F(Finish, APhotoThatCannotBeWrittenLeavesNoFileAndSaysSo) {
    enterRace();
    finishWith(-5000);
    untilPhoto();
    const auto pictures = data.path() / "pictures";
    {
        // The limit holds until the end of this block, so the second tap further down can write
        // again.
        FileSizeLimit full(1000);
        tap(450, 105);
    }
    EXPECT_TRUE(std::filesystem::is_empty(pictures));
    EXPECT_EQ(find<platform::Text>("photostatus")->text(), "Photo not saved");
    EXPECT_TRUE(find("photostatus")->isShown());
    // A failed attempt does not use up the button, unlike a successful one: this tap has to write
    // the picture after all.
    tap(450, 105);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pictures), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(find<platform::Text>("photostatus")->text(), "Photo saved");
}

TEST_F(Finish, LeavingEndsEveryCallbackAndDropsTheWorld) {
    enterRace();
    firstPush();
    tap(25, 40);
    // The cycling must really run before the race is left; otherwise the unchanged colour below
    // would prove nothing.
    ASSERT_TRUE(race().colourCycling());
    const auto rearWheel = race().player().rearWheelImage;
    // A weak pointer does not keep the group alive, so it expires once the last owner has let go.
    const std::weak_ptr<const platform::Group> world = race().viewPtr();
    quitRace();
    frames(2);
    ASSERT_EQ(app->scenes().currentName(), "levelselect");
    // Counted on level select after the first race. A second race has to come back to the same
    // numbers; one callback or timer left behind would make them grow.
    const std::size_t callbacks = app->scheduler().frameCallbacks();
    const std::size_t timers = app->scheduler().pendingTimers();
    const platform::Color tint = rearWheel->fill;
    frames(3);
    EXPECT_EQ(rearWheel->fill, tint) << "the colour cycling went on";
    EXPECT_TRUE(world.expired()) << "the race's world outlived it";
    EXPECT_FALSE(app->touches().multitouch());

    goTo("level1");
    firstPush();
    quitRace();
    frames(2);
    EXPECT_EQ(app->scheduler().frameCallbacks(), callbacks);
    EXPECT_EQ(app->scheduler().pendingTimers(), timers);
}

TEST_F(Finish, PerfectBotWinsLevelOneWithTheStandardOutfit) {
    enterRace();
    quorvane::RaceBot bot(*app, quorvane::BotSkill::perfect, 1);
    // Stops after 2700 frames, 90 seconds at 30 a second, so a bot that gets stuck fails the
    // checks below instead of hanging the test.
    for (int i = 0; i < 90 * 30 && race().progress() == quorvane::RaceProgress::racing; ++i) frames(1);
    frames(2);
    EXPECT_EQ(race().progress(), quorvane::RaceProgress::finished);
    EXPECT_EQ(race().place(), 1);
    // First place on level 1 opens area 2, which shows that a played race ends in the same way as
    // the staged ones.
    EXPECT_EQ(record().levels, 2);
    EXPECT_GT(bot.taps(), 10);
}

}  // namespace
}  // namespace quorvane_test
