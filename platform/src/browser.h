#pragma once

#include <filesystem>
#include <functional>

// What the game needs of the browser when it runs as WebAssembly; elsewhere these do nothing.
namespace platform::browser {

#ifdef __EMSCRIPTEN__
// Calls `turn` at each of the browser's animation frames until it returns false. Does not return
// to the caller: the caller's stack, and everything on it, stays as it is for the frames.
void runEachAnimationFrame(std::function<bool()> turn);

// Fullscreen for the whole page, not the canvas alone, so that the page's cards stay above the
// game; the browser grants it only shortly after a touch or a key.
void toggleFullscreen();
bool fullscreen();

// Told true while the page is taller than wide (the page asks to turn the phone) and false once it
// is not; the page tells the state it starts in too.
void onUpright(std::function<void(bool upright)> listener);
#endif

// The data folder lives in IndexedDB: written back after each change, in the background.
void syncDataFolder();

// Hands a file to the player as a download.
void offerDownload(const std::filesystem::path& file);

}  // namespace platform::browser
