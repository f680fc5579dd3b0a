/*
 * Feeds the app through SDL's event queue and SDL's virtual joystick, and checks what comes out as
 * key events, background notices and clock movement. Nothing is handled when an event is pushed;
 * the next frame reads the queue, so each test runs frames before it looks. Listener and timer
 * handles are held in local variables for as long as they are needed.
 */
#include "headless_app.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace quorvane_test {
namespace {

// Events posted to SDL's own queue, as the system would deliver them, read by the next frame.
class SdlEvents : public HeadlessAppTest {
protected:
    void pushPadButton(Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.which = 3;
        e.cbutton.button = button;
        e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a
        // negative number on error.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void pushWindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
};

TEST_F(SdlEvents, PadButtonsArriveAsKeysNamedByTheirPlace) {
    std::vector<std::string> heard;
    auto listener = app->addKeyListener([&](const platform::KeyEvent& key) {
        heard.push_back(key.name + (key.phase == platform::KeyPhase::down ? " down" : " up"));
        return true;
    });
    pushPadButton(SDL_CONTROLLER_BUTTON_A, true);
    pushPadButton(SDL_CONTROLLER_BUTTON_A, false);
    pushPadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pushPadButton(SDL_CONTROLLER_BUTTON_BACK, true);
    pushPadButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true);
    frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"pad south down", "pad south up", "pad left down", "pad back down",
                                               "pad right shoulder down"}));
}

// SDL's virtual pad comes and goes like a real one, and its buttons take SDL's own way.
TEST_F(SdlEvents, APadPluggedInWhileTheGameRunsIsHeardUntilItIsPulledOut) {
    std::vector<std::string> heard;
    auto listener = app->addKeyListener([&](const platform::KeyEvent& key) {
        if (key.phase == platform::KeyPhase::down) heard.push_back(key.name);
        return true;
    });
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With the full number of axes and buttons, SDL's controller button constants can be used
    // directly as button indices below.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "test pad";
    // The second round shows that a pad is picked up again after removal.
    for (int plugging = 0; plugging < 2; ++plugging) {
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        frames(1);  // the game opens the pad
        // A handle of the test's own, needed to set buttons; SDL counts opens, so closing it does
        // not close the app's.
        SDL_Joystick* stick = SDL_JoystickOpen(index);
        ASSERT_TRUE(stick) << SDL_GetError();
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        frames(1);
        SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_PRESSED);
        frames(1);
        SDL_JoystickClose(stick);
        SDL_JoystickDetachVirtual(index);
        // Lets the app see the removal before the next pad is attached.
        frames(1);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"pad south", "pad up", "pad south", "pad up"}));
}

TEST_F(SdlEvents, BackgroundListenersAreToldOnlyTheChanges) {
    std::vector<bool> told;
    auto listener = app->addBackgroundListener([&](bool inBackground) { told.push_back(inBackground); });
    for (const SDL_WindowEventID event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                                          SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}) {
        pushWindowEvent(event);
        frames(1);
    }
    // Four events but two notices: being sent to the background twice over counts as one change,
    // and so does coming back.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(SdlEvents, TheClockStandsStillInTheBackgroundAndWhileHeld) {
    int fired = 0;
    auto timer = app->scheduler().after(100, [&] { ++fired; });
    pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    frames(1);
    // Read after the frame that took in the event, so the check does not depend on whether that
    // frame counted.
    const auto stoppedAt = app->clock().frame();
    frames(10);
    EXPECT_EQ(app->clock().frame(), stoppedAt);
    pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    frames(1);
    EXPECT_EQ(app->clock().frame(), stoppedAt + 1);
    {
        // The clock is held for as long as this object lives; the end of the block releases it.
        auto hold = app->holdClock();
        frames(10);
        EXPECT_EQ(app->clock().frame(), stoppedAt + 1);
        EXPECT_EQ(fired, 0);
    }
    // With the one frame after the restore this makes five, about 167 ms, so the 100 ms timer has
    // run out once.
    frames(4);
    EXPECT_EQ(app->clock().frame(), stoppedAt + 5);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace quorvane_test
