/*
 * Finds the look of a track in a constant table, by a theme number that counts from 1.
 */
#include "race/race_themes.h"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

using platform::Color;

// Row order is the theme number: the first row is theme 1, the last is 7. Leaving out a row still
// compiles, but gives a theme with null file names, so change `kThemes` and the rows together.
constexpr std::array<Theme, kThemes> kThemeTable{{
    {Color::rgb255(63, 216, 255), "finish1.png", "achterscroll.png", "achter.png", "startl1.png", "starta1.png",
     "snap.mp3"},
    {Color::rgb255(255, 184, 0), "finish2.png", "achterscroll2.png", "achter2.png", "startl2.png", "starta2.png",
     "schot.mp3"},
    {Color::rgb255(163, 163, 163), "finish3.png", "achterscroll3.png", "achter3.png", "startl4.png", "starta4.png",
     "horn.mp3"},
    {Color::rgb255(255, 110, 2), "finish7.png", "achterscroll3.png", "achter4.png", "startl3.png", "starta3.png",
     "bell.mp3"},
    {Color::rgb255(41, 136, 204), "finish6.png", "achterscroll4.png", "achter6.png", "startl5.png", "starta5.png",
     "bell.mp3"},
    {Color::rgb255(52, 28, 81), "finish4.png", "achterscroll1.png", "achter1.png", "startl6.png", "starta6.png",
     "bell.mp3"},
    {Color::rgb255(17, 0, 42), "finish5.png", "achterscroll5.png", "achter5.png", "startl7.png", "starta7.png",
     "snap.mp3"},
}};

}  // namespace

const Theme& theme(int number) {
    // The clamp keeps the index within 0 to 6, so `at` cannot throw: 0 gives row 0, and 9 gives
    // row 6.
    return kThemeTable.at(static_cast<std::size_t>(std::clamp(number, 1, kThemes) - 1));
}

}  // namespace quorvane
