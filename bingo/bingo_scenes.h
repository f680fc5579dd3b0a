#pragma once

#include "core/game_context.h"

namespace quorvane {

// Defines the advert interlude and bingo.
void defineBingoScenes(GameContext& game);

}  // namespace quorvane
