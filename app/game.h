#pragma once

#include "core/game_context.h"
#include "core/startup.h"

#include <platform/app.h>

#include <functional>
#include <memory>

namespace quorvane {

// Every screen of the game, defined on the game's scene manager.
void defineAllScenes(GameContext& game);

using SceneTable = std::function<void(GameContext&)>;

// The game booted, headless or in a window as its options say: the engine, the state the
// screens share, every screen defined and the start-up run, with the splash on its way. Every
// frame after that is the caller's: app().run() for a player, advanceFrames() for a test.
class Game {
public:
    explicit Game(platform::AppConfig options, const SceneTable& defineScenes = defineAllScenes);
    // On an engine its caller owns and keeps alive past this game, as the test fixtures do.
    explicit Game(platform::App& engine, const SceneTable& defineScenes = defineAllScenes);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::App& app() { return app_; }
    GameContext& context() { return context_; }
    StartUp& startUp() { return startUp_; }

private:
    Game(std::unique_ptr<platform::App> ownEngine, platform::App* engine, const SceneTable& defineScenes);

    std::unique_ptr<platform::App> ownEngine_;
    platform::App& app_;
    GameContext context_;
    StartUp startUp_;
};

}  // namespace quorvane
