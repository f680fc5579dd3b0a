#pragma once

#include <platform/app.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace quorvane_test {

// A fresh folder under the system's temporary folder, removed again at the end.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ =
            std::filesystem::temp_directory_path() / ("quorvane-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline platform::AppConfig headlessConfig(const std::filesystem::path& dataDir, std::uint32_t seed = 1) {
    platform::AppConfig config;
    config.headless = true;
    config.assetDir = QUORVANE_ASSET_DIR;
    config.dataDir = dataDir;
    config.seed = seed;
    return config;
}

// The app as the game runs it headless: virtual clock, offscreen frame, injected input.
class HeadlessAppTest : public ::testing::Test {
protected:
    void SetUp() override { app = std::make_unique<platform::App>(headlessConfig(data.path())); }
    void TearDown() override { app.reset(); }

    void frames(int n) { app->advanceFrames(n); }
    void ms(double milliseconds) { app->advanceMs(milliseconds); }
    void tap(float x, float y) {
        app->injectTouch(platform::TouchPhase::began, x, y);
        frames(1);
        app->injectTouch(platform::TouchPhase::ended, x, y);
        frames(1);
    }
    void down(float x, float y) { app->injectTouch(platform::TouchPhase::began, x, y); }
    void move(float x, float y) { app->injectTouch(platform::TouchPhase::moved, x, y); }
    void up(float x, float y) { app->injectTouch(platform::TouchPhase::ended, x, y); }
    void key(const std::string& name) {
        app->injectKey(name, platform::KeyPhase::down);
        app->injectKey(name, platform::KeyPhase::up);
    }
    // A key pressed and released a frame apart, as a player's finger does.
    void press(const std::string& name) {
        app->injectKey(name, platform::KeyPhase::down);
        frames(1);
        app->injectKey(name, platform::KeyPhase::up);
        frames(1);
    }
    // The name of the button the visible focus is on.
    std::string focusedName() {
        auto button = app->focus().focused();
        return app->focus().shown() && button ? button->name : "<none>";
    }

    TempDir data;
    std::unique_ptr<platform::App> app;
};

}  // namespace quorvane_test
