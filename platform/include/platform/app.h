#pragma once

#include <platform/assets.h>
#include <platform/clock.h>
#include <platform/color.h>
#include <platform/display.h>
#include <platform/focus.h>
#include <platform/input.h>
#include <platform/runtime.h>
#include <platform/scene.h>
#include <platform/scheduler.h>
#include <platform/tween.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct _SDL_GameController;
union SDL_Event;

namespace platform {

class FirstDraws;
class JsonStore;
class Sound;
class Random;
class SoftwareBlend;
class SoftwareTurn;
class AdService;
class LeaderboardService;

struct AppConfig {
    std::string title = "Quorvane";
    bool headless = false;  // no window; a virtual clock that runs flat out
    // False: no audio device, and every sound call is silent. A headless app that asks for audio
    // gets SDL's dummy device, whose thread costs about 50 ms to drain at exit.
    bool audio = true;
    // False: game pads are not looked for; SDL's pad database alone is a tenth of a bare launch.
    bool pads = true;
    bool fullscreen = false;
    int windowWidth = 960, windowHeight = 640;
    std::filesystem::path assetDir;  // empty = "assets" beside the executable, else the installed ones
    // Where an install puts the assets, relative to the executable's folder (e.g. ../share/game/assets).
    std::filesystem::path installedAssetDir;
    std::filesystem::path dataDir;  // empty = the user's preference folder
    std::optional<std::uint32_t> seed;
    std::string platformName = "Android";  // what the game is told it runs on
    std::optional<std::filesystem::path> script;
    std::optional<std::int64_t> maxFrames;  // headless: stop after this many frames
    bool network = true;                    // false: adverts never load, the leaderboard is the local one
    // The online leaderboard's address (http://host:port); empty: the "leaderboard" field of
    // "options.json" in the data folder, and without one the local stand-in.
    std::string leaderboardUrl;
    std::string playerName;  // signs in to the online leaderboard under this name without asking
    // Headless: nobody looks at the frames, so only screenshots and captures draw, unless this
    // asks for every frame (to measure drawing). A window draws the frames that changed.
    bool drawEveryFrame = false;
    // At the end, how long the frames took to run and draw (and headless, every frame drawn).
    bool reportFrameTimes = false;
    Color letterbox = kBlack;
    // When pictures decode; unset: headless when first drawn, in a window as soon as asked for.
    std::optional<Decoding> decoding;
};

// Parses the engine's own options; everything else is left in `rest` for the game.
AppConfig parseAppOptions(int argc, char** argv, std::vector<std::string>& rest, std::string& error);

// The engine: window or offscreen surface, the 480 x 320 letterboxed content area, the frame
// loop on one clock, input, scenes, sound, store and services.
class App {
public:
    static constexpr float kContentWidth = 480, kContentHeight = 320;

    explicit App(AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    const AppConfig& config() const { return config_; }
    Runtime& runtime() { return *runtime_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    TouchRouter& touches() { return touches_; }
    SceneManager& scenes() { return *scenes_; }
    Sound& sound() { return *sound_; }
    JsonStore& store() { return *store_; }
    Random& random() { return *random_; }
    AdService& ads() { return *ads_; }
    LeaderboardService& leaderboard() { return *leaderboard_; }
    Group& stage() { return *stage_; }
    Group& systemLayer() { return *systemLayer_; }  // above scenes, overlays and fades

    // Device calls of the game; where the desktop has no such thing they only remember the wish.
    void setBackground(Color color) { background_ = color; }
    Color background() const { return background_; }
    void setIdleTimer(bool on);
    bool idleTimer() const { return idleTimer_; }
    void setStatusBar(bool shown) { statusBar_ = shown; }
    void setMultitouch(bool on) { touches_.setMultitouch(on); }
    void requestQuit() { quit_ = true; }
    bool quitRequested() const { return quit_; }
    const std::string& platformName() const { return config_.platformName; }
    void toggleFullscreen();
    bool fullscreen() const;
    // Only the browser has no key of its own for the game's fullscreen (F11 is the browser's):
    // there the options offer it.
    static constexpr bool offersFullscreen() {
#ifdef __EMSCRIPTEN__
        return true;
#else
        return false;
#endif
    }

    // Key listeners are asked newest first; one that returns true handles the key. Pad buttons
    // arrive as keys too, named "pad south", "pad east", "pad up", "pad back" and so on.
    Subscription addKeyListener(std::function<bool(const KeyEvent&)> listener);
    FocusNavigator& focus() {
        return *focus_;
    }

    // Told true when the app goes to the background (window minimised or hidden, unfocused where
    // that counts, or the phone app leaving the foreground) and false when it comes back.
    Subscription addBackgroundListener(std::function<void(bool inBackground)> listener);
    // While any hold is active the clock, timers, tweens and scenes stand still; input and
    // drawing go on. The hold ends with the subscription.
    Subscription holdClock();
    bool clockHeld() const;
    // While held, a window that loses the focus is away (a race pauses); otherwise only what
    // would stop a phone app stops the clock: minimised, hidden, sent to the background.
    Subscription awayWhenUnfocused();

    // The picture of what an object shows on screen, on a background (clear by default): as many
    // pixels a unit as the screen shows, but at least one and at most two.
    std::shared_ptr<Texture> capture(const DisplayObject& object, Color backdrop = kClear);
    // Saves into the "pictures" folder of the data folder; returns the file written.
    std::optional<std::filesystem::path> saveToPictures(const Texture& picture, const std::string& baseName);
    bool screenshot(const std::filesystem::path& file);

    // Window pixels to content units, through the letterbox; points on the bars are clamped.
    Vec2 windowToContent(float px, float py) const;
    Affine letterbox() const;

    // The loop: until quit (and the script or frame limit in headless mode).
    int run();
    void frame();
    void advanceFrames(int count);
    void advanceMs(double ms);
    // `ageMs`: how long before this frame's start the touch or key happened (see TouchEvent).
    void injectTouch(TouchPhase phase, float x, float y, int id = 0, double ageMs = 0);
    void injectKey(const std::string& name, KeyPhase phase, double ageMs = 0);
    // The app is away from the player while the system sends it to the background, its window
    // is minimised or hidden (a browser tab out of sight), or another window has the focus where
    // that counts (see awayWhenUnfocused): the clock and the sound stop until it is back.
    // setInBackground is the system's reason (a phone's app lifecycle); upright is a browser's
    // page taller than wide, covered by a card that asks to turn the phone.
    enum class Away : unsigned { background = 1, minimised = 2, unfocused = 4, hidden = 8, upright = 16 };
    void setAway(Away reason, bool away);
    void setInBackground(bool background) {
        setAway(Away::background, background);
    }
    bool inBackground() const;
    // One SDL event, as the window's loop hands it on (tests feed events through it too).
    void handleEvent(const SDL_Event& event);
    // Frames the loop has run, the clock's or not: what a script waits by.
    std::int64_t loopFrames() const {
        return loopFrames_;
    }
    // Frames drawn to the screen: a frame that would show what the last one showed is not drawn.
    std::int64_t framesDrawn() const {
        return framesDrawn_;
    }
    // Nothing moves, runs by the frame or changes by the clock: until an event or the next timer
    // every frame would be the same.
    bool standsStill() const;

    // Script commands the game adds (e.g. a bot): the words after the command's name.
    using ScriptCommand = std::function<void(const std::vector<std::string>& words)>;
    void addScriptCommand(const std::string& name, ScriptCommand command);

private:
    void openVideo();
    void pollEvents();
    void handlePadEvent(const SDL_Event& event);
    void closePads();
    void pauseSoundWhileStopped();
    void updateAway();
    void tellBackgroundListeners();
    void render();
    // Draws and presents the stage if it shows something else than the last frame drawn, or
    // the window asked to be painted again.
    void drawIfChanged();
    void stillFrame();
    // Where frames are drawn, the work of the next draws' first sight of pictures and texts done
    // ahead, in what is left of the frame's share since it began.
    void readyAhead(std::uint64_t frameStart);
    bool drawsFrames() const {
        return !config_.headless || config_.drawEveryFrame;
    }
    void waitWhileStill();
    double stillUntilMs() const;
    // A render target's pixels, read back (the caller frees them); null if it cannot be read.
    SDL_Surface* readPixels(SDL_Texture* target, int w, int h);
    void deliverKey(const KeyEvent& key);
    double ageOf(std::uint32_t timestampMs) const;
    // The name a key arrives by: SDL's, but the back and menu keys by what they do.
    static std::string keyNameOf(int scancode);
    static bool isPadButtonName(const std::string& name);
    // The key a script's `key NAME...` presses, if the words name one as it arrives.
    static std::optional<std::string> scriptKey(const std::vector<std::string>& words);
    bool runScriptStep();
    // One turn of the windowed loop: the frames the wall clock has come to. `wait`: sleep until
    // the next is due (the desktop's own loop); the browser calls a turn at each animation frame.
    void loopTurn(bool wait);
    void timedFrame();
    void reportFrameTimes();
    std::string stalls() const;
    std::string framesByScene() const;
    int outputWidth() const;
    int outputHeight() const;

    AppConfig config_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* offscreen_ = nullptr;
    Clock clock_;
    Scheduler scheduler_{clock_};
    Tweens tweens_{clock_};
    std::shared_ptr<Group> stage_ = std::make_shared<Group>();
    std::shared_ptr<Group> sceneLayer_, overlayLayer_, coverLayer_, systemLayer_;
    TouchRouter touches_{*stage_};
    std::unique_ptr<TextureLibrary> textures_;
    std::unique_ptr<SoftwareTurn> turn_;    // turned pictures on the software renderer
    std::unique_ptr<SoftwareBlend> blend_;  // upright ones there, onto the screen's own pixels
    std::unique_ptr<FirstDraws> firstDraws_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Sound> sound_;
    std::unique_ptr<JsonStore> store_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<LeaderboardService> leaderboard_;
    struct KeyListener {
        std::shared_ptr<detail::Slot> slot;
        std::function<bool(const KeyEvent&)> fn;
    };
    std::vector<KeyListener> keyListeners_;
    std::map<std::string, std::uint64_t> keyPresses_;  // held keys: the screen generation of each press
    struct BackgroundListener {
        std::shared_ptr<detail::Slot> slot;
        std::function<void(bool)> fn;
    };
    std::vector<BackgroundListener> backgroundListeners_;
    std::vector<std::shared_ptr<detail::Slot>> clockHolds_;
    std::vector<std::shared_ptr<detail::Slot>> unfocusedHolds_;
    bool toldAway_ = false;  // what the listeners were last told
    std::unique_ptr<FocusNavigator> focus_;
    std::map<std::int32_t, _SDL_GameController*> pads_;  // by joystick instance id
    bool soundPaused_ = false;
    std::int64_t loopFrames_ = 0;
    std::int64_t framesDrawn_ = 0;
    std::uint64_t shownHash_ = 0;  // the appearance of the last frame drawn
    bool repaint_ = true;          // the window's pixels are lost (exposed, resized, new)
    bool lastFrameStill_ = false;  // the last frame changed nothing and nothing animates
    double nextFrameMs_ = 0;       // when the windowed loop runs its next frame, by SDL's ticks
    std::vector<double> frameTimesMs_;
    struct SceneVisit {
        std::string scene;
        std::size_t firstFrame;  // the index in frameTimesMs_ of the frame that switched to it
    };
    std::vector<SceneVisit> sceneVisits_;
    Color background_ = kBlack;
    bool idleTimer_ = true;
    bool statusBar_ = true;
    bool quit_ = false;
    unsigned awayReasons_ = 0;
    bool mouseDown_ = false;
    std::map<std::string, ScriptCommand> scriptCommands_;
    std::vector<std::string> scriptLines_;
    std::size_t scriptLine_ = 0;
    std::int64_t scriptWaitUntilFrame_ = 0;
    struct PendingRelease {
        std::optional<Vec2> touch;
        std::optional<std::string> key;
    } pendingRelease_;
};

}  // namespace platform
