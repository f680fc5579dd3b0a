#pragma once
// The Android back and menu keys (Escape and the pad's back button too). Each screen says where
// back leads from it (platform::Scene::back); this follows it.

#include "core/game_context.h"

#include <platform/input.h>

namespace quorvane {

// Does what back does on the current screen now: a back button's way, and the key's.
void followBack(GameContext& game);

// The key handler: true when it handled the key (a released back or menu key, on any screen).
bool handleBackKey(GameContext& game, const platform::KeyEvent& key);

}  // namespace quorvane
