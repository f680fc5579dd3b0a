#pragma once
// Keys and pads on the screens: the arrows and the d-pad move the focus, Enter and south press.

#include "core/game_context.h"

#include <platform/input.h>

namespace quorvane {

// The key handler of every screen: true when it handled the key.
bool handleScreenKey(GameContext& game, const platform::KeyEvent& key);

}  // namespace quorvane
