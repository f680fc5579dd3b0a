/*
 * Drives the options page, the credits on it and the assist page behind it by touch and key. After
 * a change the tests compare up to three places: the record in memory, the record on disk and the
 * picture shown, because a choice must be stored at once and not on leaving the page. The credits
 * loader is tested apart, on files written to a temporary folder.
 */
#include "menu_fixture.h"

#include "menus/credits.h"

#include <platform/sound.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace quorvane_test {
namespace {

using quorvane::SaveRecord;

// Touch points of the three switches, which stand in one column 34 units apart. They are fixed
// numbers, so moving a switch in the scene means changing them here.
constexpr float kMusicX = 140, kMusicY = 58;
constexpr float kDisclaimerX = 140, kDisclaimerY = 92;
constexpr float kGhostX = 140, kGhostY = 126;

class Options : public MenuTest {
protected:
    // The default argument boots on a fresh record, for tests that don't care what was stored.
    void open(const SaveRecord& record = {}) {
        bootWith(record);
        goTo("opties");
    }
    // Counts over the fixed names opties.credit1 to opties.credit17. A line that does not exist
    // counts as not shown, so 17 also proves that all of them were made.
    int creditLinesShown() {
        int count = 0;
        for (int line = 1; line <= 17; ++line) count += shown("opties.credit" + std::to_string(line)) ? 1 : 0;
        return count;
    }
};

// Switches off and on again. After each tap the stored file is read anew, so a change kept only in
// memory would fail.
TEST_F(Options, MusicSwitchSetsTheVolumeAndStoresItAtOnce) {
    open();
    EXPECT_TRUE(shown("opties.musicOn"));
    EXPECT_FALSE(shown("opties.musicOff"));

    tap(kMusicX, kMusicY);
    EXPECT_FALSE(record().musicOn);
    EXPECT_EQ(storedRecord()["musicOn"], false);
    EXPECT_FLOAT_EQ(app->sound().masterVolume(), 0);
    EXPECT_TRUE(shown("opties.musicOff"));
    EXPECT_FALSE(shown("opties.musicOn"));

    tap(kMusicX, kMusicY);
    EXPECT_EQ(storedRecord()["musicOn"], true);
    EXPECT_FLOAT_EQ(app->sound().masterVolume(), 1);
    EXPECT_TRUE(shown("opties.musicOn"));
}

TEST_F(Options, MusicSwitchStartsInTheStoredState) {
    SaveRecord stored;
    stored.musicOn = false;
    open(stored);
    EXPECT_TRUE(shown("opties.musicOff"));
    EXPECT_FALSE(shown("opties.musicOn"));
}

// Runs the same test from both stored states, so that switching on and switching off are each
// covered.
class GhostSwitch : public Options, public ::testing::WithParamInterface<bool> {};

TEST_P(GhostSwitch, StartsInTheStoredStateAndStoresAChangeAtOnce) {
    const bool stored = GetParam();
    SaveRecord r;
    r.ghostOn = stored;
    open(r);
    EXPECT_EQ(shown("opties.ghostOn"), stored);
    EXPECT_EQ(shown("opties.ghostOff"), !stored);
    // One tap must flip the memory, the file and both pictures together. Starting from true, each
    // "on" check below expects false and the "off" picture expects true.
    tap(kGhostX, kGhostY);
    EXPECT_EQ(record().ghostOn, !stored);
    EXPECT_EQ(storedRecord()["ghostOn"], !stored);
    EXPECT_EQ(shown("opties.ghostOn"), !stored);
    EXPECT_EQ(shown("opties.ghostOff"), stored);
    EXPECT_TRUE(record().musicOn) << "the music switch is another";
}

INSTANTIATE_TEST_SUITE_P(Options, GhostSwitch, ::testing::Values(true, false),
                         [](const auto& test) { return test.param ? std::string("On") : std::string("Off"); });

// The press itself toggles the credits, and lifting the finger must not toggle them back. Each
// later tap is one more toggle: hidden, then shown. The page is left with the credits open, which
// proves that the next visit starts closed.
TEST_F(Options, CreditsShowOnThePressAndAreHiddenAgainAtTheNextVisit) {
    open();
    EXPECT_EQ(creditLinesShown(), 0);
    down(kDisclaimerX, kDisclaimerY);
    frames(1);
    EXPECT_EQ(creditLinesShown(), 17) << "already before the finger lifts";
    EXPECT_TRUE(shown("opties.creditsOn"));
    up(kDisclaimerX, kDisclaimerY);
    frames(1);
    EXPECT_EQ(creditLinesShown(), 17) << "the rest of the same touch leaves them shown";
    EXPECT_EQ(textOf("opties.credit1"), "Disclaimer");

    tap(kDisclaimerX, kDisclaimerY);
    EXPECT_EQ(creditLinesShown(), 0);
    tap(kDisclaimerX, kDisclaimerY);
    EXPECT_EQ(creditLinesShown(), 17);

    tap(460, 300);  // home
    frames(1);
    EXPECT_EQ(app->scenes().currentName(), "menu");
    goTo("opties");
    EXPECT_EQ(creditLinesShown(), 0);
    EXPECT_TRUE(shown("opties.creditsOff"));
}

TEST_F(Options, PurseMatchesTheMenu) {
    SaveRecord stored;
    stored.money = 1234;
    stored.tokens = 3;
    open(stored);
    EXPECT_EQ(textOf("purse.money"), "1234");
    EXPECT_EQ(textOf("purse.tokens"), "3");
    EXPECT_TRUE(find("cookie3.png"));
}

// The bad files fail in different ways: absent, cut off in the middle, too few lines, seventeen
// entries that are not strings, and an array where an object is expected. Each must give the
// built-in lines and exactly one line in the log.
TEST(CreditLines, MissingOrMalformedFilesGiveTheBuiltInLinesAndOneDiagnostic) {
    TempDir dir;
    // Returns the path so that a file can be written right inside the list below. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the path is
    // returned.
    const auto write = [&dir](const std::string& name, const std::string& text) {
        std::ofstream(dir.path() / name) << text;
        return dir.path() / name;
    };
    const std::vector<std::filesystem::path> bad{
        dir.path() / "missing.json", write("truncated.json", R"({"lines": ["a", )"),
        write("short.json", R"({"lines": ["a", "b"]})"),
        write("numbers.json", R"({"lines": [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17]})"), write("array.json", "[]")};
    for (const auto& file : bad) {
        std::ostringstream log;
        const quorvane::CreditLines lines = quorvane::loadCreditLines(file, log);
        EXPECT_EQ(lines[0], "Disclaimer") << file;
        const std::string diagnostics = log.str();
        // Counts line ends, so each diagnostic has to finish with one and contain no other.
        EXPECT_EQ(std::count(diagnostics.begin(), diagnostics.end(), '\n'), 1) << file << ": " << diagnostics;
    }
    // The inner braces are a key and its value, which makes this an object with an empty "lines"
    // array.
    nlohmann::json good{{"lines", nlohmann::json::array()}};
    for (int i = 1; i <= 17; ++i) good["lines"].push_back("line " + std::to_string(i));
    std::ostringstream log;
    const quorvane::CreditLines lines = quorvane::loadCreditLines(write("good.json", good.dump()), log);
    EXPECT_EQ(lines[16], "line 17");
    EXPECT_TRUE(log.str().empty());
}

constexpr float kAssistX = 59, kAssistY = 198;

class AssistPage : public Options {
protected:
    // Goes in through the options page, as a player would. The two frames let the scene change
    // finish before the name is checked.
    void openPage(const SaveRecord& record = {}) {
        open(record);
        tap(kAssistX, kAssistY);
        frames(2);
        ASSERT_EQ(app->scenes().currentName(), "assist");
    }
    // Looks the button up and taps its own position, so these tests survive a change of layout.
    // The name is given in full, while chosen adds the "assist." prefix itself.
    void touch(const std::string& button) {
        auto b = find<platform::ImageButton>(button);
        ASSERT_TRUE(b) << button;
        tap(b->x, b->y);
    }
    // The chosen entry of a row is the one its frame stands round.
    bool chosen(const std::string& row, const std::string& button) {
        // The frame must share the button's exact position; a missing frame or button counts as
        // not chosen.
        auto frame = find("assist." + row + "Chosen");
        auto b = find("assist." + button);
        return frame && b && frame->x == b->x && frame->y == b->y;
    }
};

// Checks the defaults first, then changes all three rows before reading the file, so a row that
// overwrote another's choice would show. Pace is changed twice, to 80 and then 90, to see the
// frame follow.
TEST_F(AssistPage, StoresEachChoiceAtOnceAndBackLeadsToTheOptions) {
    openPage();
    EXPECT_TRUE(chosen("timing", "timingStandard"));
    EXPECT_TRUE(chosen("pace", "pace100"));
    EXPECT_TRUE(chosen("falls", "fallsOff"));
    touch("assist.timingWide");
    touch("assist.pace80");
    touch("assist.fallsOn");
    EXPECT_EQ(storedRecord()["assistTiming"], "wide");
    EXPECT_EQ(storedRecord()["assistPace"], 80);
    EXPECT_EQ(storedRecord()["assistNoFalls"], true);
    EXPECT_TRUE(chosen("pace", "pace80"));
    touch("assist.pace90");
    EXPECT_EQ(record().assistPace, 90);
    EXPECT_TRUE(chosen("pace", "pace90"));
    press("back");
    EXPECT_EQ(app->scenes().currentName(), "opties");
}

// Each stored value differs from its default, so a page that ignored the record would fail on
// every row.
TEST_F(AssistPage, ShowsTheStoredChoicesAndTheHomeButtonLeadsBack) {
    SaveRecord r;
    r.assistTiming = quorvane::AssistTiming::wide;
    r.assistPace = 90;
    r.assistNoFalls = true;
    openPage(r);
    EXPECT_TRUE(chosen("timing", "timingWide"));
    EXPECT_TRUE(chosen("pace", "pace90"));
    EXPECT_TRUE(chosen("falls", "fallsOn"));
    touch("assist.back");
    frames(2);
    EXPECT_EQ(app->scenes().currentName(), "opties");
}

// Reachability is checked by name without regard to order. The key presses then walk the first two
// buttons: the first Right only makes the focus visible, the second moves it, and Return chooses.
TEST_F(AssistPage, KeysReachEveryChoice) {
    openPage();
    std::vector<std::string> reachable;
    for (const auto& button : app->focus().reachable()) reachable.push_back(button->name);
    for (const char* name : {"assist.timingStandard", "assist.timingWide", "assist.pace100", "assist.pace90",
                             "assist.pace80", "assist.fallsOff", "assist.fallsOn", "assist.back"}) {
        EXPECT_NE(std::find(reachable.begin(), reachable.end(), name), reachable.end()) << name;
    }
    press("Right");  // the first key shows the focus on the first button
    EXPECT_EQ(focusedName(), "assist.timingStandard");
    press("Right");
    EXPECT_EQ(focusedName(), "assist.timingWide");
    press("Return");
    EXPECT_EQ(record().assistTiming, quorvane::AssistTiming::wide);
}

}  // namespace
}  // namespace quorvane_test
