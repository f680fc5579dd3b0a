#pragma once
// A window event as SDL delivers it, for tests that hand events to the app.

#include <SDL.h>

namespace quorvane_test {

inline SDL_Event windowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

}  // namespace quorvane_test
