// Finish gates, starter figures and the racers' shadow, one look per area theme.
#include <array>
#include <cmath>
#include <string>

#include "families.hpp"

namespace assetgen {
namespace {

// Draws the things that stand at the track in a look chosen by area: the finish gate, the starter
// and his separate arm, plus one shadow picture used for no particular theme. A Theme value
// selects a row of kThemes for the colours and a case in the drawing routines for the ornaments,
// hat or arm. make_race_props walks two tables that pair a theme with a file number and saves one
// picture per call. The enumerators' order is tied to the rows of kThemes, so the two must be
// changed together.
enum class Theme { sunny, west, castle, china, arctic, city, hell };

struct ThemeColours {
    Rgb post;
    Rgb banner;
    Rgb cloth;  // the starter's clothes
    Rgb trousers;
    Rgb hat;
};

// One row per Theme, in the enum's order, because colours() indexes by the enumerator's value.
// Rows in another order would compile and give the areas each other's colours.
constexpr std::array<ThemeColours, 7> kThemes{{
    {rgb(0xffffff), rgb(0xff7043), rgb(0x42a5f5), rgb(0x5d6d7e), rgb(0xfff176)},
    {rgb(0x8d5a2b), rgb(0xf4d03f), rgb(0xc0392b), rgb(0x3b5b92), rgb(0x6d4c41)},
    {rgb(0x9e9a92), rgb(0x1565c0), rgb(0x6a1b9a), rgb(0x4e342e), rgb(0xf2b632)},
    {rgb(0xc62828), rgb(0xf2b632), rgb(0xd32f2f), rgb(0x212121), rgb(0xe3c16f)},
    {rgb(0xb3e5fc), rgb(0x1e88e5), rgb(0xff7043), rgb(0x37474f), rgb(0x1565c0)},
    {rgb(0x424242), rgb(0xff4fd8), rgb(0x7b1fa2), rgb(0x212121), rgb(0xffffff)},
    {rgb(0x3d1448), rgb(0xff5a1f), rgb(0x212121), rgb(0x212121), rgb(0x6a1b9a)},
}};

// There is no range check: the value must be one of the seven enumerators. The reference stays
// valid for the whole run, since it points into a constant table.
const ThemeColours& colours(Theme t) {
    return kThemes[static_cast<std::size_t>(t)];
}

// A cell is begun while its left and upper edges lie inside the area and is then drawn whole, so
// the covered area is rounded up to full cells. An area of 100 x 10 with cell 5 gives exactly 20
// columns and 2 rows. The upper left cell is white, and the colours alternate with i + j.
void checkers(cairo_t* cr, double x, double y, double w, double h, double cell) {
    for (int j = 0; j * cell < h; ++j) {
        for (int i = 0; i * cell < w; ++i) {
            cairo_rectangle(cr, x + i * cell, y + j * cell, cell, cell);
            fill_only(cr, (i + j) % 2 ? kInk : kWhite);
        }
    }
}

// 120 x 300: two posts, a chequered banner reading FINISH, and the chequered line on the ground.
void draw_finish(cairo_t* cr, Theme t) {
    const ThemeColours& c = colours(t);
    // The posts are centred on 12 and 108. The ornaments that sit on the posts repeat these two
    // values, so they must move together.
    for (double x : {12.0, 108.0}) {
        rounded_rect(cr, x - 6, 40, 12, 256, 4);
        fill_ink(cr, c.post, 2.2);
    }
    // Drawn after the posts, so the ground line covers their lower part, which reaches down to
    // 296.
    cairo_rectangle(cr, 8, 286, 104, 10);
    fill_ink(cr, kWhite, 2);
    checkers(cr, 9, 287, 102, 8, 4);
    // The banner covers y = 20 to 78 and so hides the upper ends of the posts, which begin at 40.
    rounded_rect(cr, 4, 20, 112, 58, 6);
    fill_ink(cr, c.banner, 2.5);
    // The two chequered bands fill y = 26 to 36 and 62 to 72. The text is set at 49, halfway
    // through the free space between them.
    checkers(cr, 10, 26, 100, 10, 5);
    checkers(cr, 10, 62, 100, 10, 5);
    label(cr, "FINISH", 60, 49, 21, kWhite, 3);
    // What is added here rises above the banner's upper edge at y = 20. There is no default, so a
    // new theme without a case gets the plain gate.
    switch (t) {
        case Theme::sunny:
            for (double x : {12.0, 108.0}) {
                circle(cr, x, 10, 9);
                fill_ink(cr, x < 60 ? rgb(0xff80ab) : rgb(0x80d8ff), 2);
            }
            break;
        case Theme::west:
            for (double x : {12.0, 108.0}) {
                star(cr, x, 12, 10, 4.5, 5, 0);
                fill_ink(cr, rgb(0xf4d03f), 2);
            }
            break;
        case Theme::castle:
            for (double x : {12.0, 108.0}) {
                polygon(cr, {{x - 10, 20}, {x, 0}, {x + 10, 20}});
                fill_ink(cr, rgb(0xc62828), 2);
            }
            break;
        case Theme::china:
            // The roof is as wide as the picture, and its lower edge at 22 overlaps the top of the
            // banner by 2, which leaves no gap.
            polygon(cr, {{0, 22}, {60, 4}, {120, 22}});
            fill_ink(cr, rgb(0x2e7d32), 2);
            break;
        case Theme::arctic:
            for (double x : {12.0, 108.0}) {
                polygon(cr, {{x - 8, 20}, {x, 2}, {x + 8, 20}});
                fill_ink(cr, kWhite, 2);
            }
            break;
        case Theme::city:
            rounded_rect(cr, 2, 2, 116, 16, 8);
            fill_flat(cr, rgb(0x1f1a33), 2);
            // Nine bulbs, at x = 12, 24 and so on to 108, inside the dark bar that ends at 118.
            for (double x = 12; x < 112; x += 12) {
                circle(cr, x, 10, 3);
                fill_only(cr, rgb(0xffeb3b));
            }
            break;
        case Theme::hell:
            for (double x : {12.0, 108.0}) {
                circle(cr, x, 14, 10);
                fill_ink(cr, rgb(0xf1ead6), 2);
                circle(cr, x - 3, 13, 2.5);
                circle(cr, x + 3, 13, 2.5);
                fill_only(cr, kInk);
            }
            break;
    }
}

// 60 x 260, centred on (0, 170): the starter stands on a raised stand that reaches the track,
// with his shoulder at (20, 110) where his swinging arm is hung.
void draw_starter(cairo_t* cr, Theme t) {
    const ThemeColours& c = colours(t);
    // The stand is drawn before the figure. Its legs begin at y = 178, inside the platform that
    // spans 172 to 181 and is painted over them.
    stroke_ink_line(cr, {12, 258}, {20, 178}, rgb(0x8d6e63), 5);
    stroke_ink_line(cr, {48, 258}, {40, 178}, rgb(0x8d6e63), 5);
    stroke_ink_line(cr, {15, 230}, {45, 230}, rgb(0x8d6e63), 4);
    stroke_ink_line(cr, {17, 204}, {43, 204}, rgb(0x8d6e63), 4);
    rounded_rect(cr, 8, 172, 44, 9, 3);
    fill_ink(cr, rgb(0xa1887f), 2);
    // The legs start at y = 138 and the body, drawn later, reaches down to 142, so the hips have
    // no visible joint. The shoes follow the legs for the same reason and cover their ends at 168.
    stroke_ink_line(cr, {24, 138}, {22, 168}, c.trousers, 8);
    stroke_ink_line(cr, {34, 138}, {36, 168}, c.trousers, 8);
    ellipse(cr, 18, 170, 8, 4);
    ellipse(cr, 40, 170, 8, 4);
    fill_ink(cr, rgb(0x3e2723), 1.8);
    rounded_rect(cr, 14, 100, 30, 42, 10);
    fill_ink(cr, c.cloth, 2.2);
    circle(cr, 28, 84, 15);
    fill_ink(cr, kSkin, 2.2);
    // The nose reaches to x = 9, past the head's left edge at 13, and the eye is left of the
    // middle too: the starter faces left.
    ellipse(cr, 15, 88, 6, 5);
    fill_ink(cr, mix(kSkin, rgb(0xe57373), 0.35), 1.6);
    circle(cr, 22, 80, 2.2);
    fill_only(cr, kInk);
    stroke_line(cr, {18, 94}, {26, 95}, kInk, 1.5);
    // The head spans x = 13 to 43 and its top is at y = 69, so the hats start a little below that
    // to sit on it. This comes last because the hat has to cover the head.
    switch (t) {
        case Theme::west:
            ellipse(cr, 28, 72, 22, 4);
            fill_ink(cr, c.hat, 2);
            rounded_rect(cr, 19, 58, 18, 14, 5);
            fill_ink(cr, c.hat, 2);
            break;
        case Theme::castle:
            polygon(cr, {{14, 74}, {18, 60}, {24, 68}, {30, 56}, {36, 68}, {42, 60}, {42, 74}});
            fill_ink(cr, c.hat, 2);
            break;
        case Theme::china:
            polygon(cr, {{6, 76}, {28, 60}, {50, 76}});
            fill_ink(cr, c.hat, 2);
            break;
        case Theme::arctic:
            // The path is left open: cairo fills it as if it were closed, but a stroke does not
            // draw the missing side. The cap's ends at 13 and 43 match the width of the head.
            cairo_move_to(cr, 13, 78);
            cairo_curve_to(cr, 13, 60, 43, 60, 43, 78);
            fill_ink(cr, c.hat, 2);
            break;
        case Theme::city:
            ellipse(cr, 28, 72, 19, 4);
            fill_ink(cr, rgb(0x212121), 2);
            rounded_rect(cr, 19, 60, 18, 12, 4);
            fill_ink(cr, rgb(0x212121), 2);
            break;
        case Theme::hell:
            // The horns mirror each other about the head's centre, x = 28. Both polygons are
            // collected first and painted by the one fill.
            polygon(cr, {{16, 74}, {12, 60}, {22, 70}});
            polygon(cr, {{40, 74}, {44, 60}, {34, 70}});
            fill_ink(cr, rgb(0xd50000), 1.8);
            break;
        case Theme::sunny:
            cairo_move_to(cr, 13, 76);
            cairo_curve_to(cr, 13, 62, 43, 62, 43, 76);
            fill_ink(cr, c.hat, 2);
            polygon(cr, {{14, 74}, {2, 78}, {14, 78}});
            fill_ink(cr, c.hat, 1.5);
            break;
    }
}

// 80 x 100, pivot (33.6, 41) at the shoulder: the raised arm with a flag (or a pistol in the
// Wild West), which the race swings from 190 degrees (hanging) to 360 (raised).
void draw_starter_arm(cairo_t* cr, Theme t) {
    const ThemeColours& c = colours(t);
    const Pt shoulder{33.6, 41};
    // The arm is drawn pointing straight up from the shoulder, so the picture itself shows the
    // raised position and other angles come from turning it about the pivot.
    stroke_ink_line(cr, shoulder, {33.6, 14}, c.cloth, 9);
    circle(cr, 33.6, 12, 5.5);
    fill_ink(cr, kSkin, 1.8);
    // The pistol replaces the stick and flag, and the early return also skips the shoulder disc at
    // the end.
    if (t == Theme::west) {
        rounded_rect(cr, 30, 0, 24, 7, 2);
        fill_ink(cr, rgb(0x616161), 1.8);
        rounded_rect(cr, 28, 4, 8, 12, 2);
        fill_ink(cr, rgb(0x5d4037), 1.6);
        circle(cr, 60, 3, 3);
        fill_only(cr, rgb(0xffc107));
        return;
    }
    stroke_ink_line(cr, {33.6, 16}, {33.6, 1}, rgb(0x8d6e63), 3);
    rounded_rect(cr, 35, 1, 40, 26, 2);
    fill_ink(cr, kWhite, 2);
    checkers(cr, 36, 2, 38, 24, 6.3);
    // The flag's outline is laid again and filled at half opacity, which tints the white and the
    // dark squares alike.
    if (t == Theme::hell) {
        rounded_rect(cr, 35, 1, 40, 26, 2);
        fill_only(cr, rgb(0x6a1b9a), 0.5);
    }
    // The disc is centred on the pivot, so it covers the joint at whatever angle the arm is
    // turned.
    circle(cr, shoulder.x, shoulder.y, 6);
    fill_ink(cr, c.cloth, 1.8);
}

void draw_shadow(cairo_t* cr) {
    cairo_pattern_t* p = cairo_pattern_create_radial(55, 10, 2, 55, 10, 55);
    // The opacity falls from 0.85 in the middle to 0.5 at 70 % of the radius and to 0 at the rim,
    // so the shadow has no hard edge.
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 0.7, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
    Saved keep(cr);
    // The two moves keep y = 10 in place while the height is scaled. The radius of 55 becomes 9.9,
    // so the shadow spans about 0.1 to 19.9 of the 20 high picture.
    cairo_translate(cr, 0, 10);
    cairo_scale(cr, 1, 0.18);
    cairo_translate(cr, 0, -10);
    // Must come after the scaling: cairo ties a pattern to the coordinates in force when it is set
    // as the source. Set earlier, the gradient would stay round inside the flattened ellipse.
    cairo_set_source(cr, p);
    circle(cr, 55, 10, 55);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// `number` is the one put in the file name; it is independent of the theme's position in the enum.
struct Numbered {
    int number;
    Theme theme;
};

// Files are numbered as the level table names them, not in area order.
constexpr std::array<Numbered, 7> kFinishes{{{1, Theme::sunny},
                                             {2, Theme::west},
                                             {3, Theme::castle},
                                             {7, Theme::china},
                                             {6, Theme::arctic},
                                             {4, Theme::city},
                                             {5, Theme::hell}}};
// The numbers differ from those in kFinishes: the castle has finish3.png but startl4.png, China
// finish7.png but startl3.png. One table cannot stand in for the other.
constexpr std::array<Numbered, 7> kStarters{{{1, Theme::sunny},
                                             {2, Theme::west},
                                             {4, Theme::castle},
                                             {3, Theme::china},
                                             {5, Theme::arctic},
                                             {6, Theme::city},
                                             {7, Theme::hell}}};

}  // namespace

void make_race_props(const AssetDir& out) {
    for (const Numbered& f : kFinishes) {
        save_frame(out, "finish" + std::to_string(f.number) + ".png", 120, 300, 0,
                   [&](cairo_t* cr, int) { draw_finish(cr, f.theme); });
    }
    // The body and the arm share a number but are separate pictures, because the arm is turned on
    // its own during the start.
    for (const Numbered& s : kStarters) {
        save_frame(out, "startl" + std::to_string(s.number) + ".png", 60, 260, 0,
                   [&](cairo_t* cr, int) { draw_starter(cr, s.theme); });
        save_frame(out, "starta" + std::to_string(s.number) + ".png", 80, 100, 0,
                   [&](cairo_t* cr, int) { draw_starter_arm(cr, s.theme); });
    }
    save_frame(out, "schaduw.png", 110, 20, 0, [](cairo_t* cr, int) { draw_shadow(cr); });
}

}  // namespace assetgen
