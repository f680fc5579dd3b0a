#include "core/screen_keys.h"

#include "core/input_actions.h"

namespace quorvane {

bool handleScreenKey(GameContext& game, const platform::KeyEvent& key) {
    using platform::FocusDirection;
    auto& focus = game.app.focus();
    const InputAction action = screenAction(key.name);
    if (action == InputAction::press) {
        if (game.app.scenes().inTransition()) return true;  // nothing answers while the screen changes
        focus.press(key.phase);
        return true;
    }
    const auto direction = [action]() -> std::optional<FocusDirection> {
        switch (action) {
            case InputAction::focusUp:
                return FocusDirection::up;
            case InputAction::focusDown:
                return FocusDirection::down;
            case InputAction::focusLeft:
                return FocusDirection::left;
            case InputAction::focusRight:
                return FocusDirection::right;
            default:
                return std::nullopt;
        }
    }();
    if (!direction) return false;
    if (key.phase == platform::KeyPhase::down) focus.move(*direction);
    return true;
}

}  // namespace quorvane
