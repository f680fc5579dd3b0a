/*
 * Feeds window events to a headless app and checks when it counts the player as away, which stops
 * its clock. Being minimised, hidden or put in the background by the system counts at any time; a
 * lost focus counts only while something holds the object returned by awayWhenUnfocused. The
 * reasons are independent, so the app is back only when none is left.
 */
#include "headless_app.h"
#include "window_event.h"

#include <SDL.h>

#include <ostream>
#include <string>
#include <vector>

namespace quorvane_test {
namespace {

// Events are handled in the order listed, and the same row serves both tests, each reading its own
// expected flag.
struct AwayCase {
    const char* name;
    std::vector<Uint8> events;
    bool away;         // outside a race: only what would stop a phone app
    bool awayInARace;  // where another window taking the focus counts too
    friend void PrintTo(const AwayCase& c, std::ostream* out) { *out << c.name; }
};

class AwayFromThePlayer : public HeadlessAppTest, public ::testing::WithParamInterface<AwayCase> {
protected:
    // The clock counts only the frames the player is there for: timers, tweens and the race wait.
    void expectAway(bool away) {
        for (Uint8 event : GetParam().events) app->handleEvent(windowEvent(event));
        // The clock is read after the events and again after 30 frames. Equal times mean that it
        // stood still, which must agree with inBackground.
        const double before = app->clock().nowMs();
        frames(30);
        EXPECT_EQ(app->inBackground(), away);
        EXPECT_EQ(app->clock().nowMs() == before, away);
    }
};

TEST_P(AwayFromThePlayer, StopsTheClockUntilEveryReasonHasEnded) {
    expectAway(GetParam().away);
}

TEST_P(AwayFromThePlayer, InARaceTheFocusCountsToo) {
    // The returned object carries the request and ends it when destroyed. It needs a name to last
    // through the check; an unnamed result would be gone at once.
    const auto race = app->awayWhenUnfocused();
    expectAway(GetParam().awayInARace);
}

// Rows with several events show that one reason ending does not end another. Minimised, unfocused
// and then focused again is still away, because the window was never restored. Hidden, unfocused
// and then shown is away only in a race, where the focus still counts.
INSTANTIATE_TEST_SUITE_P(
    WindowEvents, AwayFromThePlayer,
    ::testing::Values(AwayCase{"FocusLost", {SDL_WINDOWEVENT_FOCUS_LOST}, false, true},
                      AwayCase{
                          "FocusRegained", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false, false},
                      AwayCase{"Minimised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}, true, true},
                      AwayCase{"FocusBackWhileStillMinimised",
                               {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                               true,
                               true},
                      AwayCase{"RestoredAndFocused",
                               {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                                SDL_WINDOWEVENT_FOCUS_GAINED},
                               false,
                               false},
                      AwayCase{"TabHidden", {SDL_WINDOWEVENT_HIDDEN}, true, true},
                      AwayCase{"TabShownAgain", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, false, false},
                      AwayCase{"ShownWhileStillUnfocused",
                               {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_SHOWN},
                               false,
                               true},
                      AwayCase{"MovedOrResized", {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_RESIZED}, false, false}),
    [](const auto& test) { return std::string(test.param.name); });

// The race begins or ends while another window has the focus: the listeners hear of it then.
TEST_F(HeadlessAppTest, TheFocusCountsFromTheMomentARaceAsksUntilItEnds) {
    // Losing the focus alone tells the listener nothing. The request then reports true at once,
    // and the end of the inner block reports false, although the window has not regained the
    // focus.
    std::vector<bool> told;
    const auto listener = app->addBackgroundListener([&](bool away) { told.push_back(away); });
    app->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    frames(1);
    EXPECT_TRUE(told.empty());
    {
        const auto race = app->awayWhenUnfocused();
        EXPECT_TRUE(app->inBackground());
    }
    frames(1);
    EXPECT_FALSE(app->inBackground());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// The system's reason ends first while the focus is still missing, so the app must stay away until
// the focus comes back as well.
TEST_F(HeadlessAppTest, SystemBackgroundAndFocusAreSeparateReasons) {
    const auto race = app->awayWhenUnfocused();
    app->setInBackground(true);
    app->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    app->setInBackground(false);
    EXPECT_TRUE(app->inBackground()) << "still without the focus";
    app->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(app->inBackground());
}

}  // namespace
}  // namespace quorvane_test
