#pragma once

#include "core/game_context.h"

namespace quorvane {

// Defines the race scenes: the career race, the spin race, the drag race and the ending, and the
// timing calibration that tunes how the race rates taps.
void defineRaceScenes(GameContext& game);

}  // namespace quorvane
