#include "headless_app.h"

#include <SDL.h>

#include <ostream>
#include <string>
#include <vector>

namespace quorvane_test {
namespace {

SDL_Event windowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

struct AwayCase {
    const char* name;
    std::vector<Uint8> events;
    bool away;
    friend void PrintTo(const AwayCase& c, std::ostream* out) { *out << c.name; }
};

class AwayFromThePlayer : public HeadlessAppTest, public ::testing::WithParamInterface<AwayCase> {};

// The clock counts only the frames the player is there for: timers, tweens and the race wait.
TEST_P(AwayFromThePlayer, StopsTheClockUntilEveryReasonHasEnded) {
    for (Uint8 event : GetParam().events) app->handleEvent(windowEvent(event));
    const double before = app->clock().nowMs();
    frames(30);
    EXPECT_EQ(app->inBackground(), GetParam().away);
    EXPECT_EQ(app->clock().nowMs() == before, GetParam().away);
}

INSTANTIATE_TEST_SUITE_P(
    WindowEvents, AwayFromThePlayer,
    ::testing::Values(AwayCase{"FocusLost", {SDL_WINDOWEVENT_FOCUS_LOST}, true},
                      AwayCase{"FocusRegained", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, false},
                      AwayCase{"Minimised", {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST}, true},
                      AwayCase{"FocusBackWhileStillMinimised",
                               {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
                               true},
                      AwayCase{"RestoredAndFocused",
                               {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED,
                                SDL_WINDOWEVENT_FOCUS_GAINED},
                               false},
                      AwayCase{"TabHidden", {SDL_WINDOWEVENT_HIDDEN}, true},
                      AwayCase{"TabShownAgain", {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}, false},
                      AwayCase{"ShownWhileStillUnfocused",
                               {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_SHOWN},
                               true},
                      AwayCase{"MovedOrResized", {SDL_WINDOWEVENT_MOVED, SDL_WINDOWEVENT_RESIZED}, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HeadlessAppTest, SystemBackgroundAndFocusAreSeparateReasons) {
    app->setInBackground(true);
    app->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    app->setInBackground(false);
    EXPECT_TRUE(app->inBackground()) << "still without the focus";
    app->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(app->inBackground());
}

}  // namespace
}  // namespace quorvane_test
