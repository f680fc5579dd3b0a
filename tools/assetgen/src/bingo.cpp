// Bingo: the rolling ball sheet, the still ball, the push button and the home arrow.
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
}

}  // namespace assetgen
