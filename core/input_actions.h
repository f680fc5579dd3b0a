#pragma once
// What each key and pad button does in the game: one table for the keyboard and the pads.

#include <string>

namespace quorvane {

enum class InputAction { none, drive, boost, back, menu, focusUp, focusDown, focusLeft, focusRight, press };

// In a race while the rider can still drive.
InputAction raceAction(const std::string& key);
// On every other screen, and in a race once the driving is over.
InputAction screenAction(const std::string& key);

}  // namespace quorvane
