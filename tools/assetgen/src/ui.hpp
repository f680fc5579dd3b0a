// Shared look of the game's buttons, paper sheets and frames.
#pragma once

#include <string_view>

#include "asset_dir.hpp"
#include "canvas.hpp"

namespace assetgen {

struct ButtonStyle {
    Rgb colour;
    double label_size;
    Rgb label_colour = kWhite;
};

// A rounded, lipped button filling w x h with its label; the pressed one is darker and sunk.
void draw_button(cairo_t* cr, int w, int h, std::string_view text, const ButtonStyle& style, bool pressed);
// Saves the normal and the pressed image of a labelled button.
void save_button_pair(const AssetDir& out, std::string_view normal, std::string_view pressed, int w, int h,
                      std::string_view text, const ButtonStyle& style);

// A sheet of cream paper inside (x, y, w, h), slightly wavy edges.
void draw_paper(cairo_t* cr, double x, double y, double w, double h, Rgb tint = rgb(0xfff6dc));
// A wooden plank-like frame border of `width` around (x, y, w, h), transparent inside.
void draw_wood_frame(cairo_t* cr, double x, double y, double w, double h, double width, Rgb wood);

inline constexpr Rgb kButtonGreen = rgb(0x43a047);
inline constexpr Rgb kButtonOrange = rgb(0xfb8c00);
inline constexpr Rgb kButtonBlue = rgb(0x1e88e5);
inline constexpr Rgb kButtonRed = rgb(0xe53935);
inline constexpr Rgb kWood = rgb(0xb57a45);

}  // namespace assetgen
