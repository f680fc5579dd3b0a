#pragma once

#include "core/game_context.h"

namespace quorvane {

// Every screen of the game, defined on the game's scene manager.
void defineAllScenes(GameContext& game);

}  // namespace quorvane
