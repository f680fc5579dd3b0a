#pragma once

#include "core/game_context.h"

namespace quorvane {

// Defines the outfit shop with its purchase confirmations, and the power-up screen.
void defineGarageScenes(GameContext& game);

}  // namespace quorvane
