#pragma once

#include "core/game_context.h"

namespace quorvane {

// Defines the splash screen, the main menu, level select, the options and the assist page.
void defineMenuScenes(GameContext& game);

}  // namespace quorvane
