#pragma once

#include "core/game_context.h"

namespace quorvane {

// Defines the splash screen, the main menu, level select and the options.
void defineMenuScenes(GameContext& game);

}  // namespace quorvane
