#pragma once
// The menu music, which plays on across every screen once started, and the one overall volume.

#include "core/game_context.h"

namespace quorvane {

// Starts "Hyperfun.mp3" looping on the music channel unless that channel already plays.
void startMenuMusic(GameContext& game);

// Overall volume of all sound from the music switch: 1 when on, 0 when off.
void applyMusicVolume(GameContext& game);

}  // namespace quorvane
