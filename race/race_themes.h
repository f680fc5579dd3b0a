#pragma once
// The looks of the tracks, by theme: the scenery of career areas 1 to 6, and 7, Death's.

#include <platform/color.h>

#include <string>

namespace quorvane {

struct Theme {
    platform::Color background;
    const char* finish;
    const char* far;
    const char* near;
    const char* starterLegs;
    const char* starterBody;
    const char* startSound;
};

inline constexpr int kThemes = 7;
inline constexpr int kDeathTheme = 7;

// Theme 1 to 7; anything above 7 is theme 7.
const Theme& theme(int number);

}  // namespace quorvane
