#pragma once
// Fonts and colours shared by the screens.

#include <platform/color.h>

namespace quorvane {

inline constexpr const char* kMainFont = "Boncegro FF 4F";
inline constexpr const char* kRecordFont = "\xC3\x86nigma Scrawl (BRK)";
inline constexpr platform::Color kDarkBrown = platform::Color::rgb255(74, 42, 16);
inline constexpr platform::Color kDarkRed = platform::Color::rgb255(140, 12, 12);

}  // namespace quorvane
