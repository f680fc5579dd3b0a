#pragma once
// Defines a screen of the game by its class, built with the game context, and its lifetime.

#include "core/game_context.h"

#include <platform/scene.h>

#include <memory>

namespace quorvane {

template <typename SceneType>
void defineScene(GameContext& game, const char* name, platform::Lifetime lifetime) {
    game.app.scenes().define(
        name, [&game] { return std::make_unique<SceneType>(game); }, lifetime);
}

}  // namespace quorvane
