#include <platform/app.h>

#include "browser.h"

#include <SDL.h>

#include <algorithm>

#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace platform {
namespace {

// After a stall the loop runs at most this many frames at once, then lets the rest go.
constexpr int kMaxCatchUpFrames = 3;
// A frame longer than this shows as a stall: at 30 frames a second it drops at least one.
constexpr double kStallMs = 50;

double median(std::vector<double>::const_iterator from, std::vector<double>::const_iterator to) {
    std::vector<double> times(from, to);
    const auto middle = times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2);
    std::nth_element(times.begin(), middle, times.end());
    return *middle;
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// strtof, not from_chars: the browser build's C++ library has no from_chars for floats. The
// words have no spaces, and the game never sets a locale.
bool toFloat(const std::string& text, float& out) {
    char* end = nullptr;
    errno = 0;
    out = std::strtof(text.c_str(), &end);
    return !text.empty() && errno == 0 && end == text.c_str() + text.size();
}

template <typename T>
bool toInteger(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

// SDL looks names up in any case ("space" is Space); a script names a key exactly as it arrives.
std::optional<std::string> App::scriptKey(const std::vector<std::string>& words) {
    if (words.size() < 2) return std::nullopt;
    std::string name = words[1];
    for (std::size_t i = 2; i < words.size(); ++i) name += " " + words[i];
    if (name == "back" || name == "menu" || isPadButtonName(name)) return name;
    const SDL_Scancode code = SDL_GetScancodeFromName(name.c_str());
    if (code == SDL_SCANCODE_UNKNOWN || name != SDL_GetScancodeName(code)) return std::nullopt;
    return keyNameOf(code);
}

AppConfig parseAppOptions(int argc, char** argv, std::vector<std::string>& rest, std::string& error) {
    AppConfig config;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return {};
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            config.headless = true;
            config.audio = false;
            config.pads = false;
        } else if (arg == "--fullscreen") {
            config.fullscreen = true;
        } else if (arg == "--offline") {
            config.network = false;
        } else if (arg == "--seed") {
            std::uint32_t seed = 0;
            if (!toInteger(value(), seed)) error = "--seed takes a whole number";
            config.seed = seed;
        } else if (arg == "--frames") {
            std::int64_t frames = 0;
            if (!toInteger(value(), frames)) error = "--frames takes a whole number";
            config.maxFrames = frames;
        } else if (arg == "--script") {
            config.script = value();
        } else if (arg == "--data-dir") {
            config.dataDir = value();
        } else if (arg == "--assets") {
            config.assetDir = value();
        } else if (arg == "--frame-times") {
            config.reportFrameTimes = true;
            config.drawEveryFrame = true;
        } else if (arg == "--leaderboard") {
            config.leaderboardUrl = value();
        } else if (arg == "--player-name") {
            config.playerName = value();
        } else if (arg == "--platform") {
            config.platformName = value();
        } else {
            rest.push_back(arg);
        }
    }
    return config;
}

// Runs script lines until one makes the script wait. False once the script has ended.
bool App::runScriptStep() {
    if (pendingRelease_.touch) {
        injectTouch(TouchPhase::ended, pendingRelease_.touch->x, pendingRelease_.touch->y);
        pendingRelease_.touch.reset();
    }
    if (pendingRelease_.key) {
        injectKey(*pendingRelease_.key, KeyPhase::up);
        pendingRelease_.key.reset();
    }
    while (loopFrames_ >= scriptWaitUntilFrame_ && scriptLine_ < scriptLines_.size()) {
        const std::string line = scriptLines_[scriptLine_++];
        const auto w = words(line);
        if (w.empty() || w[0].starts_with('#')) continue;
        const std::string& command = w[0];
        float a = 0, b = 0;
        const bool point = w.size() == 3 && toFloat(w[1], a) && toFloat(w[2], b);
        if (command == "wait" && w.size() == 2 && toFloat(w[1], a)) {
            scriptWaitUntilFrame_ = loopFrames_ + static_cast<std::int64_t>(std::ceil(a / Clock::kFrameMs - 1e-9));
        } else if (command == "tap" && point) {
            injectTouch(TouchPhase::began, a, b);
            pendingRelease_.touch = Vec2{a, b};
            scriptWaitUntilFrame_ = loopFrames_ + 1;
        } else if ((command == "down" || command == "move" || command == "up") && point) {
            injectTouch(command == "down"   ? TouchPhase::began
                        : command == "move" ? TouchPhase::moved
                                            : TouchPhase::ended,
                        a, b);
            scriptWaitUntilFrame_ = loopFrames_ + 1;
        } else if (const auto key = command == "key" ? scriptKey(w) : std::nullopt) {
            injectKey(*key, KeyPhase::down);
            pendingRelease_.key = *key;
            scriptWaitUntilFrame_ = loopFrames_ + 1;
        } else if (command == "shot" && w.size() == 2) {
            std::cout << (screenshot(w[1]) ? "shot: " : "shot failed: ") << w[1] << std::endl;
        } else if ((command == "background" || command == "foreground") && w.size() == 1) {
            setInBackground(command == "background");
        } else if (command == "quit") {
            quit_ = true;
            return false;
        } else if (auto custom = scriptCommands_.find(command); custom != scriptCommands_.end()) {
            custom->second(std::vector<std::string>(w.begin() + 1, w.end()));
        } else {
            std::cerr << "script: line " << scriptLine_ << " not understood: " << line << "\n";
        }
    }
    return scriptLine_ < scriptLines_.size() || loopFrames_ < scriptWaitUntilFrame_;
}

void App::loopTurn(bool wait) {
    auto ticks = [] { return static_cast<double>(SDL_GetTicks64()); };
    if (inBackground()) {
        // The clock stands still in the background; wake only for events, and paint again
        // what the window system lost.
        SDL_Event e;
        if (!wait) {
            pollEvents();
        } else if (SDL_WaitEventTimeout(&e, 100)) {
            handleEvent(e);
        }
        updateAway();
        if (repaint_) drawIfChanged();
        nextFrameMs_ = ticks();
        return;
    }
    if (wait && standsStill()) waitWhileStill();
    if (const double now = ticks(); now < nextFrameMs_) {
        if (wait) SDL_Delay(static_cast<Uint32>(nextFrameMs_ - now));
        return;
    }
    int frames = 0;
    while (ticks() >= nextFrameMs_ && frames < kMaxCatchUpFrames && !quit_) {
        if (config_.script && !runScriptStep()) quit_ = true;
        timedFrame();
        nextFrameMs_ += Clock::kFrameMs;
        ++frames;
    }
    if (ticks() >= nextFrameMs_) nextFrameMs_ = ticks();  // a long stall: let the backlog go
}

// By SDL's ticks, when the frame runs at which the next timer is due; far off without one.
double App::stillUntilMs() const {
    constexpr double kLongestSleepMs = 1000;  // a wish nobody announced (a sound ending) waits no longer
    double until = nextFrameMs_ + kLongestSleepMs;
    if (config_.script && scriptLine_ < scriptLines_.size()) {  // the frame at which the script goes on
        const auto frames = static_cast<double>(std::max<std::int64_t>(scriptWaitUntilFrame_ - loopFrames_, 0));
        until = std::min(until, nextFrameMs_ + frames * Clock::kFrameMs);
    }
    if (inBackground() || clockHeld()) return until;
    if (const auto due = scheduler_.nextDueMs()) {
        const double frames = std::max(1.0, std::ceil((*due - clock_.nowMs()) / Clock::kFrameMs - 1e-6));
        until = std::min(until, nextFrameMs_ + (frames - 1) * Clock::kFrameMs);
    }
    return until;
}

// Sleeps until an event or the next timer, then steps the clock over the frames slept through,
// none of which would have drawn anything: the next frame runs at its own time, with the event.
void App::waitWhileStill() {
    const double now = static_cast<double>(SDL_GetTicks64());
    if (const double until = stillUntilMs(); until > now) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(until - now)));  // leaves the event queued
    }
    while (static_cast<double>(SDL_GetTicks64()) >= nextFrameMs_ + Clock::kFrameMs && !quit_) {
        stillFrame();
        nextFrameMs_ += Clock::kFrameMs;
    }
}

void App::timedFrame() {
    if (!config_.reportFrameTimes) {
        frame();
        return;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    frame();
    const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                      static_cast<double>(SDL_GetPerformanceFrequency());
    frameTimesMs_.push_back(ms);
}

void App::reportFrameTimes() {
    if (!config_.reportFrameTimes || frameTimesMs_.empty()) return;
    std::vector<double> times = frameTimesMs_;
    std::sort(times.begin(), times.end());
    double total = 0;
    for (const double t : times) total += t;
    auto at = [&](double share) {
        return times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    std::cout << "frame times: " << times.size() << " frames, mean " << total / static_cast<double>(times.size())
              << " ms, median " << at(0.5) << " ms, 95th " << at(0.95) << " ms, 99th " << at(0.99) << " ms, max "
              << times.back() << " ms, "
              << std::count_if(times.begin(), times.end(), [](double t) { return t > kStallMs; }) << " over "
              << kStallMs << " ms" << stalls() << "; " << framesDrawn_ << " of " << loopFrames_ << " frames drawn"
              << std::endl;
    if (!sceneVisits_.empty()) std::cout << "frame times by scene: " << framesByScene() << std::endl;
}

// Which frames (counted from 1) took longer than a stall, and how long: where to look.
std::string App::stalls() const {
    std::ostringstream out;
    const char* separator = " (frame ";
    for (std::size_t i = 0; i < frameTimesMs_.size(); ++i) {
        if (frameTimesMs_[i] <= kStallMs) continue;
        out << separator << i + 1 << ": " << static_cast<int>(frameTimesMs_[i]) << " ms";
        separator = ", ";
    }
    if (separator[0] == ',') out << ")";
    return out.str();
}

// Each visit's frames, from the one that switched to the scene to the last before the next switch,
// so that a race's frames are seen apart from the menus'. A frame longer than a frame's time is
// shown late, whatever the loop catches up afterwards.
std::string App::framesByScene() const {
    std::ostringstream out;
    out << std::fixed << std::setprecision(1);
    const char* separator = "";
    for (std::size_t v = 0; v < sceneVisits_.size(); ++v) {
        const std::size_t first = sceneVisits_[v].firstFrame;
        const std::size_t end = v + 1 < sceneVisits_.size() ? sceneVisits_[v + 1].firstFrame : frameTimesMs_.size();
        if (first >= end) continue;
        const auto from = frameTimesMs_.begin() + static_cast<std::ptrdiff_t>(first);
        const auto to = frameTimesMs_.begin() + static_cast<std::ptrdiff_t>(end);
        const auto longest = std::max_element(from, to);
        out << separator << sceneVisits_[v].scene << " " << first + 1 << "-" << end << " longest " << *longest
            << " ms (frame " << longest - frameTimesMs_.begin() + 1 << "), "
            << std::count_if(from, to, [](double t) { return t > kStallMs; }) << " over " << static_cast<int>(kStallMs)
            << " ms, median " << median(from, to) << " ms, "
            << std::count_if(from, to, [](double t) { return t > Clock::kFrameMs; }) << " over " << Clock::kFrameMs
            << " ms";
        separator = "; ";
    }
    return out.str();
}

int App::run() {
    if (config_.headless) {
        // Virtual time: frames follow each other as fast as the processor allows.
        while (!quit_) {
            if (config_.script && !runScriptStep()) break;
            if (config_.maxFrames && loopFrames_ >= *config_.maxFrames) break;
            timedFrame();
        }
        reportFrameTimes();
        return 0;
    }
    nextFrameMs_ = static_cast<double>(SDL_GetTicks64());
#ifdef __EMSCRIPTEN__
    // The browser owns the loop: one turn at each of its animation frames.
    browser::runEachAnimationFrame([this] {
        loopTurn(false);
        if (quit_) reportFrameTimes();
        return !quit_;
    });
#else
    while (!quit_) loopTurn(true);
    reportFrameTimes();
#endif
    return 0;
}

}  // namespace platform
