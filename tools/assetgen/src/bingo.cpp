// Bingo: the rolling ball sheet, the still ball, the push button, the home arrow, and the
// pen marks on the card: a ring round a drawn number and a line through a paid row.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "families.hpp"
#include "ui.hpp"

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr Rgb kBall = rgb(0xe53935);

// A 75 x 75 ball turned by `turn` of a full roll: the white number disc travels over the ball.
void draw_ball(cairo_t* cr, double turn) {
    circle(cr, 37.5, 37.5, 35);
    fill_ink(cr, kBall, 2.5);
    const double a = turn * 2 * kPi;
    const double along = std::sin(a);
    const double facing = std::cos(a);
    if (facing > -0.2) {
        const double squash = std::max(0.15, facing);
        Saved keep(cr);
        cairo_translate(cr, 37.5 + along * 14, 37.5);
        cairo_scale(cr, squash, 1);
        circle(cr, 0, 0, 22);
        fill_flat(cr, kWhite, 2 / squash);
    }
    cairo_arc(cr, 37.5, 37.5, 30, -2.6, -1.9);
    set_colour(cr, kWhite, 0.6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void draw_push_button(cairo_t* cr, bool pressed) {
    circle(cr, 25, 28, 22);
    fill_flat(cr, rgb(0x616161), 2.5);
    circle(cr, 25, pressed ? 27 : 22, 18);
    fill_ink(cr, pressed ? rgb(0xc62828) : rgb(0xff5252), 2.5);
    if (!pressed) {
        ellipse(cr, 19, 16, 6, 3.5);
        fill_only(cr, kWhite, 0.55);
    }
}

void draw_home_arrow(cairo_t* cr, bool pressed) {
    circle(cr, 25, 25, 23);
    fill_ink(cr, pressed ? rgb(0x2e7d32) : kButtonGreen, 2.5);
    polygon(cr, {{10, 25}, {24, 11}, {24, 19}, {40, 19}, {40, 31}, {24, 31}, {24, 39}});
    fill_ink(cr, kWhite, 2);
}

// 116 x 116, shown at half size over a 58-unit cell: a pen ring a little more than once round,
// wide enough for two digits.
void draw_ring(cairo_t* cr) {
    constexpr double kStart = -2.2, kTurn = 2 * kPi + 0.5;
    cairo_new_path(cr);
    for (int i = 0; i <= 64; ++i) {
        const double t = static_cast<double>(i) / 64;
        const double a = kStart + t * kTurn;
        const double grow = 1 + 0.05 * t;
        cairo_line_to(cr, 58 + 48 * grow * std::cos(a), 58 + 43 * grow * std::sin(a));
    }
    set_colour(cr, kInk);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

// 600 x 20, shown at half size across a row's five cells: a pen line on a thin white edge, so
// it reads over the black numbers.
void draw_row_line(cairo_t* cr) {
    cairo_move_to(cr, 8, 12);
    cairo_curve_to(cr, 200, 7, 400, 14, 592, 8);
    set_colour(cr, kWhite);
    cairo_set_line_width(cr, 11);
    cairo_stroke_preserve(cr);
    set_colour(cr, kInk);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

}  // namespace

void make_bingo(const AssetDir& out) {
    constexpr int kFrames = 13;
    save_sheet(out, "balsheet.png", 75, 75, kFrames, kFrames,
               [](cairo_t* cr, int i) { draw_ball(cr, static_cast<double>(i) / kFrames); });
    save_frame(out, "bingobal0.png", 75, 75, 0, [](cairo_t* cr, int) { draw_ball(cr, 0); });
    save_frame(out, "pushbutton2.png", 50, 50, 0, [](cairo_t* cr, int) { draw_push_button(cr, false); });
    save_frame(out, "pushbutton.png", 50, 50, 0, [](cairo_t* cr, int) { draw_push_button(cr, true); });
    save_frame(out, "homearrow.png", 50, 50, 0, [](cairo_t* cr, int) { draw_home_arrow(cr, false); });
    save_frame(out, "homearrowover.png", 50, 50, 0, [](cairo_t* cr, int) { draw_home_arrow(cr, true); });
    save_frame(out, "bingoring.png", 116, 116, 0, [](cairo_t* cr, int) { draw_ring(cr); });
    save_frame(out, "bingoline.png", 600, 20, 0, [](cairo_t* cr, int) { draw_row_line(cr); });
}

}  // namespace assetgen
