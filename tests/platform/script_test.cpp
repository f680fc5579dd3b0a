#include "headless_app.h"

#include <SDL.h>
#include <platform/scene.h>
#include <platform/sound.h>

#include <fstream>
#include <vector>

namespace {

TEST(Script, PlaysTouchesKeysAndWaitsOnTheVirtualClockThenShootsAndQuits) {
    quorvane_test::TempDir dir;
    const auto shot = dir.path() / "shots" / "frame.png";
    const auto script = dir.path() / "input.script";
    std::ofstream(script) << "# a comment\n"
                             "wait 1000\n"
                             "tap 100 100\n"
                             "key back\n"
                             "down 300 200\nmove 310 200\nup 310 200\n"
                             "nonsense 1 2\n"
                             "shot "
                          << shot.string()
                          << "\n"
                             "quit\n"
                             "tap 100 100\n";
    auto config = quorvane_test::headlessConfig(dir.path());
    config.script = script;
    platform::App app(config);
    std::vector<std::string> log;
    auto target = std::make_shared<platform::Rect>(480.0f, 320.0f);
    target->anchorX = target->anchorY = 0;
    target->onTouch = [&](const platform::TouchEvent& e) {
        static const char* names[] = {"began", "moved", "ended", "cancelled"};
        log.push_back(std::string(names[static_cast<int>(e.phase)]) + "@" + std::to_string(app.clock().frame()));
        return true;
    };
    app.systemLayer().insert(target);
    auto keys = app.addKeyListener([&](const platform::KeyEvent& k) {
        log.push_back(k.name + (k.phase == platform::KeyPhase::down ? " down" : " up"));
        return true;
    });
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"began@30", "ended@31", "back down", "back up", "began@32", "moved@33",
                                             "ended@34"}));
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(app.clock().frame(), 35);  // nothing after quit
}

// Key names of more than one word, as they arrive from the keyboard and pads; a name that is no
// key is a line not understood, like any other.
TEST(Script, KeysGoByTheirNamesAsTheyArriveAndOthersAreNotUnderstood) {
    struct Case {
        const char* line;
        const char* delivered;  // nothing: not understood
    };
    const Case cases[] = {
        {"key Space", "Space"},
        {"key pad south", "pad south"},
        {"key Left Shift", "Left Shift"},
        {"key  Left   Shift ", "Left Shift"},
        {"key Escape", "back"},
        {"key back", "back"},
        {"key menu", "menu"},
        {"key space", nullptr},
        {"key pad southwest", nullptr},
        {"key Left", "Left"},
        {"key Left Shiftt", nullptr},
        {"key", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        quorvane_test::TempDir dir;
        const auto script = dir.path() / "input.script";
        std::ofstream(script) << c.line << "\nwait 100\nquit\n";
        auto config = quorvane_test::headlessConfig(dir.path());
        config.script = script;
        platform::App app(config);
        std::vector<std::string> keys;
        auto listener = app.addKeyListener([&](const platform::KeyEvent& k) {
            keys.push_back(k.name + (k.phase == platform::KeyPhase::down ? " down" : " up"));
            return true;
        });
        ::testing::internal::CaptureStderr();
        app.run();
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (c.delivered) {
            const std::string name = c.delivered;
            EXPECT_EQ(keys, (std::vector<std::string>{name + " down", name + " up"}));
            EXPECT_EQ(err.find("not understood"), std::string::npos) << err;
        } else {
            EXPECT_TRUE(keys.empty());
            EXPECT_NE(err.find("line 1 not understood"), std::string::npos) << err;
        }
    }
}

// Waits count the frames the loop runs: a script still goes on while the clock stands still.
TEST(Script, WaitsRunOutWhileTheClockStandsStillInTheBackground) {
    quorvane_test::TempDir dir;
    const auto script = dir.path() / "input.script";
    std::ofstream(script) << "wait 100\nbackground\nwait 1000\nforeground\nwait 100\nquit\n";
    auto config = quorvane_test::headlessConfig(dir.path());
    config.script = script;
    config.maxFrames = 1000;  // a script stuck on the clock would end here instead
    platform::App app(config);
    std::vector<bool> told;
    auto listener = app.addBackgroundListener([&](bool inBackground) { told.push_back(inBackground); });
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
    EXPECT_EQ(app.clock().frame(), 6);  // 100 ms before and 100 ms after
    EXPECT_EQ(app.loopFrames(), 36);
}

}  // namespace

namespace {

platform::AppConfig parsed(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    std::vector<std::string> rest;
    std::string error;
    platform::AppConfig config = platform::parseAppOptions(static_cast<int>(argv.size()), argv.data(), rest, error);
    EXPECT_TRUE(error.empty() && rest.empty()) << error;
    return config;
}

// The dummy audio device's thread takes about 50 ms to drain at exit, a quarter of a headless race.
TEST(CommandLine, HeadlessRunsOpenNoAudioDeviceAndStaySilent) {
    quorvane_test::TempDir dir;
    std::vector<std::string> args{"quorvane", "--headless", "--data-dir", dir.path().string(), "--frames", "1"};
    const platform::AppConfig config = parsed(args);
    EXPECT_FALSE(config.audio);
    platform::App app(config);
    EXPECT_FALSE(app.sound().isOpen());
    EXPECT_FALSE(app.sound().load(std::filesystem::path(QUORVANE_ASSET_DIR) / "Hyperfun.mp3").valid());
    EXPECT_EQ(app.run(), 0);
}

// Nobody holds a pad to a headless run; the pad database costs a tenth of its launch.
TEST(CommandLine, HeadlessRunsLookForNoPads) {
    quorvane_test::TempDir dir;
    std::vector<std::string> args{"quorvane", "--headless", "--data-dir", dir.path().string(), "--frames", "1"};
    const platform::AppConfig config = parsed(args);
    EXPECT_FALSE(config.pads);
    platform::App app(config);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
}

// The browser's figures are compared with these, so every frame run must be counted once.
TEST(CommandLine, FrameTimesReportEveryFrameOfTheRun) {
    quorvane_test::TempDir dir;
    std::vector<std::string> args{"quorvane", "--headless", "--data-dir",   dir.path().string(),
                                  "--frames", "7",          "--frame-times"};
    const platform::AppConfig config = parsed(args);
    EXPECT_TRUE(config.drawEveryFrame) << "headless frames are drawn only when timed";
    platform::App app(config);
    testing::internal::CaptureStdout();
    EXPECT_EQ(app.run(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("frame times: 7 frames, mean "), std::string::npos) << out;
}

class EmptyScene : public platform::Scene {};

// A race's frames are read off apart from the menus': each frame counts for the scene it ran in,
// from the frame that switched to it.
TEST(CommandLine, FrameTimesBySceneSplitTheRunAtEachSwitch) {
    quorvane_test::TempDir dir;
    const auto script = dir.path() / "scenes.script";
    std::ofstream(script) << "go first\nwait 100\ngo second\nwait 200\nquit\n";
    auto config = quorvane_test::headlessConfig(dir.path());
    config.script = script;
    config.reportFrameTimes = true;
    platform::App app(config);
    for (const char* name : {"first", "second"}) {
        app.scenes().define(name, [] { return std::make_unique<EmptyScene>(); });
    }
    app.addScriptCommand("go", [&app](const std::vector<std::string>& words) { app.scenes().gotoScene(words.at(0)); });
    testing::internal::CaptureStdout();
    EXPECT_EQ(app.run(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("frame times: 9 frames"), std::string::npos) << out;
    EXPECT_NE(out.find("frame times by scene: first 1-3 longest "), std::string::npos) << out;
    EXPECT_NE(out.find("; second 4-9 longest "), std::string::npos) << out;
}

}  // namespace
