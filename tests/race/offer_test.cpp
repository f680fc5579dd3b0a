/*
 * Checks when the result sheet offers the assist page: first the rule alone, on lists of results,
 * then in the game with races that end at once. Each game test boots once and runs its races one
 * after another in that session, since the losses in a row have to carry over from race to race. A
 * race is decided by moving the rigs over or short of the line, and a fall by stopping the motor
 * hard.
 */
#include "race_fixture.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace quorvane_test {
namespace {

struct Result {
    int slot;
    bool lost;
};

// `offers` holds one answer for each result, in the same order.
struct StreakCase {
    const char* name;
    std::vector<Result> results;
    std::vector<bool> offers;
};

// The count belongs to one level at a time: losses on 1, 2 and 1 give no offer, because the change
// of level starts it anew. Slot 0 gets no offer itself but leaves the count alone, so 3, 0, 3 ends
// with one.
TEST(LossStreak, OffersFromTheSecondLossInARowOnOneLevel) {
    const StreakCase cases[] = {
        {"two losses", {{1, true}, {1, true}}, {false, true}},
        {"and a third", {{1, true}, {1, true}, {1, true}}, {false, true, true}},
        {"a win in between", {{1, true}, {1, false}, {1, true}}, {false, false, false}},
        {"another level in between", {{1, true}, {2, true}, {1, true}}, {false, false, false}},
        {"the drag race in between counts for no level", {{3, true}, {0, true}, {3, true}}, {false, false, true}},
    };
    for (const StreakCase& c : cases) {
        quorvane::LossStreak streak;
        std::vector<bool> offers;
        for (const Result& r : c.results) offers.push_back(streak.note(r.slot, r.lost));
        EXPECT_EQ(offers, c.offers) << c.name;
    }
}

constexpr float kAssistX = 263, kAssistY = 278;  // the sheet's assist button

// Races of one session: each finished at once with opponent 1 ahead (a loss) or behind (a win).
class AssistOffer : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        writeSettings({});
        boot(quorvane::defineAllScenes);
    }
    // Goes through level select so that the same level can be entered again as a new race.
    // `enterRace` would not do here: it writes the settings and boots anew each time. The scene is
    // "level1" for each level; `selectedLevel`, set beforehand, tells them apart.
    void enterLevel(int levelId) {
        goTo("levelselect");
        globals().selectedLevel = levelId;
        goTo("level1");
    }
    void runRace(int levelId, bool lose) {
        enterLevel(levelId);
        untilStartSignal();
        race().world().pause();
        const float line = -static_cast<float>(race().config().length);
        shiftRig(race().player(), line - 1 - race().player().rearX());
        const auto& opponent = opponentRig(0);
        // The track runs towards negative x, so taking 5 more away puts the opponent ahead. With
        // the line at -1000 the player is at -1001 and the opponent at -1006 for a loss, or at
        // -996, still short of the line, for a win.
        shiftRig(opponent, line - 1 - (lose ? 5.0f : -5.0f) - opponent.rearX());
        frames(2);
        ASSERT_EQ(race().progress(), quorvane::RaceProgress::finished);
    }
    // A light rider stopped hard from a speed the standard outfit never reaches pitches forward.
    void fall(int levelId) {
        enterLevel(levelId);
        // The motor is set directly, without waiting for the signal or tapping. 150 frames give it
        // five seconds to gain speed, and the fall then has up to three seconds to happen.
        race().player().motor->setMotorSpeed(1500);
        frames(150);
        race().player().motor->setMotorSpeed(0);
        for (int i = 0; i < 90 && race().progress() == quorvane::RaceProgress::racing; ++i) frames(1);
        ASSERT_EQ(race().progress(), quorvane::RaceProgress::fallen);
    }
    bool offered() { return find("assist")->visible; }
};

TEST_F(AssistOffer, ComesWithTheSecondLossInARowOnOneLevel) {
    runRace(1, true);
    EXPECT_FALSE(offered());
    runRace(1, true);
    EXPECT_TRUE(offered());
}

TEST_F(AssistOffer, AFallCountsAsALoss) {
    fall(1);
    EXPECT_FALSE(offered());
    EXPECT_TRUE(find("advice")->visible);
    runRace(1, true);
    EXPECT_TRUE(offered());
}

TEST_F(AssistOffer, NotAfterAWinInBetweenOrOnAnotherLevel) {
    runRace(1, true);
    runRace(1, false);
    runRace(1, true);
    EXPECT_FALSE(offered()) << "a win in between";
    // The loss just before was the first on level 1, so this one would be the second in a row if
    // levels were not kept apart.
    runRace(2, true);
    EXPECT_FALSE(offered()) << "another level";
}

TEST_F(AssistOffer, ALostSheetGivesTheTapReportsAdviceAndAWonOneDoesNot) {
    runRace(1, true);
    const auto advice = find<platform::Text>("advice");
    EXPECT_TRUE(advice->visible);
    // The expected sentence is worked out from the race's own tap counts, so new wording of the
    // advice does not break the test.
    EXPECT_EQ(advice->text(), quorvane::sentenceOf(quorvane::adviceFor(race().tapLog().counts())));
    runRace(1, false);
    EXPECT_FALSE(find("advice")->visible);
}

// The offer opens the assist page and switches nothing on; back from it leads to level select.
TEST_F(AssistOffer, OpensTheAssistPageAndBackLeadsToLevelSelect) {
    runRace(1, true);
    runRace(1, true);
    tap(kAssistX, kAssistY);
    frames(20);
    ASSERT_EQ(app->scenes().currentName(), "assist");
    // Checked on arrival, before anything on the page is touched.
    EXPECT_FALSE(quorvane::anyAssistOn(record()));
    press("back");
    frames(2);
    EXPECT_EQ(app->scenes().currentName(), "levelselect");
}

}  // namespace
}  // namespace quorvane_test
