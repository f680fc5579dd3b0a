#pragma once

#include "core/game_context.h"

namespace quorvane {

// Defines the race scenes: the career race, the spin race and the drag race.
void defineRaceScenes(GameContext& game);

}  // namespace quorvane
