/*
 * Drives races by keyboard, pad and window events, and checks what each does in the race, on the
 * pause card and after the finish. Most tests enter a race, run to the start signal, note the race
 * time or the clock's frame, cause a pause and compare the figures exactly, so a single frame that
 * slips through shows. Window events go through SDL's own queue, while keys are injected into the
 * app. The tables of cases list the keys, the answers to the card and the ways out of it.
 */
#include "race_fixture.h"

#include <platform/json_store.h>

#include <SDL.h>

#include <cctype>

namespace quorvane_test {
namespace {

class RaceKeys : public RaceTest {
protected:
    // SDL_PushEvent gives 1 only when the event was queued; 0 means a filter dropped it. The frame
    // run afterwards lets the app take the event in, so each call costs one frame, which counts
    // wherever a test compares clock frames.
    void pushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        frames(1);
    }
    // Asks for both the halted race and the card on screen, so EXPECT_FALSE(paused()) also passes
    // when just one of them is missing.
    bool paused() { return race().controls()->paused() && find("pausecard"); }
};

TEST_F(RaceKeys, TheBotPressingSpaceDrivesTheRaceToTheFinish) {
    enterRace();
    quorvane::RaceBot bot(*app, quorvane::BotSkill::perfect, 1, quorvane::BotHands::keys);
    // At most 2700 frames, 90 seconds, so a bot whose presses reach nothing fails the test instead
    // of hanging it.
    for (int i = 0; i < 90 * 30 && race().progress() == quorvane::RaceProgress::racing; ++i) frames(1);
    EXPECT_EQ(race().progress(), quorvane::RaceProgress::finished);
    EXPECT_EQ(race().place(), 1);
    EXPECT_GT(bot.taps(), 20);
    const int taps = bot.taps();
    frames(60);
    EXPECT_EQ(bot.taps(), taps);  // the drive zone has gone: no more presses

    press("Down");  // shows the focus, on the photo's save button, the first in reading order
    press("Down");  // down to the arrow
    EXPECT_EQ(app->focus().focused()->name, "arrow");
    press("Return");
    ms(1000);
    EXPECT_EQ(app->scenes().currentName(), "ads2");
}

// With both flags false the key must do nothing at all in a race, as for "Up" and "pad north".
struct KeyCase {
    const char* key;
    bool drives, boosts;
};

class RaceKey : public RaceKeys, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RaceKey, PressesTheDriveZoneOrFiresTheBoost) {
    const KeyCase& c = GetParam();
    enterRace();  // the walking stick: one boost a race
    // Before the signal the drive is still waiting; from `ready`, one press is enough to reach
    // `driving`.
    untilStartSignal();
    press(c.key);
    EXPECT_EQ(drive().state() == quorvane::DriveState::driving, c.drives);
    EXPECT_EQ(race().boost().running(), c.boosts);
    EXPECT_EQ(app->scenes().currentName(), "level1");
}

INSTANTIATE_TEST_SUITE_P(Keys, RaceKey,
                         ::testing::Values(KeyCase{"Space", true, false}, KeyCase{"Return", true, false},
                                           KeyCase{"Keypad Enter", true, false}, KeyCase{"pad south", true, false},
                                           KeyCase{"B", false, true}, KeyCase{"Left Shift", false, true},
                                           KeyCase{"Right Shift", false, true}, KeyCase{"pad east", false, true},
                                           KeyCase{"pad left shoulder", false, true},
                                           KeyCase{"pad right shoulder", false, true}, KeyCase{"Up", false, false},
                                           KeyCase{"pad north", false, false}),
                         [](const auto& tested) {
                             // A test name in GoogleTest takes no spaces, so "Keypad Enter"
                             // becomes "KeypadEnter". Two keys that differ only in the characters
                             // dropped would end up with the same name.
                             std::string name;
                             for (const char ch : std::string(tested.param.key)) {
                                 // isalnum is undefined for negative values, which a plain char
                                 // can hold, hence the cast.
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             }
                             return name;
                         });

// How the player answers the pause card: a key or pad button pressed and let go, or a tap.
struct Answer {
    const char* name;
    const char* key;  // null: a tap
};

class PauseAnswer : public RaceKeys, public ::testing::WithParamInterface<Answer> {};

TEST_P(PauseAnswer, FocusLossHoldsTheRaceUntilThePlayerAnswers) {
    enterRace();
    untilStartSignal();
    pushDriveZone();
    frames(30);
    // Noted after a second of driving, so the race is under way and the comparisons below are not
    // between two zeros.
    const double raceTime = race().raceTimeMs();
    const auto clockFrame = app->clock().frame();
    record().money = 777;  // in memory only, until the game goes away

    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(paused());
    // The changed money has to be in the file as soon as the focus is lost. The fallback of 0
    // makes a missing entry fail as well.
    EXPECT_EQ(platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table.value("geld", 0), 777);
    frames(30);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    frames(90);  // back in front, and still it waits
    EXPECT_TRUE(paused());
    EXPECT_EQ(race().raceTimeMs(), raceTime);
    // Equal to the frame, although more than 120 frames have been run since: not even the one that
    // took in the focus loss may move the clock.
    EXPECT_EQ(app->clock().frame(), clockFrame);

    if (GetParam().key) {
        press(GetParam().key);
    } else {
        // The same spot that pushes the drive zone during a race; while the card is up, the tap
        // answers it.
        tap(300, 160);
    }
    EXPECT_FALSE(paused());
    EXPECT_EQ(app->scenes().currentName(), "level1");
    frames(30);
    EXPECT_GT(race().raceTimeMs(), raceTime);
}

INSTANTIATE_TEST_SUITE_P(Answers, PauseAnswer,
                         ::testing::Values(Answer{"Tap", nullptr}, Answer{"Space", "Space"}, Answer{"Back", "back"},
                                           Answer{"PadSouth", "pad south"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// Back while racing holds the race on the card; its buttons answer touches and keys alike.
struct BackCase {
    const char* name;
    const char* scene;
    std::vector<const char*> keys;  // pressed on the card; empty: "Quit race" tapped
    const char* leadsTo;            // null: the race goes on
};

class BackInRace : public RaceKeys, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackInRace, OpensThePauseCardWhoseButtonsResumeOrQuit) {
    const BackCase& c = GetParam();
    enterScene({}, c.scene, 1);
    untilStartSignal();
    pushDriveZone();
    frames(10);
    press("back");
    ASSERT_TRUE(paused());
    const double raceTime = race().raceTimeMs();
    EXPECT_EQ(app->scenes().currentName(), c.scene);
    EXPECT_EQ(focusedName(), "pause.resume");
    frames(30);
    EXPECT_EQ(race().raceTimeMs(), raceTime);

    // Taken while the race is still the current scene: after quitting, `race()` would throw, as it
    // casts whatever scene is current to a race.
    const auto rearWheel = race().player().rearWheelImage;
    if (c.keys.empty()) {
        const auto quit = find("pause.quit");
        tap(quit->x, quit->y);
    }
    for (const char* key : c.keys) press(key);
    frames(2);
    if (c.leadsTo) {
        EXPECT_EQ(app->scenes().currentName(), c.leadsTo);
        // The wheel's colour is read after the race has been left and again three frames later;
        // any change means that something of the old race still runs.
        const platform::Color tint = rearWheel->fill;
        frames(3);
        EXPECT_EQ(rearWheel->fill, tint) << "the colour cycling went on";
        return;
    }
    EXPECT_FALSE(paused());
    EXPECT_EQ(app->scenes().currentName(), c.scene);
    frames(30);
    EXPECT_GT(race().raceTimeMs(), raceTime);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BackInRace,
    ::testing::Values(BackCase{"QuitTapped", "level1", {}, "levelselect"},
                      BackCase{"QuitByKeys", "level1", {"Right", "Return"}, "levelselect"},
                      BackCase{"QuitByPad", "level1", {"pad right", "pad south"}, "levelselect"},
                      BackCase{"QuitDragRace", "dragrace", {"Right", "Space"}, "menu"},
                      BackCase{"ResumeByReturn", "level1", {"Return"}, nullptr},
                      BackCase{"ResumeByBack", "level1", {"back"}, nullptr},
                      BackCase{"WalkToQuitAndBackThenResume", "level1", {"Right", "Left", "Return"}, nullptr}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(RaceKeys, AKeyLetGoAsTheWindowLostFocusDoesNotResume) {
    enterRace();
    untilStartSignal();
    // Only the first half of a press, so the key is still held when the window goes away. `press`
    // would let it go too early for this test.
    app->injectKey("Space", platform::KeyPhase::down);
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(paused());
    app->injectKey("Space", platform::KeyPhase::up);  // its press came before the pause
    frames(5);
    EXPECT_TRUE(paused());
    // The release still has to reach the drive zone, or the zone would stay held down after the
    // race resumes.
    EXPECT_FALSE(find<platform::ImageButton>("drivezone")->pressed());
}

TEST_F(RaceKeys, NoPauseCardWhileTheRaceFadesIn) {
    // Set up by hand because this test needs the fade that `gotoScene` is given here; the level
    // has to be chosen before the scene is entered. Three frames, a tenth of a second, leave the
    // fade still running, which the assertion confirms.
    writeSettings({});
    boot(quorvane::defineAllScenes);
    globals().selectedLevel = 1;
    app->scenes().gotoScene("level1", 400);
    frames(3);
    ASSERT_TRUE(app->scenes().inTransition());
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);  // touches would wait for the fade: no card
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    // Long enough for the fade to end, so a card that was merely put off until then would be found
    // too.
    ms(1000);
    ASSERT_EQ(app->scenes().currentName(), "level1");
    EXPECT_FALSE(paused());
}

TEST_F(RaceKeys, NoPauseCardOnceTheRaceIsRun) {
    enterRace();
    untilStartSignal();
    race().world().pause();
    // Puts the rear wheel one unit past the line, wherever it stood: with a length of 1000 and the
    // wheel at -50 the shift is -951, and it lands at -1001.
    shiftRig(race().player(), -static_cast<float>(race().config().length) - 1 - race().player().rearX());
    frames(2);
    ASSERT_EQ(race().progress(), quorvane::RaceProgress::finished);
    const auto clockFrame = app->clock().frame();
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(paused());
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    frames(3);
    // The four are the frame that took in the regained focus and the three after it. The frame of
    // the focus loss adds nothing.
    EXPECT_EQ(app->clock().frame(), clockFrame + 4);  // stopped only while away
}

}  // namespace
}  // namespace quorvane_test
