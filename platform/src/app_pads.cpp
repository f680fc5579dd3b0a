/*
 * Turns SDL's game controller events into the app's own key events and keeps track of the opened
 * controllers. A device event opens or closes a pad in pads_, which is keyed by joystick instance
 * id. A button event is looked up in a fixed name table and goes to deliverKey under that name,
 * with a down or up phase and its age. isPadButtonName answers from the same table, so a name
 * added there is both delivered and recognised.
 */
#include <platform/app.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <iostream>

namespace platform {
namespace {

struct PadButtonName {
    SDL_GameControllerButton button;
    const char* name;
};

// Named by place, not by label: pads of different makers print different letters there.
constexpr std::array kPadButtonNames{
    PadButtonName{SDL_CONTROLLER_BUTTON_A, "pad south"},
    PadButtonName{SDL_CONTROLLER_BUTTON_B, "pad east"},
    PadButtonName{SDL_CONTROLLER_BUTTON_X, "pad west"},
    PadButtonName{SDL_CONTROLLER_BUTTON_Y, "pad north"},
    PadButtonName{SDL_CONTROLLER_BUTTON_BACK, "pad back"},
    PadButtonName{SDL_CONTROLLER_BUTTON_GUIDE, "pad guide"},
    PadButtonName{SDL_CONTROLLER_BUTTON_START, "pad start"},
    PadButtonName{SDL_CONTROLLER_BUTTON_LEFTSTICK, "pad left stick"},
    PadButtonName{SDL_CONTROLLER_BUTTON_RIGHTSTICK, "pad right stick"},
    PadButtonName{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "pad left shoulder"},
    PadButtonName{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "pad right shoulder"},
    PadButtonName{SDL_CONTROLLER_BUTTON_DPAD_UP, "pad up"},
    PadButtonName{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "pad down"},
    PadButtonName{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "pad left"},
    PadButtonName{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "pad right"},
};

// Returns null for a button the table lacks, such as a paddle or a touchpad button; handlePadEvent
// then reports it and delivers no key.
const char* padButtonName(Uint8 button) {
    for (const auto& entry : kPadButtonNames) {
        if (entry.button == button) return entry.name;
    }
    return nullptr;
}

}  // namespace

// Compares the text, not the pointers, and the match is exact, case included.
bool App::isPadButtonName(const std::string& name) {
    return std::any_of(kPadButtonNames.begin(), kPadButtonNames.end(),
                       [&name](const PadButtonName& entry) { return name == entry.name; });
}

// Pads come and go while the game runs; SDL also announces the ones present at start.
void App::handlePadEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad) {
                std::cerr << "pad: cannot open pad " << e.cdevice.which << ": " << SDL_GetError() << "\n";
                return;
            }
            // For an added pad, cdevice.which is a device index, which can shift as pads come and
            // go; the instance id stays with the pad, and removal events carry that id.
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (pads_.contains(id)) {
                SDL_GameControllerClose(pad);  // opened again: SDL counts the opens
                return;
            }
            pads_[id] = pad;
            // SDL returns null for a pad it has no name for, and streaming a null char pointer is
            // undefined.
            const char* name = SDL_GameControllerName(pad);
            std::cout << "pad: connected " << (name ? name : "a pad") << std::endl;
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = pads_.find(e.cdevice.which); it != pads_.end()) {
                SDL_GameControllerClose(it->second);
                pads_.erase(it);
                std::cout << "pad: removed" << std::endl;
            }
            return;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* name = padButtonName(e.cbutton.button)) {
                deliverKey({name, e.type == SDL_CONTROLLERBUTTONDOWN ? KeyPhase::down : KeyPhase::up,
                            ageOf(e.common.timestamp)});
            } else {
                std::cerr << "pad: button " << static_cast<int>(e.cbutton.button) << " not known\n";
            }
            return;
        default:
            return;
    }
}

void App::closePads() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    // Drops the closed pointers, so a removal event handled later finds no entry and closes
    // nothing twice.
    pads_.clear();
}

}  // namespace platform
