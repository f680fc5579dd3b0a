/*
 * Plays the spin race against Death to its end and checks the closing scene that follows: when it
 * comes up, how it can be left and where it leads. The tests put both racers near the line instead
 * of driving there, then leave the photo by the arrow or the back key. The record's endingSeen
 * flag decides whether the scene comes at all, and the way the photo was left decides what comes
 * after it. Later tests replay the scene from the options and check the credit lines built from a
 * record.
 */
#include "race_fixture.h"

#include "core/level_catalogue.h"
#include "race/ending_scene.h"
#include "race/spider.h"

#include <string>

namespace quorvane_test {
namespace {

using quorvane::SaveRecord;

// Racers move towards negative x, so a place past the line is a smaller number.
constexpr float kLine = -75000;
constexpr float kArrowX = 325, kArrowY = 225;
constexpr float kEndingButtonX = 155, kEndingButtonY = 198;  // in the options

class Ending : public RaceTest {
protected:
    // Beats Death at once and leaves by the arrow (or the back key) once the photo shows.
    void beatDeath(SaveRecord r = {}, bool byBack = false) {
        r.levels = 7;
        enterScene(r, "level1metspin", quorvane::kSpinRaceId);
        untilStartSignal();
        putPlayerAt(kLine - 1);
        const auto& death = dynamic_cast<const quorvane::Spider&>(*race().opponents().racers().at(0).racer);
        // Death goes to -71000, still 4000 units short of the line, while the player stands at
        // -75001. That settles first place without a drive.
        shiftBodies(death.bodies(), kLine + 4000 - death.x());
        // The photo comes about 31 frames after the finish, so 40 frames leave it shown and the
        // arrow ready to answer.
        frames(40);
        // A failed ASSERT returns from this helper alone and the calling test runs on, so the
        // tests check the scene again for themselves.
        ASSERT_EQ(race().place(), 1);
        if (byBack) {
            press("back");
        } else {
            tap(kArrowX, kArrowY);
        }
        frames(20);
    }
    std::string scene() { return app->scenes().currentName(); }
    quorvane::EndingScene& ending() { return dynamic_cast<quorvane::EndingScene&>(*current()); }
};

TEST_F(Ending, TheFirstWinAgainstDeathPlaysItOnceBeforeTheInterlude) {
    beatDeath();
    ASSERT_EQ(scene(), "ending");
    EXPECT_TRUE(record().endingSeen);
    // Reads the file back from disk, because the flag has to be stored while the scene still runs,
    // not first when it ends.
    EXPECT_EQ(platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table["endingSeen"], true);
    ms(quorvane::EndingScene::kLengthMs + 1000);
    EXPECT_EQ(scene(), "ads2") << "it leads on by itself";
}

TEST_F(Ending, ALaterWinGoesStraightToTheInterlude) {
    SaveRecord seen;
    seen.endingSeen = true;
    beatDeath(seen);
    EXPECT_EQ(scene(), "ads2");
}

TEST_F(Ending, BackFromTheFirstWinsPhotoLeadsThroughItToLevelSelect) {
    beatDeath({}, true);
    ASSERT_EQ(scene(), "ending");
    EXPECT_TRUE(record().endingSeen);
    ms(2000);
    press("back");
    frames(20);
    EXPECT_EQ(scene(), "levelselect");
}

TEST_F(Ending, BackFromALaterWinsPhotoGoesStraightToLevelSelect) {
    SaveRecord seen;
    seen.endingSeen = true;
    beatDeath(seen, true);
    EXPECT_EQ(scene(), "levelselect");
}

TEST_F(Ending, DeathFallsBehindWhileTheOldManRollsOn) {
    beatDeath();
    ASSERT_EQ(scene(), "ending");
    ms(1500);
    // Death's x minus the rider's is positive when Death is behind, so a growing gap means he
    // drops back.
    const float gapEarly = ending().death().x() - ending().rider().rearX();
    ms(6000);
    const float gapLate = ending().death().x() - ending().rider().rearX();
    EXPECT_GT(gapLate, gapEarly + 1000);
    EXPECT_LT(ending().rider().head->position().y, 260) << "upright";
    EXPECT_FALSE(find("ending.credits")->y < 320) << "the credits come after the ride";
    ms(8000);
    EXPECT_LT(find("ending.credits")->y, 200) << "rolling";
}

enum class Skip { tap, key, back };

class EndingSkip : public Ending, public ::testing::WithParamInterface<Skip> {};

// Reached by the arrow, the scene leads to ads2 even when the back key skips it; after a photo
// left by the back key, the same key leads to level select.
TEST_P(EndingSkip, LeadsOnToTheInterlude) {
    beatDeath();
    ASSERT_EQ(scene(), "ending");
    ms(2000);
    switch (GetParam()) {
        case Skip::tap:
            tap(240, 160);
            break;
        case Skip::key:
            press("Return");
            break;
        case Skip::back:
            press("back");
            break;
    }
    frames(20);
    EXPECT_EQ(scene(), "ads2");
}

std::string skipName(const ::testing::TestParamInfo<Skip>& info) {
    switch (info.param) {
        case Skip::tap:
            return "Tap";
        case Skip::key:
            return "Key";
        case Skip::back:
            break;
    }
    return "Back";
}

INSTANTIATE_TEST_SUITE_P(Race, EndingSkip, ::testing::Values(Skip::tap, Skip::key, Skip::back), skipName);

TEST_F(Ending, TheOptionsOfferNoReplayBeforeItHasPlayed) {
    enterScene({}, "opties");
    EXPECT_FALSE(find("opties.ending")->visible);
}

TEST_F(Ending, TheOptionsReplayItOnceSeenAndItLeadsBackThere) {
    SaveRecord r;
    r.endingSeen = true;
    enterScene(r, "opties");
    ASSERT_TRUE(find("opties.ending")->visible);
    tap(kEndingButtonX, kEndingButtonY);
    frames(2);
    ASSERT_EQ(scene(), "ending");
    ms(3000);
    press("back");
    frames(20);
    EXPECT_EQ(scene(), "opties");
    tap(kEndingButtonX, kEndingButtonY);
    frames(2);
    EXPECT_EQ(scene(), "ending") << "again, built afresh";
}

TEST(EndingCredits, ShowTheTotalsOfTheRecord) {
    SaveRecord r;
    r.racesStarted = 57;
    // Slots count from 1, so this marks all 22 as won.
    for (int slot = 1; slot <= 22; ++slot) quorvane::at1(r.levelsWon, slot) = 1;
    r.highScore = 31.25;
    const auto lines = quorvane::endingCredits(r);
    EXPECT_EQ(lines.at(2), "Races run: 57");
    EXPECT_EQ(lines.at(3), "Levels won: 22 of 22");
    EXPECT_EQ(lines.at(4), "Drag record: 31.25 sec.");
    r.highScoreAssisted = true;
    EXPECT_EQ(quorvane::endingCredits(r).at(4), "Drag record: 31.25 sec. (with assist)");
    EXPECT_EQ(quorvane::endingCredits(SaveRecord{}).at(4), "Drag record: none yet");
}

}  // namespace
}  // namespace quorvane_test
