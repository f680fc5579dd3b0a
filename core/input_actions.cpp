/*
 * Looks up a key name in one table and gives its action, from one column for a race and another
 * for the other screens. A key without an entry, or with nothing to do there, gives `none`.
 */
#include "core/input_actions.h"

#include <array>

namespace quorvane {
namespace {

struct Binding {
    const char* key;  // the engine's key name; pad buttons are named by their place
    InputAction inRace;
    InputAction onScreens;
};

using enum InputAction;

// Names are matched exactly, case included; with a name entered twice the first entry would win.
constexpr std::array kBindings{
    Binding{"Space", drive, press},
    Binding{"Return", drive, press},
    Binding{"Keypad Enter", drive, press},
    Binding{"pad south", drive, press},
    Binding{"B", boost, none},
    Binding{"Left Shift", boost, none},
    Binding{"Right Shift", boost, none},
    Binding{"pad east", boost, none},
    Binding{"pad left shoulder", boost, none},
    Binding{"pad right shoulder", boost, none},
    Binding{"Up", none, focusUp},
    Binding{"Down", none, focusDown},
    Binding{"Left", none, focusLeft},
    Binding{"Right", none, focusRight},
    Binding{"pad up", none, focusUp},
    Binding{"pad down", none, focusDown},
    Binding{"pad left", none, focusLeft},
    Binding{"pad right", none, focusRight},
    Binding{"back", back, back},  // Escape and the phone's back key
    Binding{"pad back", back, back},
    Binding{"menu", menu, menu},
};

const Binding* bindingOf(const std::string& key) {
    // By reference, because the pointer returned must point into the table and not at a loop copy
    // that is gone on return.
    for (const auto& binding : kBindings) {
        if (key == binding.key) return &binding;
    }
    return nullptr;
}

}  // namespace

InputAction raceAction(const std::string& key) {
    const Binding* binding = bindingOf(key);
    return binding ? binding->inRace : none;
}

InputAction screenAction(const std::string& key) {
    const Binding* binding = bindingOf(key);
    return binding ? binding->onScreens : none;
}

}  // namespace quorvane
