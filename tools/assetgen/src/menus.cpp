// Splash, main menu background and its buttons, the purse corner, switches and the icon.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "families.hpp"
#include "ui.hpp"

namespace assetgen {
namespace {

// Draws the splash screen, the menu scene, the small menu pictures and the application icon, and
// saves them under the names given in make_menus. Splash and menu share landscape, which works in
// fractions of the picture's size; the other drawings mostly use fixed coordinates, so their
// numbers belong to the size passed to save_frame. draw_splash and draw_icon put the rider
// together from pictures already in the output directory, so the families that write those must
// run first. Within a picture, whatever is drawn later covers what came before.
constexpr double kPi = std::numbers::pi;

// The gradient runs from y = 0 to h, so `top` and `bottom` are reached exactly at the edges of the
// filled area.
void sky(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    // Releases only the reference from the create call; the context took its own in
    // cairo_set_source.
    cairo_pattern_destroy(p);
}

void cloud(cairo_t* cr, double x, double y, double s) {
    circle(cr, x, y, 18 * s);
    circle(cr, x + 22 * s, y - 10 * s, 22 * s);
    circle(cr, x + 46 * s, y, 18 * s);
    cairo_rectangle(cr, x, y, 46 * s, 18 * s);
    fill_only(cr, kWhite, 0.95);
}

void hills(cairo_t* cr, double w, double base, double amp, Rgb c, double phase) {
    // 2000 lies far below the pictures drawn here, 640 high at most, so the outline of the lower
    // side never shows.
    cairo_move_to(cr, 0, 2000);
    // Steps of 4 end exactly on w for the widths in use, 960 and 480. With a width that is no
    // multiple of 4 the last stretch would slant towards the lower corner.
    for (double x = 0; x <= w; x += 4) cairo_line_to(cr, x, base + amp * std::sin(x / w * 2 * kPi * 1.5 + phase));
    cairo_line_to(cr, w, 2000);
    cairo_close_path(cr);
    fill_ink(cr, c, 2.5);
}

// The outdoor scene behind the menus: sky, sun, hills and a winding road.
void landscape(cairo_t* cr, double w, double h) {
    // Painted from back to front: the nearer ridge must cover the foot of the farther one, and the
    // road the foot of both.
    sky(cr, w, h, rgb(0x3fb6ff), rgb(0xbfeaff));
    circle(cr, w * 0.86, h * 0.16, h * 0.09);
    fill_ink(cr, rgb(0xffe14d), 2.5);
    cloud(cr, w * 0.1, h * 0.15, h / 320);
    cloud(cr, w * 0.55, h * 0.1, h / 400);
    hills(cr, w, h * 0.62, h * 0.05, rgb(0xa5d86a), 0.4);
    hills(cr, w, h * 0.74, h * 0.04, rgb(0x7cc456), 2.1);
    cairo_move_to(cr, 0, h * 0.9);
    cairo_curve_to(cr, w * 0.3, h * 0.82, w * 0.6, h * 0.98, w, h * 0.86);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fill_ink(cr, rgb(0x9e9e9e), 2.5);
}

// The standard rider racing left along the road, speed lines trailing behind him.
void draw_splash(cairo_t* cr, const AssetDir& out) {
    landscape(cr, 960, 640);
    // Eight dashes of 60 with gaps of 60, the last from 880 to 940.
    for (double x = 40; x < 960; x += 120) {
        cairo_rectangle(cr, x, 600, 60, 8);
        fill_only(cr, kWhite, 0.9);
    }
    for (int i = 0; i < 3; ++i) {
        stroke_line(cr, {880.0 + i * 8, 420.0 + i * 40}, {950.0, 420.0 + i * 40}, kWhite, 6);
    }
    // The old man rides on the right, clear of the loading bar that the splash screen lays over
    // the sky under the title (at 480, 190 of this picture).
    constexpr double kScale = 1.75;
    Saved keep(cr);
    // Cairo applies the latest call to the points first: the parts are turned about (250, 200),
    // then scaled, then moved. The pivot is where X3velg6.png is painted, so the turn leaves that
    // point at (720, 512.5) on the splash. Changing the order of these calls moves the whole
    // figure.
    cairo_translate(cr, 720 - 250 * kScale, 600 - 250 * kScale);
    cairo_scale(cr, kScale, kScale);
    cairo_translate(cr, 250, 200);
    cairo_rotate(cr, -22.0 * kPi / 180.0);
    cairo_translate(cr, -250, -200);
    // The parts are placed in one shared, unscaled coordinate system, and their order is the
    // stacking: the wheel covers the chair, and the arms come last, over the body.
    paint_asset(cr, out, "X0voorwiel0.png", 170, 200);
    paint_asset(cr, out, "X0hoofd0.png", 282.5, 87.5);
    paint_asset(cr, out, "torso1.png", 275, 157.5);
    paint_asset(cr, out, "X0kar0.png", 250, 145);
    paint_asset(cr, out, "X3velg6.png", 250, 200);
    paint_asset(cr, out, "oarm1.png", 260, 200);
    paint_asset(cr, out, "barm1.png", 300, 160);
}

void draw_title(cairo_t* cr) {
    Saved keep(cr);
    cairo_translate(cr, 330, 120);
    cairo_rotate(cr, -0.06);
    // Three passes: a brown copy shifted by (6, 8) as a shadow, the outlined letters, and the same
    // letters again without outline on top.
    label(cr, "Quorvane", 6, 8, 140, rgb(0x5d3a1a), 0);
    label(cr, "Quorvane", 0, 0, 140, rgb(0xffc928), 12);
    label(cr, "Quorvane", 0, 0, 140, rgb(0xffc928), 0);
    label(cr, "the wheelchair sprint", -90, 140, 36, kWhite, 6);  // clear of the loading bar
}

void draw_menu_background(cairo_t* cr) {
    landscape(cr, 480, 320);
    cairo_rectangle(cr, 330, 150, 120, 110);
    fill_ink(cr, rgb(0xfbe3c0), 2.5);
    polygon(cr, {{320, 150}, {390, 110}, {460, 150}});
    fill_ink(cr, rgb(0xd9573b), 2.5);
    // Windows at x = 342, 378 and 414, each 24 wide, leave 12 between them and 12 to both ends of
    // the wall.
    for (int i = 0; i < 3; ++i) {
        rounded_rect(cr, 342 + i * 36, 168, 24, 22, 2);
        fill_flat(cr, rgb(0xbfe9ff), 2);
    }
    rounded_rect(cr, 378, 218, 26, 42, 3);
    fill_ink(cr, rgb(0x8d5a2b), 2);
    // Fourteen posts, from x = 10 to 322, stop short of the house wall at 330. The rail is drawn
    // afterwards, so it crosses in front of them.
    for (double x = 10; x < 330; x += 24) {
        stroke_ink_line(cr, {x, 262}, {x, 232}, kWhite, 5);
    }
    stroke_ink_line(cr, {4, 240}, {326, 240}, kWhite, 4);
}

void draw_bulletin(cairo_t* cr) {
    draw_wood_frame(cr, 2, 2, 166, 106, 9, kWood);
    // The board starts at 11 = 2 + 9 and is 148 = 166 - 2 * 9 wide, so it exactly fills the inside
    // of the frame.
    cairo_rectangle(cr, 11, 11, 148, 88);
    fill_only(cr, rgb(0xd7a86e));
    for (int i = 0; i < 40; ++i) {
        // The remainders keep the specks between 14 and 156 across and 14 and 96 down, clear of
        // the frame.
        circle(cr, 14 + std::fmod(i * 37.0, 142), 14 + std::fmod(i * 23.0, 82), 1.2);
    }
    fill_only(cr, rgb(0xb9895a));
    Saved keep(cr);
    // The paper takes the board's whole width: the record line is written on it.
    cairo_translate(cr, 13, 18);
    // The turn is about the paper's upper left corner and lifts its right end by about 3 units,
    // still within the board. The pin is drawn in the same turned coordinates, so it stays at the
    // middle of the paper's top edge.
    cairo_rotate(cr, -0.02);
    cairo_rectangle(cr, 0, 0, 144, 58);
    fill_flat(cr, rgb(0xfffbe6), 1.2);
    circle(cr, 72, 3, 3.5);
    fill_ink(cr, rgb(0xe53935), 1.2);
}

void draw_money_bag(cairo_t* cr) {
    cairo_move_to(cr, 24, 20);
    cairo_curve_to(cr, 4, 34, 2, 66, 35, 66);
    cairo_curve_to(cr, 68, 66, 66, 34, 46, 20);
    cairo_close_path(cr);
    fill_ink(cr, rgb(0xc8a165), 2.5);
    polygon(cr, {{24, 20}, {18, 6}, {35, 12}, {52, 6}, {46, 20}});
    fill_ink(cr, rgb(0xc8a165), 2.5);
    // The string lies along y = 20, where the body and the neck meet, and hides the seam.
    stroke_ink_line(cr, {22, 20}, {48, 20}, rgb(0x8d5a2b), 3);
    // High on the body: the money is written across the lower half.
    label(cr, "$", 35, 31, 17, rgb(0x2e7d32), 2);
}

void draw_cookie(cairo_t* cr, double x, double y, double r) {
    circle(cr, x, y, r);
    fill_ink(cr, rgb(0xd99a4e), 2);
    // Positions are fractions of the radius, so the chips scale with the cookie. The farthest
    // centres are 0.5 r out, which with a chip of 0.13 r stays inside the rim.
    for (const Pt& p : {Pt{-0.4, -0.3}, Pt{0.35, -0.2}, Pt{0.0, 0.35}, Pt{-0.35, 0.3}, Pt{0.3, 0.4}}) {
        circle(cr, x + p.x * r, y + p.y * r, r * 0.13);
    }
    fill_only(cr, rgb(0x4e2c14));
}

// A plate with `count` cookies stacked on it, fitted into w x h.
void draw_plate(cairo_t* cr, double w, double h, int count) {
    const double cx = w / 2, base = h * 0.8;
    ellipse(cr, cx, base, w * 0.46, h * 0.13);
    fill_ink(cr, kWhite, 2.2);
    ellipse(cr, cx, base, w * 0.3, h * 0.07);
    set_colour(cr, rgb(0xb3e5fc));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    const double r = w * 0.2;
    // For a 60 x 60 plate r is 12 and base 48, which puts the cookies at (19.2, 39.6), (40.8,
    // 39.6) and (30, 25.2). The upper one is last so that it lies over the other two.
    const std::array<Pt, 3> spots{
        {{cx - r * 0.9, base - r * 0.7}, {cx + r * 0.9, base - r * 0.7}, {cx, base - r * 1.9}}};
    // A count of 0 leaves the plate empty, and anything above 3 still draws three.
    for (int i = 0; i < count && i < 3; ++i)
        draw_cookie(cr, spots[static_cast<std::size_t>(i)].x, spots[static_cast<std::size_t>(i)].y, r);
}

void draw_gear(cairo_t* cr, bool pressed) {
    const Rgb c = pressed ? rgb(0x546e7a) : rgb(0x90a4ae);
    star(cr, 20, 20, 18, 14, 8, 0);
    fill_ink(cr, c, 2.2);
    circle(cr, 20, 20, 6);
    fill_ink(cr, pressed ? rgb(0x37474f) : kWhite, 2);
}

void draw_house(cairo_t* cr, bool pressed) {
    rounded_rect(cr, 1.5, 1.5, 37, 37, 9);
    fill_ink(cr, pressed ? rgb(0xe65100) : kButtonOrange, 2.2);
    polygon(cr, {{20, 7}, {33, 19}, {29, 19}, {29, 32}, {11, 32}, {11, 19}, {7, 19}});
    fill_ink(cr, kWhite, 2);
    // The door takes the plate's colour in both states, so it looks like an opening in the white
    // house.
    cairo_rectangle(cr, 17, 23, 6, 9);
    fill_only(cr, pressed ? rgb(0xe65100) : kButtonOrange);
}

void draw_switch(cairo_t* cr, bool on, bool pressed) {
    // Pressed takes precedence for the colour only; the knob and the text keep following `on`.
    const Rgb c = pressed ? rgb(0xfbc02d) : (on ? kButtonGreen : rgb(0x9e9e9e));
    rounded_rect(cr, 1.5, 1.5, 57, 25, 12.5);
    fill_ink(cr, c, 2.2);
    circle(cr, on ? 45 : 15, 14, 9.5);
    fill_ink(cr, kWhite, 2);
    label(cr, on ? "ON" : "OFF", on ? 21 : 40, 14, 11, kWhite, 2);
}

void draw_icon(cairo_t* cr, const AssetDir& out) {
    rounded_rect(cr, 4, 4, 248, 248, 48);
    fill_ink(cr, rgb(0xffb300), 6);
    paint_asset(cr, out, "X0velg0.png", 150, 160, 1.6);
    paint_asset(cr, out, "X0hoofd0.png", 120, 110, 1.6);
}

}  // namespace

void make_menus(const AssetDir& out) {
    save_frame(out, "splashscreen.png", 960, 640, 0, [&](cairo_t* cr, int) {
        draw_splash(cr, out);
        draw_title(cr);
    });
    save_frame(out, "startscherm2.png", 480, 320, 0, [](cairo_t* cr, int) { draw_menu_background(cr); });
    save_frame(out, "bulletin.png", 170, 110, 0, [](cairo_t* cr, int) { draw_bulletin(cr); });
    save_frame(out, "geldzak.png", 70, 70, 0, [](cairo_t* cr, int) { draw_money_bag(cr); });
    for (int n = 0; n <= 3; ++n) {
        save_frame(out, "cookie" + std::to_string(n) + ".png", 60, 60, 0,
                   [n](cairo_t* cr, int) { draw_plate(cr, 60, 60, n); });
    }
    // The frame index is passed on as the number of cookies. Moved down by 14, the 70 high plate
    // ends at 84 of the 89 units.
    save_sheet(out, "cookiesheet.png", 70, 89, 4, 4, [](cairo_t* cr, int i) {
        cairo_translate(cr, 0, 14);
        draw_plate(cr, 70, 70, i);
    });
    // The suffix does not tell which name of a pair comes first: boosts1.png stands before
    // boosts.png, but tuning.png before tuning1.png. Keep the order when editing.
    save_button_pair(out, "boosts1.png", "boosts.png", 100, 60, "Boosts", {kButtonBlue, 22});
    save_button_pair(out, "tuning.png", "tuning1.png", 120, 70, "Garage", {kButtonOrange, 26});
    save_button_pair(out, "worldtour.png", "worldtourover.png", 130, 90, "World Tour", {kButtonGreen, 23});
    save_button_pair(out, "dragracebutton.png", "dragracebutton2.png", 150, 70, "Drag Race", {kButtonRed, 26});
    save_button_pair(out, "buttonlogin.png", "buttonlogin2.png", 70, 28, "Sign in", {kButtonBlue, 13});
    save_button_pair(out, "buttonview.png", "buttonview2.png", 70, 28, "View", {kButtonBlue, 13});
    save_frame(out, "options.png", 40, 40, 0, [](cairo_t* cr, int) { draw_gear(cr, false); });
    save_frame(out, "options2.png", 40, 40, 0, [](cairo_t* cr, int) { draw_gear(cr, true); });
    save_frame(out, "home.png", 40, 40, 0, [](cairo_t* cr, int) { draw_house(cr, false); });
    save_frame(out, "homeover.png", 40, 40, 0, [](cairo_t* cr, int) { draw_house(cr, true); });
    save_frame(out, "buttonon.png", 60, 28, 0, [](cairo_t* cr, int) { draw_switch(cr, true, false); });
    save_frame(out, "buttonoff.png", 60, 28, 0, [](cairo_t* cr, int) { draw_switch(cr, false, false); });
    save_frame(out, "buttononover.png", 60, 28, 0, [](cairo_t* cr, int) { draw_switch(cr, true, true); });
    save_frame(out, "icon.png", 256, 256, 0, [&](cairo_t* cr, int) { draw_icon(cr, out); });
    // The sizes a browser asks of an installable page.
    for (const int size : {192, 512}) {
        save_frame(out, "icon-" + std::to_string(size) + ".png", size, size, 0, [&](cairo_t* cr, int) {
            // draw_icon works in 256 units, so the factor is 0.75 for 192 and 2 for 512. Scaling
            // the context redraws the shapes at the final size instead of resampling icon.png.
            cairo_scale(cr, size / 256.0, size / 256.0);
            draw_icon(cr, out);
        });
    }
}

}  // namespace assetgen
