/*
 * Asks the game to quit when back or menu is released on a screen whose way back is quit.
 */
#include "core/back_key.h"

#include "core/input_actions.h"

namespace quorvane {

void followBack(GameContext& game) {
    if (game.app.scenes().back().way == platform::Back::Way::quit) game.app.requestQuit();
}

bool handleBackKey(GameContext& game, const platform::KeyEvent& key) {
    const InputAction action = screenAction(key.name);
    if (key.phase != platform::KeyPhase::up || (action != InputAction::back && action != InputAction::menu))
        return false;
    followBack(game);
    // Handled even if followBack() had nothing to do.
    return true;
}

}  // namespace quorvane
