#include "browser.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <iostream>
#include <utility>

namespace platform::browser {
namespace {

std::function<bool()>& currentTurn() {
    static std::function<bool()> turn;
    return turn;
}

std::function<void(bool)>& uprightListener() {
    static std::function<void(bool)> listener;
    return listener;
}

void animationFrame() {
    if (currentTurn()()) return;
    emscripten_cancel_main_loop();
    std::cout << "quit" << std::endl;
}

}  // namespace

void runEachAnimationFrame(std::function<bool()> turn) {
    currentTurn() = std::move(turn);
    emscripten_set_main_loop(animationFrame, 0, true);  // 0: at requestAnimationFrame's pace
}

void toggleFullscreen() {
    EM_ASM({ Module['quorvaneFullscreen'](); });
}

bool fullscreen() {
    return EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0;
}

void onUpright(std::function<void(bool)> listener) {
    uprightListener() = std::move(listener);
}

void syncDataFolder() {
    EM_ASM({ Module['quorvaneSyncData'](); });
}

void offerDownload(const std::filesystem::path& file) {
    const std::string path = file.string();
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdollar-in-identifier-extension"  // EM_ASM names its arguments $0, $1...
    EM_ASM({ Module['quorvaneOffer'](UTF8ToString($0)); }, path.c_str());
#pragma clang diagnostic pop
}

}  // namespace platform::browser

// The page calls this when the browser goes back (its button or a swipe): the phone's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void quorvane_back() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
        e.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&e);
    }
}

// The page calls this when it turns taller than wide, or wide again.
extern "C" EMSCRIPTEN_KEEPALIVE void quorvane_upright(int upright) {
    if (auto& listener = platform::browser::uprightListener()) listener(upright != 0);
}

#else

namespace platform::browser {

void syncDataFolder() {}

void offerDownload(const std::filesystem::path&) {}

}  // namespace platform::browser

#endif
