#pragma once
// The whole game booted headless, every frame drawn as in a window, for benchmarks of screens.

#include "app/game.h"

#include <filesystem>
#include <string>

namespace bench {

inline platform::AppConfig bootedConfig(const std::string& dataFolder) {
    platform::AppConfig c;
    c.headless = true;
    c.drawEveryFrame = true;
    c.assetDir = QUORVANE_ASSET_DIR;
    c.dataDir = std::filesystem::temp_directory_path() / dataFolder;
    std::filesystem::create_directories(c.dataDir);
    c.seed = 1;
    return c;
}

// Started up and past its first frame; its texture cache then holds only what start-up and the
// splash loaded.
struct BootedGame {
    explicit BootedGame(const std::string& dataFolder) : game(bootedConfig(dataFolder)), app(&game.app()) {
        app->advanceFrames(1);
    }
    // Switches to `scene` and runs the frame that builds and draws it.
    void go(const char* scene) {
        app->scenes().gotoScene(scene);
        app->advanceFrames(1);
    }

    quorvane::Game game;
    platform::App* app;
};

}  // namespace bench
