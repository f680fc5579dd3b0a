/*
 * Turns a key event into an action by the key's name, then either hands a press to the focus with
 * its phase or finds the direction in a small table and moves the focus. The result tells the
 * caller whether the key was used; a key with no action here is left to others.
 */
#include "core/screen_keys.h"

#include "core/input_actions.h"

#include <array>
#include <utility>

namespace quorvane {
namespace {

constexpr std::array kFocusMoves{
    std::pair{InputAction::focusUp, platform::FocusDirection::up},
    std::pair{InputAction::focusDown, platform::FocusDirection::down},
    std::pair{InputAction::focusLeft, platform::FocusDirection::left},
    std::pair{InputAction::focusRight, platform::FocusDirection::right},
};

}  // namespace

bool handleScreenKey(GameContext& game, const platform::KeyEvent& key) {
    auto& focus = game.app.focus();
    const InputAction action = screenAction(key.name);
    if (action == InputAction::press) {
        // Nothing answers a new press while the screen changes; a release still ends its press.
        if (key.phase == platform::KeyPhase::up || !game.app.scenes().inTransition()) focus.press(key.phase);
        return true;
    }
    for (const auto& [move, direction] : kFocusMoves) {
        if (action != move) continue;
        // The focus moves on the down phase alone, while other phases of the same key still count
        // as handled.
        if (key.phase == platform::KeyPhase::down) focus.move(direction);
        return true;
    }
    return false;
}

}  // namespace quorvane
