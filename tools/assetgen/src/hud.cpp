// Race overlay: the timing wheel and its plate, the explanation card, boost frame, distance
// sign, result paper, photo frame, arrow, save icons, the invisible drive zone, and the shapes
// that tell the hit light's ratings and the split difference apart without their colours.
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "families.hpp"
#include "ui.hpp"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kWindow = 56;  // the hit light (radius 50 at the wheel's 0.6 scale) fills it

// 200 x 200; the yellow mark is at the top at rotation 0, the hole in the middle shows the light.
void draw_wheel_face(cairo_t* cr, double cx, double cy, double scale) {
    Saved keep(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    circle(cr, 0, 0, 97);
    circle(cr, 0, 0, kWindow);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_ink(cr, rgb(0x8d5a2b), 3);
    circle(cr, 0, 0, 86);
    circle(cr, 0, 0, kWindow + 8);
    fill_ink(cr, rgb(0xf6d7a7), 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6 - kPi / 2;
        const double r0 = i % 3 == 0 ? 68 : 74;
        stroke_line(cr, {r0 * std::cos(a), r0 * std::sin(a)}, {82 * std::cos(a), 82 * std::sin(a)}, rgb(0x5d3a1a), 4);
    }
    polygon(cr, {{0, -60}, {-20, -96}, {20, -96}});
    fill_ink(cr, rgb(0xffd600), 3);
    circle(cr, 0, -86, 5);
    fill_only(cr, rgb(0xd50000));
}

// 200 x 200 frame drawn over the wheel: a steel ring with a fixed pointer at the top.
void draw_plate(cairo_t* cr) {
    circle(cr, 100, 100, 98);
    circle(cr, 100, 100, 86);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_ink(cr, rgb(0x78909c), 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + kPi / 8;
        circle(cr, 100 + 92 * std::cos(a), 100 + 92 * std::sin(a), 3);
        fill_ink(cr, rgb(0xcfd8dc), 1.2);
    }
    polygon(cr, {{100, 30}, {84, 2}, {116, 2}});
    fill_ink(cr, rgb(0xd50000), 3);
}

void draw_step_badge(cairo_t* cr, std::string_view number, double x, double y) {
    circle(cr, x, y, 15);
    fill_ink(cr, kButtonOrange, 2.5);
    label(cr, number, x, y, 20, kWhite, 2.5);
}

// A chequered flag on its stick, drawn along the x axis from the origin.
void draw_flag_on_stick(cairo_t* cr) {
    stroke_ink_line(cr, {0, 0}, {44, 0}, rgb(0x8d5a2b), 4);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            cairo_rectangle(cr, 20 + col * 6, 2 + row * 6, 6, 6);
            fill_only(cr, (row + col) % 2 ? kWhite : kInk);
        }
    }
    cairo_rectangle(cr, 20, 2, 24, 18);
    set_colour(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// The start as the starter gives it: his flag swung up from hanging, drawn in three faint steps
// and a solid last one, with an arrow along the swing.
void draw_rising_flag(cairo_t* cr, Pt pivot, double scale) {
    constexpr std::array<double, 4> kSwing{100, 30, -30, -85};
    Saved keepScale(cr);
    cairo_translate(cr, pivot.x, pivot.y);
    cairo_scale(cr, scale, scale);
    pivot = {0, 0};
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, pivot.x, pivot.y, 52, kSwing.front() * kPi / 180, (kSwing.back() + 12) * kPi / 180);
    stroke_inked(cr, kButtonOrange, 3);
    const double tip = (kSwing.back() + 6) * kPi / 180;
    const Pt head{pivot.x + 52 * std::cos(tip), pivot.y + 52 * std::sin(tip)};
    polygon(cr, {{head.x - 8 * std::cos(tip + kPi / 2), head.y - 8 * std::sin(tip + kPi / 2)},
                 {head.x - 7 * std::cos(tip), head.y - 7 * std::sin(tip)},
                 {head.x + 7 * std::cos(tip), head.y + 7 * std::sin(tip)}});
    fill_ink(cr, kButtonOrange, 1.5);
    for (std::size_t i = 0; i < kSwing.size(); ++i) {
        Saved keep(cr);
        cairo_translate(cr, pivot.x, pivot.y);
        cairo_rotate(cr, kSwing[i] * kPi / 180);
        cairo_push_group(cr);
        draw_flag_on_stick(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, i + 1 == kSwing.size() ? 1.0 : 0.25);
    }
}

// The Wild West's start: a pistol held up, fired into the air.
void draw_fired_pistol(cairo_t* cr, Pt grip) {
    rounded_rect(cr, grip.x - 6, grip.y - 46, 12, 40, 3);
    fill_ink(cr, rgb(0x616161), 2);
    rounded_rect(cr, grip.x - 8, grip.y - 12, 26, 12, 3);
    fill_ink(cr, rgb(0x757575), 2);
    polygon(
        cr,
        {{grip.x + 6, grip.y - 6}, {grip.x + 22, grip.y - 4}, {grip.x + 26, grip.y + 24}, {grip.x + 12, grip.y + 26}});
    fill_ink(cr, rgb(0x5d4037), 2);
    const Pt muzzle{grip.x, grip.y - 52};
    cairo_new_path(cr);
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8 - kPi / 2;
        const double r = i % 2 ? 9 : 20;
        cairo_line_to(cr, muzzle.x + r * std::cos(a), muzzle.y - 8 + r * std::sin(a));
    }
    cairo_close_path(cr);
    fill_ink(cr, rgb(0xffc107), 2);
}

enum class StartSignal { flag, pistol };

// Wide and low, shown at half size above the timing wheel, clear of its mark: what the starter
// does and when to tap, then how to keep pushing.
void draw_explanation(cairo_t* cr, StartSignal signal) {
    constexpr Rgb kWords = rgb(0x4e342e);
    draw_paper(cr, 4, 4, 344, 164);
    stroke_line(cr, {176, 20}, {176, 152}, rgb(0xd7c4a0), 2);
    draw_step_badge(cr, "1", 24, 26);
    if (signal == StartSignal::flag) {
        draw_rising_flag(cr, {38, 118}, 0.75);
        label(cr, "Flag up:", 128, 62, 24, kWords, 0);
    } else {
        draw_fired_pistol(cr, {56, 120});
        label(cr, "Shot:", 128, 62, 24, kWords, 0);
    }
    label(cr, "TAP!", 128, 104, 36, kButtonOrange, 3.5);
    draw_step_badge(cr, "2", 196, 26);
    circle(cr, 210, 112, 15);
    fill_only(cr, kButtonGreen);
    draw_wheel_face(cr, 210, 112, 0.28);
    polygon(cr, {{210, 80}, {204, 70}, {216, 70}});
    fill_ink(cr, rgb(0xd50000), 2);
    label(cr, "Tap when", 294, 66, 18, kWords, 0);
    label(cr, "the mark", 294, 92, 18, kWords, 0);
    label(cr, "hits the top!", 294, 118, 18, kWords, 0);
}

// 52 x 52, drawn at 0.98 over the 50 x 50 touch square: an opaque plate edge to edge, so the
// square never shows around or through the boost's picture; the boost bar runs over it.
void draw_boost_frame(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 52, 52);
    fill_only(cr, rgb(0x37474f));
    rounded_rect(cr, 1.5, 1.5, 49, 49, 6);
    rounded_rect(cr, 7, 7, 38, 38, 5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_ink(cr, rgb(0xf2b632), 2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (const Pt& p : {Pt{7, 7}, Pt{45, 7}, Pt{7, 45}, Pt{45, 45}}) {
        circle(cr, p.x, p.y, 2.5);
        fill_only(cr, rgb(0xfff59d));
    }
}

// 90 x 110: a wooden sign whose upper board carries the distance number.
void draw_distance_sign(cairo_t* cr) {
    rounded_rect(cr, 38, 50, 14, 58, 3);
    fill_ink(cr, rgb(0x8d5a2b), 2.5);
    polygon(cr, {{4, 8}, {86, 4}, {88, 56}, {2, 60}});
    fill_ink(cr, rgb(0xe9c48a), 3);
    polygon(cr, {{10, 14}, {80, 11}, {82, 50}, {8, 53}});
    set_colour(cr, rgb(0xb07840));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (const Pt& p : {Pt{10, 12}, Pt{80, 9}, Pt{80, 50}, Pt{10, 53}}) {
        circle(cr, p.x, p.y, 2);
        fill_only(cr, rgb(0x5d4037));
    }
}

void draw_photo_frame(cairo_t* cr) {
    draw_wood_frame(cr, 2, 2, 476, 316, 22, rgb(0xf5f0e6));
    draw_wood_frame(cr, 18, 18, 444, 284, 6, rgb(0xc9a15a));
    for (const Pt& p : {Pt{24, 24}, Pt{456, 24}}) {
        Saved keep(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, p.x < 100 ? -0.7 : 0.7);
        cairo_rectangle(cr, -26, -8, 52, 16);
        fill_only(cr, rgb(0xfff59d), 0.75);
    }
}

void draw_arrow(cairo_t* cr) {
    polygon(cr, {{4, 18}, {50, 18}, {50, 4}, {86, 30}, {50, 56}, {50, 42}, {4, 42}});
    fill_ink(cr, kButtonGreen, 3);
    polygon(cr, {{10, 22}, {52, 22}, {54, 12}, {74, 26}, {10, 28}});
    fill_only(cr, kWhite, 0.3);
}

void draw_floppy(cairo_t* cr, bool pressed) {
    const Rgb body = pressed ? rgb(0x0d47a1) : rgb(0x1e88e5);
    rounded_rect(cr, 1.5, 1.5, 17, 17, 2.5);
    fill_ink(cr, body, 1.5);
    cairo_rectangle(cr, 5, 2, 10, 6);
    fill_flat(cr, rgb(0xcfd8dc), 1);
    cairo_rectangle(cr, 11, 3, 2.5, 4);
    fill_only(cr, body);
    cairo_rectangle(cr, 4.5, 11, 11, 6);
    fill_flat(cr, kWhite, 1);
}

// White on a broad ink band, so a mark stands out on any colour of light.
constexpr double kMarkInkWidth = 10;

// 100 x 100, shown at half size in the wheel's window over the hit light.
void draw_hit_perfect(cairo_t* cr) {
    star(cr, 50, 53, 45, 19, 5, 0);
    fill_ink(cr, kWhite, 7);
}

void draw_hit_good(cairo_t* cr) {
    cairo_move_to(cr, 18, 54);
    cairo_line_to(cr, 40, 76);
    cairo_line_to(cr, 82, 26);
    stroke_inked(cr, kWhite, 14, kMarkInkWidth);
}

void draw_hit_miss(cairo_t* cr) {
    cairo_move_to(cr, 28, 28);
    cairo_line_to(cr, 72, 72);
    cairo_move_to(cr, 72, 28);
    cairo_line_to(cr, 28, 72);
    stroke_inked(cr, kWhite, 14, kMarkInkWidth);
}

// 40 x 40, shown at half size beside the split difference: up when ahead of the record, down
// when behind it, in the text's colours.
void draw_split_arrow(cairo_t* cr, bool ahead) {
    if (ahead) {
        polygon(cr, {{20, 5}, {36, 33}, {4, 33}});
    } else {
        polygon(cr, {{4, 7}, {36, 7}, {20, 35}});
    }
    fill_flat(cr, ahead ? rgb(0x00ff00) : rgb(0xff0000), 4);
}

}  // namespace

void make_hud(const AssetDir& out) {
    save_frame(out, "draai.png", 200, 200, 0, [](cairo_t* cr, int) { draw_wheel_face(cr, 100, 100, 1); });
    save_frame(out, "draai2.png", 200, 200, 0, [](cairo_t* cr, int) { draw_plate(cr); });
    save_frame(out, "uitleg.png", 352, 172, 0, [](cairo_t* cr, int) { draw_explanation(cr, StartSignal::flag); });
    save_frame(out, "uitlegschot.png", 352, 172, 0,
               [](cairo_t* cr, int) { draw_explanation(cr, StartSignal::pistol); });
    save_frame(out, "powerupkader.png", 52, 52, 0, [](cairo_t* cr, int) { draw_boost_frame(cr); });
    save_frame(out, "afstandsbord.png", 90, 110, 0, [](cairo_t* cr, int) { draw_distance_sign(cr); });
    save_frame(out, "fotoframe.png", 480, 320, 0, [](cairo_t* cr, int) { draw_photo_frame(cr); });
    save_frame(out, "paper.png", 480, 320, 0, [](cairo_t* cr, int) { draw_paper(cr, 14, 10, 452, 298); });
    save_frame(out, "arrow.png", 90, 60, 0, [](cairo_t* cr, int) { draw_arrow(cr); });
    save_frame(out, "floppy.png", 20, 20, 0, [](cairo_t* cr, int) { draw_floppy(cr, false); });
    save_frame(out, "overfloppy.png", 20, 20, 0, [](cairo_t* cr, int) { draw_floppy(cr, true); });
    save_frame(out, "karleeg.png", 400, 320, 0, [](cairo_t*, int) {});
    save_frame(out, "hitperfect.png", 100, 100, 0, [](cairo_t* cr, int) { draw_hit_perfect(cr); });
    save_frame(out, "hitgood.png", 100, 100, 0, [](cairo_t* cr, int) { draw_hit_good(cr); });
    save_frame(out, "hitmiss.png", 100, 100, 0, [](cairo_t* cr, int) { draw_hit_miss(cr); });
    save_frame(out, "splitahead.png", 40, 40, 0, [](cairo_t* cr, int) { draw_split_arrow(cr, true); });
    save_frame(out, "splitbehind.png", 40, 40, 0, [](cairo_t* cr, int) { draw_split_arrow(cr, false); });
}

}  // namespace assetgen
