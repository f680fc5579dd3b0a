// The level map: page background, one map picture per area, the level buttons in the sizes
// the map lays out, the reward badge and the prize note.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "families.hpp"
#include "ui.hpp"

namespace assetgen {
namespace {

// Paints the pictures of the level select screen with cairo and saves them through save_frame. Two
// tables drive much of the work: make_level_select walks kMaps for the area maps and kButtons for
// the buttons, and a row supplies the file name and the look to one shared drawing routine. The
// page, the drag race map, the badge and the note have no row and are saved by calls of their own.
// map_picture reads scenery pictures from the same directory it writes to, so the families that
// make them must have run before.
struct AreaMap {
    std::string_view file;
    std::string_view title;
    Rgb sky;
    // Painted first, straight on the sky; `near` goes over it, so the order of these two names in
    // a row decides which picture covers the other.
    std::string_view far;
    std::string_view near;
};

// Map picture files follow the level select's area table, not area order.
constexpr std::array<AreaMap, 7> kMaps{{
    {"level1.png", "Sunrise Retirement", rgb(0x3fd8ff), "achterscroll.png", "achter.png"},
    {"level2.png", "Western Wheelie", rgb(0xffb800), "achterscroll2.png", "achter2.png"},
    {"level5.png", "Crippled Castle", rgb(0xa3a3a3), "achterscroll3.png", "achter3.png"},
    {"level4.png", "Battle of Beijing", rgb(0xff6e02), "achterscroll3.png", "achter4.png"},
    {"level6.png", "Arctic Drift", rgb(0x2988cc), "achterscroll4.png", "achter6.png"},
    {"level3.png", "Limp the Pimp", rgb(0x341c51), "achterscroll1.png", "achter1.png"},
    {"level7.png", "Drag or Die", rgb(0x11002a), "achterscroll5.png", "achter5.png"},
}};

// The strip shows its pages from 10 units below the screen's top to the bottom: 480 x 310. The
// board's frame and the maps are drawn to fit that, so nothing of them is cut.
constexpr int kPageW = 480, kPageH = 310;
// Centred on the 480 x 310 page, a map leaves 20 units free on the left and right and 12 above and
// below.
constexpr int kMapW = 440, kMapH = 286;

void map_picture(cairo_t* cr, const AssetDir& out, const AreaMap& m) {
    rounded_rect(cr, 4, 4, kMapW - 8, kMapH - 8, 18);
    {
        // A cairo clip can only shrink until the saved state is restored, so this block ends it
        // before the outline. The outline is centred on the same path, and its outer half would
        // otherwise be cut off.
        Saved keep(cr);
        cairo_clip_preserve(cr);
        fill_only(cr, m.sky);
        // (220, 143) is the middle of the 440 x 286 map. The near picture is placed 50 lower, and
        // both are a little transparent, so the sky colour tints them.
        paint_asset(cr, out, m.far, 220, 143, 0.9);
        paint_asset(cr, out, m.near, 220, 193, 0.9);
        cairo_rectangle(cr, 0, kMapH - 30, kMapW, 30);
        fill_only(cr, kBlack, 0.2);
    }
    rounded_rect(cr, 4, 4, kMapW - 8, kMapH - 8, 18);
    set_colour(cr, kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    label(cr, m.title, 220, 36, 30, kWhite, 5);
}

// Same frame and title layout as map_picture, but the scene is drawn here from plain shapes and
// needs no other asset on disk.
void drag_map(cairo_t* cr) {
    rounded_rect(cr, 4, 4, kMapW - 8, kMapH - 8, 18);
    {
        Saved keep(cr);
        cairo_clip_preserve(cr);
        fill_only(cr, rgb(0x263238));
        // The track narrows from 140 units at the bottom edge to 40 at y = 60, which gives the
        // depth.
        polygon(cr, {{150, kMapH}, {200, 60}, {240, 60}, {290, kMapH}});
        fill_only(cr, rgb(0x455a64));
        // Six dashes, at y = 80, 116 and so on to 260. Their width grows with y, from about 4.3 to
        // 7.3, to follow the same perspective.
        for (double y = 80; y < kMapH; y += 36) stroke_line(cr, {220, y}, {220, y + 16}, kWhite, 3 + y / 60);
        for (int i = 0; i < 8; ++i) {
            cairo_rectangle(cr, 196 + i * 6, 56, 6, 6);
            fill_only(cr, i % 2 ? kWhite : kInk);
        }
    }
    rounded_rect(cr, 4, 4, kMapW - 8, kMapH - 8, 18);
    set_colour(cr, kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    label(cr, "Drag Race", 220, 36, 30, rgb(0xffd600), 5);
}

// Picks the case in draw_level_button. That switch has no default, so a new value without its own
// case would leave the picture empty.
enum class Shape { badge, poster, shield, lantern, ice, neon, tomb };

struct LevelButton {
    std::string_view file;
    int w, h;
    std::string_view text;
    Shape shape;
    bool pressed;
};

// Sizes from the map's button table; shared pressed images carry no race number.
constexpr std::array<LevelButton, 35> kButtons{{
    {"levelb1over.png", 120, 120, "1", Shape::badge, false},
    {"levelb1.png", 120, 120, "1", Shape::badge, true},
    {"button21.png", 90, 120, "1", Shape::poster, false},
    {"button22.png", 90, 120, "2", Shape::poster, false},
    {"button23.png", 90, 120, "3", Shape::poster, false},
    {"button21over.png", 90, 120, "GO!", Shape::poster, true},
    {"button5.png", 214, 120, "FINAL", Shape::poster, false},
    {"button555.png", 214, 120, "FINAL", Shape::poster, true},
    {"button13.png", 90, 113, "1", Shape::shield, false},
    {"button12.png", 90, 113, "2", Shape::shield, false},
    {"button14.png", 90, 113, "3", Shape::shield, false},
    {"button13over.png", 90, 113, "GO!", Shape::shield, true},
    {"button15.png", 150, 137, "FINAL", Shape::shield, false},
    {"button1555.png", 150, 137, "FINAL", Shape::shield, true},
    {"button41.png", 56, 56, "1", Shape::lantern, false},
    {"button42.png", 56, 56, "2", Shape::lantern, false},
    {"button43.png", 56, 56, "3", Shape::lantern, false},
    {"button44.png", 56, 56, "F", Shape::lantern, false},
    {"button41over.png", 56, 56, "GO", Shape::lantern, true},
    {"button51.png", 90, 84, "1", Shape::ice, false},
    {"button51over.png", 90, 84, "1", Shape::ice, true},
    {"button52.png", 90, 84, "2", Shape::ice, false},
    {"button52over.png", 90, 84, "2", Shape::ice, true},
    {"button53.png", 90, 84, "3", Shape::ice, false},
    {"button53over.png", 90, 84, "3", Shape::ice, true},
    {"button54.png", 100, 108, "FINAL", Shape::ice, false},
    {"button5444.png", 100, 108, "FINAL", Shape::ice, true},
    {"button31.png", 100, 100, "1", Shape::neon, false},
    {"button32.png", 100, 100, "2", Shape::neon, false},
    {"button33.png", 100, 100, "3", Shape::neon, false},
    {"button33over.png", 100, 100, "GO!", Shape::neon, true},
    {"button34.png", 200, 100, "FINAL", Shape::neon, false},
    {"button3444.png", 200, 100, "FINAL", Shape::neon, true},
    {"button70.png", 90, 126, "DEATH", Shape::tomb, false},
    {"button99.png", 90, 126, "DEATH", Shape::tomb, true},
}};

// Takes the smaller of a height limit and a width limit, with tighter factors for texts of three
// or more characters. "1" on 90 x 120 gives min(60, 54) = 54; "GO!" on the same button gives
// min(31.2, 19.8) = 19.8. It uses the full height, not the pressed one, so pressing a button does
// not change the size of its text.
double text_size_for(const LevelButton& b) {
    const double by_height = b.h * (b.text.size() > 2 ? 0.26 : 0.5);
    return std::min(by_height, b.w * (b.text.size() > 2 ? 0.22 : 0.6));
}

void draw_level_button(cairo_t* cr, const LevelButton& b) {
    const double w = b.w, h = b.h;
    const double sink = b.pressed ? 3 : 0;
    const double size = text_size_for(b);
    Saved keep(cr);
    cairo_translate(cr, 0, sink);
    // A pressed button is moved down by 3 and made 3 shorter, so its lower edge stays where it
    // was. At height 120 the shape is 117 high and still ends at 120.
    const double hh = h - sink;
    switch (b.shape) {
        case Shape::badge:
            circle(cr, w / 2, hh / 2, std::min(w, hh) / 2 - 3);
            fill_ink(cr, b.pressed ? rgb(0xe65100) : rgb(0xffa726), 3);
            star(cr, w / 2, hh / 2, std::min(w, hh) / 2 - 12, std::min(w, hh) / 2 - 20, 16, 0);
            fill_only(cr, kWhite, 0.35);
            label(cr, b.text, w / 2, hh / 2 - 4, size, kWhite, 4);
            label(cr, "START", w / 2, hh * 0.78, 15, kWhite, 2.5);
            return;
        case Shape::poster:
            draw_paper(cr, 4, 4, w - 10, hh - 10, b.pressed ? rgb(0xe6c98f) : rgb(0xf3dcaa));
            // The cap of 18 matters on the wide poster: 214 * 0.17 would be about 36, while a 90
            // wide one gets 15.3.
            label(cr, "WANTED", w / 2, 22, std::min(18.0, w * 0.17), rgb(0x5d3a1a), 0);
            label(cr, b.text, w / 2, hh * 0.58, size, rgb(0xc0392b), 3);
            return;
        case Shape::shield:
            cairo_move_to(cr, 4, 4);
            cairo_line_to(cr, w - 4, 4);
            cairo_line_to(cr, w - 4, hh * 0.5);
            // The two curves mirror each other about w / 2 and meet in the tip at hh - 3.
            cairo_curve_to(cr, w - 4, hh * 0.8, w * 0.6, hh - 6, w / 2, hh - 3);
            cairo_curve_to(cr, w * 0.4, hh - 6, 4, hh * 0.8, 4, hh * 0.5);
            cairo_close_path(cr);
            fill_ink(cr, b.pressed ? rgb(0x0d47a1) : rgb(0x1e88e5), 3);
            cairo_rectangle(cr, w * 0.44, 6, w * 0.12, hh * 0.8);
            fill_only(cr, rgb(0xffd54f), 0.6);
            label(cr, b.text, w / 2, hh * 0.45, size, kWhite, 4);
            return;
        case Shape::lantern:
            ellipse(cr, w / 2, hh / 2 + 2, w / 2 - 3, hh / 2 - 7);
            fill_ink(cr, b.pressed ? rgb(0xb71c1c) : rgb(0xe53935), 2.5);
            // Both caps go into one path and are painted after the body, so the lower one overlaps
            // the end of the ellipse.
            cairo_rectangle(cr, w * 0.3, 2, w * 0.4, 6);
            cairo_rectangle(cr, w * 0.3, hh - 7, w * 0.4, 5);
            fill_ink(cr, rgb(0xf2b632), 1.8);
            label(cr, b.text, w / 2, hh / 2 + 2, size * 0.9, rgb(0xffe082), 3);
            return;
        case Shape::ice:
            rounded_rect(cr, 3, 3, w - 6, hh - 6, 10);
            fill_ink(cr, b.pressed ? rgb(0x81d4fa) : rgb(0xe1f5fe), 3);
            polygon(cr, {{10, 10}, {w * 0.4, 10}, {10, hh * 0.45}});
            fill_only(cr, kWhite, 0.8);
            for (double x = 12; x < w - 12; x += 12) {
                polygon(cr, {{x, hh - 4}, {x + 6, hh - 4}, {x + 3, hh + 4 - sink}});
                fill_ink(cr, rgb(0xb3e5fc), 1.2);
            }
            label(cr, b.text, w / 2, hh / 2, size, rgb(0x1565c0), 3);
            return;
        case Shape::neon:
            rounded_rect(cr, 3, 3, w - 6, hh - 6, 14);
            fill_ink(cr, rgb(0x1f1a33), 3);
            // Only stroked, so the dark plate shows inside the tube. The plate keeps its colour
            // when pressed; the tube and the text turn yellow.
            rounded_rect(cr, 9, 9, w - 18, hh - 18, 10);
            set_colour(cr, b.pressed ? rgb(0xffeb3b) : rgb(0xff4fd8));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            label(cr, b.text, w / 2, hh / 2, size, b.pressed ? rgb(0xffeb3b) : rgb(0x4dfcff), 0);
            return;
        case Shape::tomb:
            cairo_move_to(cr, 6, hh - 4);
            cairo_line_to(cr, 6, w / 2);
            // cairo_arc raises an end angle that is below the start by a full turn, so this runs
            // from pi to 2 pi, over the top since y points down. At width 90 it goes from (6, 45)
            // through (45, 6) to (84, 45), joining the two straight sides.
            cairo_arc(cr, w / 2, w / 2, w / 2 - 6, std::numbers::pi, 0);
            cairo_line_to(cr, w - 6, hh - 4);
            cairo_close_path(cr);
            fill_ink(cr, b.pressed ? rgb(0x4a148c) : rgb(0x6d6875), 3);
            circle(cr, w / 2, hh * 0.42, 16);
            fill_ink(cr, rgb(0xf1ead6), 2.2);
            circle(cr, w / 2 - 6, hh * 0.41, 4);
            circle(cr, w / 2 + 6, hh * 0.41, 4);
            fill_only(cr, kInk);
            // The size is fixed at 18 here; text_size_for would give 19.8 for this text and width.
            label(cr, b.text, w / 2, hh * 0.75, 18, rgb(0xff5a1f), 3);
            return;
    }
}

void draw_page(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kPageW, kPageH);
    fill_only(cr, rgb(0xc9965f));
    // The steps of 97 and 61 share no factor with 480 and 310, so the 220 specks fall on different
    // spots and are the same on each run. Speck 5 lands at (5, 305) with radius 3.5.
    for (int i = 0; i < 220; ++i) {
        circle(cr, std::fmod(i * 97.0, kPageW), std::fmod(i * 61.0, kPageH), 1.5 + (i % 3));
    }
    // One fill for the whole path: filled one by one, overlapping specks would show darker where
    // they cross.
    fill_only(cr, rgb(0xa87642), 0.6);
    draw_wood_frame(cr, 0, 0, kPageW, kPageH, 8, kWood);
    for (const Pt& p : {Pt{12, 20}, Pt{468, 20}}) {
        circle(cr, p.x, p.y, 6);
        fill_ink(cr, rgb(0xe53935), 1.8);
    }
}

void draw_reward(cairo_t* cr) {
    // The ribbons come first so that the rosette hides their upper ends. They mirror each other
    // about x = 40 and share the point (40, 50).
    polygon(cr, {{26, 44}, {14, 78}, {26, 72}, {32, 80}, {40, 50}});
    fill_ink(cr, rgb(0xe53935), 2);
    polygon(cr, {{54, 44}, {66, 78}, {54, 72}, {48, 80}, {40, 50}});
    fill_ink(cr, rgb(0x1e88e5), 2);
    star(cr, 40, 34, 32, 26, 18, 0);
    fill_ink(cr, rgb(0xf2b632), 2.2);
    circle(cr, 40, 34, 20);
    fill_ink(cr, rgb(0xffd54f), 2);
    star(cr, 40, 34, 13, 5.5, 5, 0);
    fill_ink(cr, kWhite, 1.5);
}

}  // namespace

void make_level_select(const AssetDir& out) {
    save_frame(out, "levelselect.png", kPageW, kPageH, 0, [](cairo_t* cr, int) { draw_page(cr); });
    for (const AreaMap& m : kMaps) {
        save_frame(out, m.file, kMapW, kMapH, 0, [&](cairo_t* cr, int) { map_picture(cr, out, m); });
    }
    // Kept out of kMaps because drag_map takes neither scenery files nor a title from a row.
    save_frame(out, "level8.png", kMapW, kMapH, 0, [](cairo_t* cr, int) { drag_map(cr); });
    for (const LevelButton& b : kButtons) {
        save_frame(out, b.file, b.w, b.h, 0, [&](cairo_t* cr, int) { draw_level_button(cr, b); });
    }
    save_frame(out, "reward.png", 80, 80, 0, [](cairo_t* cr, int) { draw_reward(cr); });
    save_frame(out, "paper2.png", 480, 90, 0, [](cairo_t* cr, int) { draw_paper(cr, 6, 6, 466, 78); });
}

}  // namespace assetgen
