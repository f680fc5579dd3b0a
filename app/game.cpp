/*
 * Boots the game in a fixed order: both public constructors delegate to the private one, which
 * sets up the shared context, defines the scenes on it and only then runs the start-up.
 */
#include "app/game.h"

#include "bingo/bingo_scenes.h"
#include "garage/garage_scenes.h"
#include "menus/menu_scenes.h"
#include "race/race_scenes.h"

namespace quorvane {

void defineAllScenes(GameContext& game) {
    defineMenuScenes(game);
    defineRaceScenes(game);
    defineBingoScenes(game);
    defineGarageScenes(game);
}

Game::Game(platform::AppConfig options, const SceneTable& defineScenes)
    : Game(std::make_unique<platform::App>(std::move(options)), nullptr, defineScenes) {}

Game::Game(platform::App& engine, const SceneTable& defineScenes) : Game(nullptr, &engine, defineScenes) {}

// One engine argument is null; ownEngine_ is declared before app_, so it is filled before the
// reference binds.
Game::Game(std::unique_ptr<platform::App> ownEngine, platform::App* engine, const SceneTable& defineScenes)
    : ownEngine_(std::move(ownEngine)), app_(engine ? *engine : *ownEngine_), context_(app_), startUp_(context_) {
    defineScenes(context_);
    startUp_.run();
}

}  // namespace quorvane
