#include <platform/app.h>

#include "browser.h"
#include "first_draws.h"
#include "png_bytes.h"
#include "unfilled_surface.h"

#include <platform/json_store.h>
#include <platform/random.h>
#include <platform/renderer.h>
#include <platform/services.h>
#include <platform/software_blend.h>
#include <platform/software_turn.h>
#include <platform/sound.h>
#include <platform/window_renderer.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iostream>

namespace platform {
namespace {

// Beside the executable in a build, under the prefix once installed.
std::filesystem::path defaultAssetDir(const std::filesystem::path& installed) {
    std::filesystem::path base = ".";
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    std::error_code ec;
    if (!installed.empty() && !std::filesystem::is_directory(base / "assets", ec) &&
        std::filesystem::is_directory(base / installed, ec)) {
        return (base / installed).lexically_normal();
    }
    return base / "assets";
}

std::filesystem::path defaultDataDir(const std::string& title) {
    std::filesystem::path dir = ".";
    if (char* pref = SDL_GetPrefPath(title.c_str(), title.c_str())) {
        dir = pref;
        SDL_free(pref);
    }
    return dir;
}

// Until this much of a frame (of 33 ms) has gone, the pictures and texts of a scene being built
// are made ready ahead of their first draw, while its fade or cover keeps them from sight; so is
// the decoding of the pictures asked for where there is no decoder thread.
constexpr double kAheadMsPerFrame = 10;

// "leaderboard" in the options file of the data folder, when the command line gave no address.
std::string optionsLeaderboardUrl(const JsonStore& store) {
    constexpr const char* kOptionsFile = "options.json";
    const auto options = store.load(kOptionsFile);
    if (options.status != LoadStatus::ok || !options.table.contains("leaderboard")) return {};
    const auto& url = options.table["leaderboard"];
    if (url.is_string()) return url.get<std::string>();
    std::cerr << "app: " << kOptionsFile << ": leaderboard is not an address, left unused\n";
    return {};
}

std::shared_ptr<Group> layer(Group& stage, const char* name) {
    auto group = std::make_shared<Group>();
    group->name = name;
    stage.insert(group);
    return group;
}

}  // namespace

App::App(AppConfig config) : config_(std::move(config)) {
    if (config_.headless) {
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");  // south is south on every pad
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) std::cerr << "app: SDL_Init: " << SDL_GetError() << "\n";
    if (config_.pads && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::cerr << "app: no pads: " << SDL_GetError() << "\n";
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    if (config_.assetDir.empty()) config_.assetDir = defaultAssetDir(config_.installedAssetDir);
    if (config_.dataDir.empty()) config_.dataDir = defaultDataDir(config_.title);
    openVideo();

    sceneLayer_ = layer(*stage_, "scenes");
    overlayLayer_ = layer(*stage_, "overlays");
    coverLayer_ = layer(*stage_, "cover");
    systemLayer_ = layer(*stage_, "system");
    focus_ = std::make_unique<FocusNavigator>(*stage_, *systemLayer_, touches_);
    // Headless, most pictures are never drawn: only screenshots and captures draw. The software
    // renderer copies every picture whole.
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    textures_ = std::make_unique<TextureLibrary>(
        renderer_, config_.assetDir,
        config_.decoding.value_or(config_.headless ? Decoding::whenDrawn : Decoding::ahead), !software);
    firstDraws_ = std::make_unique<FirstDraws>();
    fonts_ = std::make_unique<FontLibrary>(renderer_, config_.assetDir);
    runtime_ = std::make_unique<Runtime>(Runtime{clock_, scheduler_, tweens_, touches_, *textures_, *fonts_});
    scenes_ = std::make_unique<SceneManager>(*runtime_, *sceneLayer_, *overlayLayer_, *coverLayer_);
    scenes_->onSwitch = [this](const std::string& name) {
        std::cout << "scene: " << name << std::endl;
        if (config_.reportFrameTimes) sceneVisits_.push_back({name, frameTimesMs_.size()});
    };
    sound_ = std::make_unique<Sound>();
    if (config_.audio) sound_->open();  // initialises SDL's audio itself
    store_ = std::make_unique<JsonStore>(config_.dataDir);
    random_ = std::make_unique<Random>();
    if (config_.seed) random_->seed(*config_.seed);
    ads_ = makeLocalAdService(*runtime_, *systemLayer_, config_.network);
    if (config_.leaderboardUrl.empty()) config_.leaderboardUrl = optionsLeaderboardUrl(*store_);
    auto listenKeys = [this](auto listener) { return addKeyListener(std::move(listener)); };
    if (config_.network && !config_.leaderboardUrl.empty()) {
        leaderboard_ = makeOnlineLeaderboard(*runtime_, *systemLayer_, *store_, listenKeys,
                                             {config_.leaderboardUrl, config_.playerName});
    }
    if (!leaderboard_) leaderboard_ = makeLocalLeaderboard(*runtime_, *systemLayer_, *store_, listenKeys);

#ifdef __EMSCRIPTEN__
    browser::onUpright([this](bool upright) { setAway(Away::upright, upright); });
#endif
    if (config_.script) {
        std::ifstream in(*config_.script);
        if (!in) std::cerr << "script: cannot read " << config_.script->string() << "\n";
        for (std::string line; std::getline(in, line);) scriptLines_.push_back(line);
    }
}

App::~App() {
#ifdef __EMSCRIPTEN__
    browser::onUpright({});
#endif
    scenes_.reset();  // scenes first: they hold timers, sounds and pictures
    // Cancelled timers and tweens still hold what their functions captured, pictures among
    // them, until a frame sweeps them; they must go while the renderer is still there.
    scheduler_.clear();
    tweens_.clear();
    leaderboard_.reset();
    ads_.reset();
    keyListeners_.clear();
    backgroundListeners_.clear();
    focus_.reset();
    // The layers are held apart from the stage too: empty them, so that no picture left in
    // one (a view still there after its scene went) outlives the renderer.
    for (const auto& layer : {sceneLayer_, overlayLayer_, coverLayer_, systemLayer_}) {
        if (layer) layer->clear();
    }
    stage_->clear();
    fonts_.reset();
    textures_.reset();
    turn_.reset();
    blend_.reset();
    if (sound_) sound_->close();
    sound_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    if (window_) SDL_DestroyWindow(window_);
    closePads();
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
}

void App::openVideo() {
    if (config_.headless) {
        offscreen_ =
            SDL_CreateRGBSurfaceWithFormat(0, config_.windowWidth, config_.windowHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
    } else {
        // In a browser too: the canvas then has the device's pixels, the window the page's.
        Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        if (config_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // A software renderer's frame goes to an X server as it is, not through OpenGL first
        // (Mesa's llvmpipe without a graphics card, which costs more than the drawing). Other
        // video drivers have no such path, and the environment's own setting comes first.
        if (const char* driver = SDL_GetCurrentVideoDriver(); driver && SDL_strcmp(driver, "x11") == 0) {
            SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        }
        window_ = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   config_.windowWidth, config_.windowHeight, flags);
        if (!window_) std::cerr << "app: no window: " << SDL_GetError() << "\n";
        renderer_ = createWindowRenderer(window_);
        if (SDL_Surface* icon = IMG_Load((config_.assetDir / "icon.png").string().c_str())) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        }
    }
    if (!renderer_) {
        std::cerr << "app: no renderer: " << SDL_GetError() << "\n";
        std::exit(1);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    turn_ = std::make_unique<SoftwareTurn>(renderer_);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        blend_ = std::make_unique<SoftwareBlend>(renderer_);
        turn_->blendWith(blend_.get());
    }
}

int App::outputWidth() const {
    int w = config_.windowWidth, h = config_.windowHeight;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int App::outputHeight() const {
    int w = config_.windowWidth, h = config_.windowHeight;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

Affine App::letterbox() const {
    const auto w = static_cast<float>(outputWidth()), h = static_cast<float>(outputHeight());
    const float scale = std::min(w / kContentWidth, h / kContentHeight);
    return Affine::translate((w - kContentWidth * scale) / 2, (h - kContentHeight * scale) / 2) *
           Affine::scale(scale, scale);
}

Vec2 App::windowToContent(float px, float py) const {
    // Window points and renderer pixels differ on high-density screens.
    float sx = 1, sy = 1;
    if (window_) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(outputWidth()) / static_cast<float>(ww);
            sy = static_cast<float>(outputHeight()) / static_cast<float>(wh);
        }
    }
    const Vec2 p = letterbox().inverse().apply({px * sx, py * sy});
    return {std::clamp(p.x, 0.0f, kContentWidth), std::clamp(p.y, 0.0f, kContentHeight)};
}

void App::setIdleTimer(bool on) {
    idleTimer_ = on;
    if (on) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

void App::toggleFullscreen() {
#ifdef __EMSCRIPTEN__
    browser::toggleFullscreen();
#else
    if (!window_) return;
    SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
#endif
}

bool App::fullscreen() const {
#ifdef __EMSCRIPTEN__
    return browser::fullscreen();
#else
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
#endif
}

Subscription App::addKeyListener(std::function<bool(const KeyEvent&)> listener) {
    auto slot = std::make_shared<detail::Slot>();
    keyListeners_.push_back({slot, std::move(listener)});
    return Subscription(slot);
}

void App::deliverKey(const KeyEvent& key) {
    // A release belongs to the screen its press began on; after a new screen it goes nowhere.
    // A release without a press seen (held as the app started) goes on as before.
    if (key.phase == KeyPhase::down) {
        keyPresses_[key.name] = touches_.screenGeneration();
    } else if (const auto press = keyPresses_.extract(key.name);
               press && press.mapped() != touches_.screenGeneration()) {
        return;
    }
    std::erase_if(keyListeners_, [](const KeyListener& l) { return l.slot->cancelled; });
    auto listeners = keyListeners_;
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it) {
        if (!it->slot->cancelled && it->fn(key)) return;
    }
}

void App::injectTouch(TouchPhase phase, float x, float y, int id, double ageMs) {
    if (phase == TouchPhase::began) focus_->hide();
    if (scenes_->inTransition()) return;  // nothing answers touches while the screen changes
    touches_.dispatch({id, phase, x, y, x, y, ageMs});
}

void App::injectKey(const std::string& name, KeyPhase phase, double ageMs) {
    deliverKey({name, phase, ageMs});
}

// Events are read at the start of a frame; one made since the last frame is up to a frame old.
// Headless, the wall clock has nothing to do with the game's, and an event without a
// timestamp is taken as made now. After a stall the age stops short of a frame: the game saw
// nothing of the frames it missed.
double App::ageOf(std::uint32_t timestampMs) const {
    if (config_.headless || timestampMs == 0) return 0;
    const double age = static_cast<double>(SDL_GetTicks()) - static_cast<double>(timestampMs);
    return std::clamp(age, 0.0, Clock::kFrameMs - 0.001);
}

void App::addScriptCommand(const std::string& name, ScriptCommand command) {
    scriptCommands_[name] = std::move(command);
}

void App::setAway(Away reason, bool away) {
    const auto bit = static_cast<unsigned>(reason);
    awayReasons_ = away ? awayReasons_ | bit : awayReasons_ & ~bit;
    updateAway();
}

namespace {

// Window events that send the app away from the player or bring it back.
struct WindowAway {
    Uint8 event;
    App::Away reason;
    bool away;
};

constexpr std::array<WindowAway, 7> kWindowAway{{
    {SDL_WINDOWEVENT_MINIMIZED, App::Away::minimised, true},
    {SDL_WINDOWEVENT_RESTORED, App::Away::minimised, false},
    {SDL_WINDOWEVENT_MAXIMIZED, App::Away::minimised, false},
    {SDL_WINDOWEVENT_FOCUS_LOST, App::Away::unfocused, true},
    {SDL_WINDOWEVENT_FOCUS_GAINED, App::Away::unfocused, false},
    {SDL_WINDOWEVENT_HIDDEN, App::Away::hidden, true},
    {SDL_WINDOWEVENT_SHOWN, App::Away::hidden, false},
}};

}  // namespace

void App::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setInBackground(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setInBackground(false);
            break;
        case SDL_WINDOWEVENT:
            for (const WindowAway& rule : kWindowAway) {
                if (e.window.event == rule.event) setAway(rule.reason, rule.away);
            }
            // The window system may have thrown the pixels away, in the background too.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                repaint_ = true;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            repaint_ = true;
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            handlePadEvent(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // a finger seen again as the mouse
            if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEMOTION && !mouseDown_) break;
            const float px = static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x);
            const float py = static_cast<float>(e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y);
            const Vec2 p = windowToContent(px, py);
            const TouchPhase phase = e.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began
                                     : e.type == SDL_MOUSEBUTTONUP ? TouchPhase::ended
                                                                   : TouchPhase::moved;
            if (e.type == SDL_MOUSEBUTTONUP && !mouseDown_) break;
            mouseDown_ = e.type != SDL_MOUSEBUTTONUP;
            injectTouch(phase, p.x, p.y, -1, ageOf(e.common.timestamp));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            int ww = config_.windowWidth, wh = config_.windowHeight;
            if (window_) SDL_GetWindowSize(window_, &ww, &wh);
            const Vec2 p = windowToContent(e.tfinger.x * static_cast<float>(ww), e.tfinger.y * static_cast<float>(wh));
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::began
                                     : e.type == SDL_FINGERUP ? TouchPhase::ended
                                                              : TouchPhase::moved;
            injectTouch(phase, p.x, p.y, static_cast<int>(e.tfinger.fingerId & 0x7fffffff), ageOf(e.common.timestamp));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_Scancode code = e.key.keysym.scancode;
            const KeyPhase phase = e.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up;
            if (code == SDL_SCANCODE_F11 && phase == KeyPhase::down) toggleFullscreen();
            if (e.key.repeat) break;
            deliverKey({keyNameOf(code), phase, ageOf(e.common.timestamp)});
            break;
        }
        default:
            break;
    }
}

std::string App::keyNameOf(int scancode) {
    const auto code = static_cast<SDL_Scancode>(scancode);
    if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) return "back";
    if (code == SDL_SCANCODE_MENU || code == SDL_SCANCODE_APPLICATION || code == SDL_SCANCODE_F1) return "menu";
    return SDL_GetScancodeName(code);
}

void App::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
}

void App::frame() {
    const Uint64 start = SDL_GetPerformanceCounter();
    pollEvents();  // headless too: a test may post events to SDL's queue
    stillFrame();
    focus_->refresh();
    readyAhead(start);
    pauseSoundWhileStopped();  // a hold ends by its subscription, unseen
    if (drawsFrames()) drawIfChanged();
}

void App::readyAhead(std::uint64_t frameStart) {
    FrameShare share(frameStart, kAheadMsPerFrame);
    if (drawsFrames()) firstDraws_->readyAhead(*stage_, share);
    textures_->decodeAhead(share);
}

// One step of the clock and what runs on it, without input or drawing.
void App::stillFrame() {
    ++loopFrames_;
    updateAway();
    if (inBackground() || clockHeld()) return;
    clock_.advanceFrame();
    scheduler_.runFrame();
    tweens_.runFrame();
    scenes_->runFrame();
}

void App::drawIfChanged() {
    Appearance shown;
    stage_->foldAppearance(shown);
    shown.add(background_);
    shown.add(outputWidth());
    shown.add(outputHeight());
    const bool changed = repaint_ || shown.hash() != shownHash_;
    lastFrameStill_ = !changed && !shown.animated();
    if (!changed && !(config_.headless && config_.drawEveryFrame)) return;
    repaint_ = false;
    shownHash_ = shown.hash();
    render();
}

bool App::standsStill() const {
    if (!lastFrameStill_ || repaint_) return false;
    if (inBackground() || clockHeld()) return true;
    return tweens_.active() == 0 && scheduler_.frameCallbacks() == 0 && !scenes_->switching();
}

void App::advanceFrames(int count) {
    for (int i = 0; i < count && !quit_; ++i) frame();
}

void App::advanceMs(double ms) {
    advanceFrames(static_cast<int>(std::ceil(ms / Clock::kFrameMs - 1e-9)));
}

void App::render() {
    ++framesDrawn_;
    SDL_SetRenderTarget(renderer_, nullptr);
    Renderer r(renderer_, clock_);
    r.setRoot(letterbox());
    r.turnWith(turn_.get());
    if (blend_) {
        // A window's surface is made anew when the window's size changes.
        blend_->drawInto(offscreen_ ? offscreen_ : SDL_GetWindowSurface(window_));
        r.blendWith(blend_.get());
    }
    // The background is opaque: where no bars show, clearing to it is the whole fill.
    const Vec2 corner = r.root().apply({0, 0});
    const bool bars = corner.x >= 0.5f || corner.y >= 0.5f;
    const Color clear = bars ? kBlack : Color{background_.r, background_.g, background_.b, 1};
    SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b), 255);
    SDL_RenderClear(renderer_);
    r.pushClip(0, 0, kContentWidth, kContentHeight);  // the bars stay black
    if (bars) r.fillQuad(Affine{}, kContentWidth, kContentHeight, {background_.r, background_.g, background_.b, 1});
    stage_->draw(r, Affine{}, 1);
    r.popClip();
    if (turn_) turn_->releaseUnused();
    if (!config_.headless) SDL_RenderPresent(renderer_);
}

std::shared_ptr<Texture> App::capture(const DisplayObject& object, Color backdrop) {
    // As sharp as the screen shows the content, from one to two pixels a unit.
    const Affine screen = letterbox();
    const float scale = std::clamp(std::sqrt(std::abs(screen.a * screen.d - screen.b * screen.c)), 1.0f, 2.0f);
    const int w = static_cast<int>(kContentWidth * scale), h = static_cast<int>(kContentHeight * scale);
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        std::cerr << "capture: " << SDL_GetError() << "\n";
        return nullptr;
    }
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    Renderer r(renderer_, clock_);
    r.setRoot(Affine::scale(scale, scale));
    r.turnWith(turn_.get());
    r.fillQuad(Affine{}, kContentWidth, kContentHeight, backdrop);
    const Group* parent = object.parent();
    object.draw(r, parent ? parent->contentTransform() : Affine{}, 1);
    auto picture = std::make_shared<Texture>();
    // A browser's read of video memory waits for all the drawing queued before it, frames of it
    // with a software WebGL: there the pixels are read only when the picture is saved.
#ifndef __EMSCRIPTEN__
    picture->surface = readPixels(target, w, h);
#endif
    SDL_SetRenderTarget(renderer_, nullptr);
    if (turn_) turn_->releaseUnused();  // a headless run draws no frames that would let them go
    picture->texture = target;
    picture->width = w;
    picture->height = h;
    picture->pixelScale = scale;
    return picture;
}

SDL_Surface* App::readPixels(SDL_Texture* target, int w, int h) {
    if (!target || SDL_SetRenderTarget(renderer_, target) != 0) return nullptr;
    SDL_Surface* surface = unfilledSurface(w, h, SDL_PIXELFORMAT_ARGB8888);
    if (surface &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) != 0) {
        std::cerr << "capture: cannot read the pixels: " << SDL_GetError() << "\n";
        SDL_FreeSurface(surface);
        surface = nullptr;  // rather than pixels nothing wrote
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    return surface;
}

std::optional<std::filesystem::path> App::saveToPictures(const Texture& picture, const std::string& baseName) {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> read(
        picture.surface ? nullptr : readPixels(picture.texture, picture.width, picture.height), SDL_FreeSurface);
    SDL_Surface* pixels = picture.surface ? picture.surface : read.get();
    if (!pixels) return std::nullopt;
    const auto png = pngBytes(pixels);
    if (!png) {
        std::cerr << "pictures: cannot encode " << baseName << ": " << IMG_GetError() << "\n";
        return std::nullopt;
    }
    // Written as the record is: whole or not at all, whatever fails or kills the write.
    const JsonStore pictures(config_.dataDir / "pictures");
    pictures.removeLeftovers();
    for (int n = 1; n < 10000; ++n) {
        const std::string name = baseName + "-" + std::to_string(n) + ".png";
        std::error_code ec;
        if (std::filesystem::exists(pictures.pathOf(name), ec)) continue;
        if (!pictures.saveBytes(name, *png)) return std::nullopt;  // the store has said why
        browser::offerDownload(pictures.pathOf(name));
        return pictures.pathOf(name);
    }
    std::cerr << "pictures: no free name for " << baseName << "\n";
    return std::nullopt;
}

bool App::screenshot(const std::filesystem::path& file) {
    render();
    const int w = outputWidth(), h = outputHeight();
    SDL_Surface* shot = unfilledSurface(w, h, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        std::cerr << "screenshot: cannot read the screen: " << SDL_GetError() << "\n";
        SDL_FreeSurface(shot);
        return false;
    }
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool ok = IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (!ok) std::cerr << "screenshot: cannot save " << file.string() << ": " << IMG_GetError() << "\n";
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace platform
