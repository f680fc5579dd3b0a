// The fourteen boost pictures, 50 x 50, in catalogue order.
#include <array>
#include <cmath>
#include <string>

#include "families.hpp"

namespace assetgen {
namespace {

// Works around the origin after moving it to the picture's centre, so the capsule turns about its
// own middle.
void pill(cairo_t* cr) {
    Saved keep(cr);
    cairo_translate(cr, 25, 25);
    cairo_rotate(cr, -0.7);
    rounded_rect(cr, -18, -9, 36, 18, 9);
    fill_ink(cr, kWhite, 2.2);
    cairo_rectangle(cr, 0, -9, 18, 18);
    // Only the right half is open to the second, red capsule. The clip also cuts that half's outer
    // ink, but the white capsule's outline of equal width already lies there.
    cairo_clip(cr);
    rounded_rect(cr, -18, -9, 36, 18, 9);
    fill_ink(cr, rgb(0xe53935), 2.2);
}

// The syringe is laid out along the x axis and then turned by -0.8 radians, which is anticlockwise
// on screen. The needle tip at -22, 0 lands near 10, 41, the lower left corner.
void syringe(cairo_t* cr) {
    Saved keep(cr);
    cairo_translate(cr, 25, 25);
    cairo_rotate(cr, -0.8);
    stroke_line(cr, {-22, 0}, {-12, 0}, kInk, 2.5);
    rounded_rect(cr, -12, -6, 26, 12, 2);
    fill_ink(cr, rgb(0xe3f2fd), 2);
    cairo_rectangle(cr, -6, -4, 16, 8);
    fill_only(cr, rgb(0x4fc3f7));
    stroke_line(cr, {14, 0}, {20, 0}, kInk, 3);
    stroke_line(cr, {20, -7}, {20, 7}, kInk, 3);
}

void hearing_aid(cairo_t* cr) {
    cairo_move_to(cr, 16, 40);
    cairo_curve_to(cr, 6, 20, 20, 4, 32, 8);
    cairo_curve_to(cr, 44, 12, 42, 30, 32, 34);
    cairo_curve_to(cr, 26, 36, 28, 44, 16, 40);
    fill_ink(cr, rgb(0xf5c6a5), 2.2);
    circle(cr, 30, 22, 6);
    fill_ink(cr, rgb(0x8d6e63), 1.8);
    for (double r : {10.0, 15.0}) {
        // Each arc is stroked before the next begins, because cairo_arc would otherwise link it to
        // the previous one with a straight line.
        cairo_arc(cr, 30, 22, r, -0.6, 0.6);
        set_colour(cr, rgb(0x1e88e5));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void dentures(cairo_t* cr) {
    ellipse(cr, 25, 20, 19, 10);
    fill_ink(cr, rgb(0xf48fb1), 2.2);
    ellipse(cr, 25, 31, 19, 10);
    fill_ink(cr, rgb(0xf48fb1), 2.2);
    // Six teeth per row, at x 9 to 36.5 in steps of 5.5. The upper row ends at y 27 and the lower
    // starts at 25, so they overlap as a closed bite, and one fill paints all twelve.
    for (int i = 0; i < 6; ++i) {
        rounded_rect(cr, 9 + i * 5.5, 21, 5, 6, 1.5);
        rounded_rect(cr, 9 + i * 5.5, 25, 5, 6, 1.5);
    }
    fill_flat(cr, kWhite, 1.2);
}

void glasses(cairo_t* cr) {
    for (double x : {14.0, 36.0}) {
        circle(cr, x, 27, 10);
        fill_only(cr, rgb(0xb3e5fc), 0.7);
        // The fill used up the circle, so it is built again for the frame, which must stay opaque
        // over the tinted lens.
        circle(cr, x, 27, 10);
        set_colour(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    stroke_line(cr, {22, 24}, {28, 24}, kInk, 3);
    stroke_line(cr, {4, 24}, {1, 18}, kInk, 2.5);
    stroke_line(cr, {46, 24}, {49, 18}, kInk, 2.5);
}

// The disc and the number scale with r, so a ball of any size keeps its look: r 13 gives a disc of
// radius 7.15 and a text size of 10.4.
void bingo_ball(cairo_t* cr, double x, double y, double r, Rgb c, int number) {
    circle(cr, x, y, r);
    fill_ink(cr, c, 2);
    circle(cr, x, y, r * 0.55);
    fill_flat(cr, kWhite, 1.2);
    label(cr, std::to_string(number), x, y, r * 0.8, kInk, 0);
}

void extra_balls(cairo_t* cr) {
    bingo_ball(cr, 17, 30, 13, rgb(0xe53935), 7);
    // The centres are about 19 apart and the radii add up to 26, so this ball partly covers the
    // first one.
    bingo_ball(cr, 33, 20, 13, rgb(0x1e88e5), 2);
    label(cr, "x2", 36, 42, 13, rgb(0xffd600), 2.5);
}

void coffee(cairo_t* cr) {
    cairo_move_to(cr, 8, 18);
    cairo_line_to(cr, 36, 18);
    cairo_line_to(cr, 33, 44);
    cairo_line_to(cr, 11, 44);
    cairo_close_path(cr);
    fill_ink(cr, kWhite, 2.2);
    cairo_arc(cr, 38, 28, 6, -1.6, 1.6);
    set_colour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    ellipse(cr, 22, 19, 13, 3);
    fill_only(cr, rgb(0x6d4c41));
    for (double x : {16.0, 24.0}) {
        cairo_move_to(cr, x, 14);
        cairo_curve_to(cr, x - 4, 10, x + 4, 7, x, 3);
        set_colour(cr, rgb(0x9e9e9e));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void pill_bottle(cairo_t* cr) {
    rounded_rect(cr, 12, 14, 26, 32, 4);
    fill_ink(cr, rgb(0xff9800), 2.2);
    // The cap reaches down to y 16, two units over the bottle, and hides the bottle's top edge.
    rounded_rect(cr, 10, 6, 30, 10, 3);
    fill_ink(cr, kWhite, 2.2);
    cairo_rectangle(cr, 14, 22, 22, 14);
    fill_flat(cr, kWhite, 1.2);
    stroke_line(cr, {25, 24}, {25, 34}, rgb(0xe53935), 3);
    stroke_line(cr, {20, 29}, {30, 29}, rgb(0xe53935), 3);
}

void walking_stick(cairo_t* cr) {
    cairo_move_to(cr, 30, 46);
    cairo_line_to(cr, 30, 14);
    cairo_curve_to(cr, 30, 2, 14, 2, 14, 14);
    stroke_inked(cr, rgb(0x8d5a2b), 5);
    rounded_rect(cr, 27, 42, 6, 6, 2);
    fill_flat(cr, rgb(0x212121), 1);
}

void money(cairo_t* cr) {
    Saved keep(cr);
    cairo_translate(cr, 25, 25);
    cairo_rotate(cr, -0.25);
    rounded_rect(cr, -21, -12, 42, 24, 3);
    fill_ink(cr, rgb(0x81c784), 2.2);
    circle(cr, 0, 0, 8);
    fill_flat(cr, rgb(0xc8e6c9), 1.2);
    label(cr, "$", 0, 0, 13, rgb(0x1b5e20), 0);
}

void apple_pie(cairo_t* cr) {
    cairo_move_to(cr, 4, 26);
    cairo_curve_to(cr, 8, 8, 42, 8, 46, 26);
    cairo_close_path(cr);
    fill_ink(cr, rgb(0xe6a04a), 2.2);
    // The dish is painted after the crust so that its rim covers the crust's flat lower edge.
    polygon(cr, {{4, 26}, {46, 26}, {42, 38}, {8, 38}});
    fill_ink(cr, rgb(0xc77c2e), 2.2);
    for (double x = 12; x < 40; x += 8) stroke_line(cr, {x, 14}, {x + 4, 24}, rgb(0x8d5a2b), 1.6);
    ellipse(cr, 25, 16, 4, 2);
    fill_only(cr, rgb(0xff8a65));
}

void crossword(cairo_t* cr) {
    cairo_rectangle(cr, 7, 7, 36, 36);
    fill_ink(cr, kWhite, 2.2);
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            cairo_rectangle(cr, 7 + i * 9, 7 + j * 9, 9, 9);
            // Blackens one cell in each row and column: i 3 in row 0, then 0, 1 and 2. For i 3 and
            // j 0 the sum is 9, and 9 % 4 is 1. The other cells must drop their path, or the next
            // black fill would include them.
            if ((i * 3 + j) % 4 == 1)
                fill_only(cr, kInk);
            else
                cairo_new_path(cr);
        }
    }
    // The grid comes after the cells, whose fills would cover half of each line.
    for (int k = 1; k < 4; ++k) {
        stroke_line(cr, {7, 7 + k * 9.0}, {43, 7 + k * 9.0}, kInk, 1);
        stroke_line(cr, {7 + k * 9.0, 7}, {7 + k * 9.0, 43}, kInk, 1);
    }
    stroke_ink_line(cr, {30, 44}, {46, 20}, rgb(0xffc107), 3);
}

void diaper(cairo_t* cr) {
    cairo_move_to(cr, 4, 14);
    cairo_line_to(cr, 46, 14);
    cairo_curve_to(cr, 44, 30, 34, 42, 25, 42);
    cairo_curve_to(cr, 16, 42, 6, 30, 4, 14);
    fill_ink(cr, kWhite, 2.2);
    for (double x : {8.0, 42.0}) {
        rounded_rect(cr, x - 4, 14, 8, 6, 2);
        fill_ink(cr, rgb(0x4fc3f7), 1.2);
    }
    circle(cr, 25, 28, 3);
    fill_only(cr, rgb(0xf48fb1));
}

void dice(cairo_t* cr) {
    for (int d = 0; d < 2; ++d) {
        // Restoring the state on each pass keeps the second die's move and turn from adding to the
        // first's.
        Saved keep(cr);
        cairo_translate(cr, d ? 33 : 17, d ? 31 : 19);
        cairo_rotate(cr, d ? 0.3 : -0.2);
        rounded_rect(cr, -12, -12, 24, 24, 4);
        fill_ink(cr, d ? rgb(0xe53935) : kWhite, 2.2);
        const Rgb pip = d ? kWhite : kInk;
        const int count = d ? 5 : 3;
        // The order lets a count pick the face: the first three spots form a diagonal through the
        // centre, and all five add the other two corners.
        const Pt spots[5] = {{-6, -6}, {6, 6}, {0, 0}, {6, -6}, {-6, 6}};
        for (int i = 0; i < count; ++i) circle(cr, spots[i].x, spots[i].y, 2.3);
        fill_only(cr, pip);
    }
}

// The position sets the file number: pill becomes boost1.png and dice boost14.png. Inserting a
// picture in the middle renumbers all those after it.
constexpr std::array<void (*)(cairo_t*), 14> kBoostPictures{pill,        syringe,   hearing_aid, dentures,      glasses,
                                                            extra_balls, coffee,    pill_bottle, walking_stick, money,
                                                            apple_pie,   crossword, diaper,      dice};

}  // namespace

// The callback holds i by reference, which works because save_frame runs it before returning.
void make_boosts(const AssetDir& out) {
    for (std::size_t i = 0; i < kBoostPictures.size(); ++i) {
        save_frame(out, "boost" + std::to_string(i + 1) + ".png", 50, 50, 0,
                   [&](cairo_t* cr, int) { kBoostPictures[i](cr); });
    }
}

}  // namespace assetgen
