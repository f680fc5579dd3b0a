#pragma once
// The Android back and menu keys (Escape and the pad's back button too): where each screen leads back to.

#include "core/game_context.h"

#include <platform/input.h>

#include <string>

namespace quorvane {

// leadBack: to the screen in `leadsBackTo`, which the assist page and the ending were opened for.
// throughEnding: to the ending, which then leads to level select.
enum class BackAction { nothing, closeApp, toMenu, toLevelSelect, toOptions, leadBack, throughEnding };

struct BackDecision {
    BackAction action = BackAction::nothing;
    bool stopColourCycling = false;
    friend bool operator==(const BackDecision&, const BackDecision&) = default;
};

// What releasing back or menu does on `scene` in the race state of `globals`.
BackDecision decideBack(const std::string& scene, const Globals& globals);

// Does what back does on the current screen now: a back button's way, and the key's.
void followBack(GameContext& game);

// The key handler: true when it handled the key (a released back or menu key, on any screen).
bool handleBackKey(GameContext& game, const platform::KeyEvent& key);

}  // namespace quorvane
