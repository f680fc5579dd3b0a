// Outfit shop and power-up screen pieces: list frame, kind tabs, knobs, cart, wooden tiles and
// the confirmation buttons.
#include <array>
#include <numbers>
#include <string_view>

#include "families.hpp"
#include "ui.hpp"
#include "wheels.hpp"

namespace assetgen {
namespace {

// 170 x 220: a wooden frame whose window (150 x 180 from (10, 30)) shows the item list.
void draw_list_frame(cairo_t* cr) {
    // Both rectangles go into one path. Under the even-odd rule the inner one counts as a hole, so
    // the window stays transparent and the list can show through.
    rounded_rect(cr, 2, 2, 166, 216, 12);
    rounded_rect(cr, 10, 30, 150, 180, 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_ink(cr, kWood, 2.5);
    // The fill rule belongs to the context and would otherwise carry over into later fills.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The window is traced again on its own to give its edge an ink line.
    rounded_rect(cr, 10, 30, 150, 180, 4);
    set_colour(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    label(cr, "GARAGE", 85, 16, 17, rgb(0xffe082), 2.5);
}

// Chooses the picture on a note; kNotes in make_garage ties each value to its file. A value added
// here needs a case in draw_note, or its note comes out as bare paper.
enum class Tab { wheel, arm, head, front_wheel, chair };

// Paper and tape are common to all tabs and go down first, then the tab's own picture is painted
// over them.
void draw_note(cairo_t* cr, Tab tab) {
    polygon(cr, {{3, 5}, {47, 2}, {46, 37}, {4, 38}});
    fill_ink(cr, rgb(0xfff59d), 2);
    cairo_rectangle(cr, 18, 0, 14, 6);
    fill_only(cr, rgb(0xe0e0e0), 0.8);
    switch (tab) {
        case Tab::wheel:
            draw_wheel(cr, 25, 21, 14, {Motif::spokes, rgb(0x33302e), rgb(0xc9d1d9), rgb(0xaab4bd)});
            break;
        case Tab::front_wheel:
            // The same wheel as above at 9 instead of 14. The line that follows starts at (25,
            // 12), which is 21 - 9, the top of the rim, and so reads as the fork.
            draw_wheel(cr, 25, 21, 9, {Motif::spokes, rgb(0x33302e), rgb(0xc9d1d9), rgb(0xaab4bd)});
            stroke_ink_line(cr, {25, 12}, {30, 5}, rgb(0x9aa5ad), 2);
            break;
        case Tab::arm:
            rounded_rect(cr, 12, 10, 26, 24, 6);
            fill_ink(cr, rgb(0xc98f3f), 2);
            // Both arms start inside the top corners of the torso and are drawn after it, so they
            // overlap it at the shoulders.
            stroke_ink_line(cr, {14, 14}, {8, 32}, rgb(0xc98f3f), 5);
            stroke_ink_line(cr, {36, 14}, {42, 32}, rgb(0xc98f3f), 5);
            break;
        case Tab::head:
            circle(cr, 27, 21, 12);
            fill_ink(cr, kSkin, 2);
            ellipse(cr, 15, 23, 5, 4);
            fill_ink(cr, mix(kSkin, rgb(0xe57373), 0.35), 1.5);
            circle(cr, 22, 18, 2);
            fill_only(cr, kInk);
            break;
        case Tab::chair:
            stroke_ink_line(cr, {12, 24}, {36, 24}, rgb(0x9aa5ad), 3);
            stroke_ink_line(cr, {36, 24}, {38, 8}, rgb(0x9aa5ad), 3);
            stroke_ink_line(cr, {14, 24}, {12, 32}, rgb(0x9aa5ad), 2.5);
            circle(cr, 32, 30, 6);
            fill_ink(cr, rgb(0x33302e), 1.5);
            break;
    }
}

// The two colours stand for owned and not owned. knopover.png is the grey, not owned one, whatever
// its name suggests.
void draw_knob(cairo_t* cr, bool owned) {
    circle(cr, 10, 10, 8.5);
    fill_ink(cr, owned ? rgb(0x43a047) : rgb(0xbdbdbd), 1.8);
    circle(cr, 8, 8, 2.5);
    fill_only(cr, kWhite, 0.6);
}

// In a knob's place on a row that cannot be chosen yet: a small padlock.
void draw_padlock(cairo_t* cr) {
    // Without a fresh sub-path the arc would be joined by a line to any point left from before.
    // With y growing downward, the angles from pi to 2 pi trace the upper half, from (5.5, 9) to
    // (14.5, 9).
    cairo_new_sub_path(cr);
    cairo_arc(cr, 10, 9, 4.5, std::numbers::pi, 2 * std::numbers::pi);
    cairo_line_to(cr, 14.5, 10);
    // The arc began on the left, so the left leg needs a move of its own. Both legs end at y = 10,
    // under the body that is drawn next from y = 9.
    cairo_move_to(cr, 5.5, 10);
    cairo_line_to(cr, 5.5, 9);
    stroke_inked(cr, rgb(0x9e9e9e), 2.2, 1.2);
    rounded_rect(cr, 3.5, 9, 13, 9, 2);
    fill_ink(cr, rgb(0xc8a040), 1.6);
    circle(cr, 10, 12.8, 1.6);
    fill_only(cr, kInk);
    // The slot is centred on x = 10 like the circle above it (9.4 + 0.6), and together they make
    // the keyhole.
    cairo_rectangle(cr, 9.4, 13, 1.2, 3);
    fill_only(cr, kInk);
}

void draw_equipped(cairo_t* cr) {
    cairo_move_to(cr, 3, 11);
    cairo_line_to(cr, 8, 17);
    cairo_line_to(cr, 18, 3);
    set_colour(cr, kInk);
    cairo_set_line_width(cr, 6);
    // Keeps the path for the second, narrower stroke. Green at 3.5 over ink at 6 leaves a 1.25
    // border on each side.
    cairo_stroke_preserve(cr);
    set_colour(cr, rgb(0x66bb6a));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

// Pressing changes only the background colour. The shapes stay where they are, so the cart does
// not jump when the pictures are swapped.
void draw_cart(cairo_t* cr, bool pressed) {
    rounded_rect(cr, 2, 2, 56, 56, 14);
    fill_ink(cr, pressed ? rgb(0xef6c00) : rgb(0xffa726), 2.5);
    polygon(cr, {{10, 16}, {48, 18}, {44, 36}, {16, 36}});
    fill_ink(cr, kWhite, 2.2);
    stroke_line(cr, {6, 12}, {12, 14}, kInk, 3);
    for (double x : {20.0, 40.0}) {
        circle(cr, x, 44, 4.5);
        fill_ink(cr, rgb(0x424242), 1.8);
    }
    label(cr, "$", 30, 26, 13, rgb(0x2e7d32), 0);
}

void draw_tile(cairo_t* cr, bool pressed) {
    // Grain and knot are darkened from this colour, not from kWood, so they keep their contrast on
    // the pressed tile.
    const Rgb wood = pressed ? darker(kWood, 0.2) : kWood;
    rounded_rect(cr, 2, 2, 66, 66, 10);
    fill_ink(cr, wood, 2.5);
    for (double y : {18.0, 34.0, 50.0}) stroke_line(cr, {8, y}, {62, y + 2}, darker(wood, 0.25), 1.5);
    circle(cr, 52, 26, 3);
    fill_only(cr, darker(wood, 0.35));
}

}  // namespace

void make_garage(const AssetDir& out) {
    save_frame(out, "kadershop.png", 170, 220, 0, [](cairo_t* cr, int) { draw_list_frame(cr); });
    // Pairs each file with its tab, so a new note takes one more row here and a larger array size.
    constexpr std::array<std::pair<std::string_view, Tab>, 5> kNotes{{{"notewiel.png", Tab::wheel},
                                                                      {"notearm.png", Tab::arm},
                                                                      {"notehoofd.png", Tab::head},
                                                                      {"notevoorwiel.png", Tab::front_wheel},
                                                                      {"notekar.png", Tab::chair}}};
    for (const auto& [file, tab] : kNotes) {
        save_frame(out, file, 50, 40, 0, [tab](cairo_t* cr, int) { draw_note(cr, tab); });
    }
    // The drawing callbacks ignore their int argument, since each of these files holds a single
    // still picture.
    save_frame(out, "knop.png", 20, 20, 0, [](cairo_t* cr, int) { draw_knob(cr, true); });
    save_frame(out, "knopover.png", 20, 20, 0, [](cairo_t* cr, int) { draw_knob(cr, false); });
    save_frame(out, "slotje.png", 20, 20, 0, [](cairo_t* cr, int) { draw_padlock(cr); });
    save_frame(out, "outfitaan.png", 20, 20, 0, [](cairo_t* cr, int) { draw_equipped(cr); });
    save_frame(out, "shoppingcart.png", 60, 60, 0, [](cairo_t* cr, int) { draw_cart(cr, false); });
    save_frame(out, "shoppingcartover.png", 60, 60, 0, [](cairo_t* cr, int) { draw_cart(cr, true); });
    save_frame(out, "wood1.png", 70, 70, 0, [](cairo_t* cr, int) { draw_tile(cr, false); });
    save_frame(out, "wood2.png", 70, 70, 0, [](cairo_t* cr, int) { draw_tile(cr, true); });
    save_button_pair(out, "nobutton.png", "nobutton2.png", 90, 40, "No", {kButtonRed, 20});
    save_button_pair(out, "buybutton.png", "buybutton2.png", 90, 40, "Buy", {kButtonGreen, 20});
    save_button_pair(out, "equipbutton.png", "equipbutton2.png", 90, 40, "Equip", {kButtonBlue, 20});
    // The longest of the four labels, given 19 where the others have 20.
    save_button_pair(out, "unequipbutton.png", "unequipbutton2.png", 90, 40, "Unequip", {kButtonOrange, 19});
}

}  // namespace assetgen
