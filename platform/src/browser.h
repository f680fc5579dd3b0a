#pragma once

#include <filesystem>
#include <functional>

// What the game needs of the browser when it runs as WebAssembly; elsewhere these do nothing.
namespace platform::browser {

#ifdef __EMSCRIPTEN__
// Calls `turn` at each of the browser's animation frames until it returns false. Does not return
// to the caller: the caller's stack, and everything on it, stays as it is for the frames.
void runEachAnimationFrame(std::function<bool()> turn);
#endif

// The data folder lives in IndexedDB: written back after each change, in the background.
void syncDataFolder();

// Hands a file to the player as a download.
void offerDownload(const std::filesystem::path& file);

}  // namespace platform::browser
