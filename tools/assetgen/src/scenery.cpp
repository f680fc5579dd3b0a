// Near and far scenery bands, 1000 x 320, track surface at y = 300. Every band's left and right
// edge columns are equal (profiles are sums of cosines of the band width, full-width fills are
// flat, props keep off the edges), so copies join cleanly whether or not they are mirrored. Sky stays transparent.
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string_view>

#include "families.hpp"

namespace assetgen {
namespace {

// Paints thirteen landscape strips with Cairo and saves each as its own picture. A table pairs
// every file name with a draw function, and make_scenery walks that table, handing each function a
// canvas of kW by kH. The draw functions paint from back to front, so the order of calls inside
// them is the depth order and moving a call changes what hides what. Near bands stand their props
// on kGround and end with ground(), which covers the feet; far bands have no such strip.
// Positions, colours and window patterns are fixed or computed without random numbers, so each run
// draws the same scene.
constexpr int kW = 1000, kH = 320;
constexpr double kGround = 300;
constexpr double kPi = std::numbers::pi;

// One cosine term of a skyline. Since y grows downward, a positive amplitude with phase 0 puts a
// valley at both edges, and phase 1 puts a crest there.
struct Wave {
    double amplitude;
    int cycles;           // whole cycles over the band keep both edges level
    double phase_cycles;  // multiples of half a cycle keep the edge slope flat
};

// Adds the waves to a base height. For base 240 with {8, 2, 0} and {5, 5, 1}, x = 0 gives 240 + 8
// - 5 = 243, and x = 1000 gives 243 again because both cosines have made whole turns. A fractional
// cycle count would break that match.
double profile(double base, std::initializer_list<Wave> waves, double x) {
    double y = base;
    for (const Wave& w : waves) y += w.amplitude * std::cos(2 * kPi * w.cycles * x / kW + kPi * w.phase_cycles);
    return y;
}

// A filled silhouette from the profile down to the bottom of the band.
void ridge(cairo_t* cr, double base, std::initializer_list<Wave> waves, Rgb c, double line = 2.5) {
    cairo_move_to(cr, 0, kH);
    // The step of 4 divides kW exactly, so the last point lands on x = 1000 itself. A step that
    // does not divide it would stop short and leave a slanted edge.
    for (int x = 0; x <= kW; x += 4) cairo_line_to(cr, x, profile(base, waves, x));
    cairo_line_to(cr, kW, kH);
    cairo_close_path(cr);
    set_colour(cr, c);
    cairo_fill_preserve(cr);
    set_colour(cr, kInk);
    cairo_set_line_width(cr, line);
    // The closed outline is dropped and only the skyline is traced again. Stroking the closed
    // shape would also ink the two sides and the bottom, and the sides would show as vertical
    // lines wherever two copies meet.
    cairo_new_path(cr);
    for (int x = 0; x <= kW; x += 4) cairo_line_to(cr, x, profile(base, waves, x));
    cairo_stroke(cr);
}

// The strip under the track line: a flat band with a lighter top edge.
void ground(cairo_t* cr, Rgb c, Rgb edge) {
    // The strip starts 4 px above kGround, so it overlaps props whose feet end at y = 300. That is
    // why the near bands call this last.
    cairo_rectangle(cr, 0, kGround - 4, kW, kH - kGround + 4);
    fill_only(cr, c);
    cairo_rectangle(cr, 0, kGround - 4, kW, 5);
    fill_only(cr, edge);
    stroke_line(cr, {0, kGround - 4}, {kW, kGround - 4}, kInk, 2.5);
    // The marks run from x = 60 to 870 in steps of 90, and the last one ends at 896, well inside
    // the band. A mark cut by an edge would break the join.
    for (double x = 60; x < kW - 40; x += 90) {
        cairo_rectangle(cr, x, kGround + 7, 26, 3);
        fill_only(cr, darker(c, 0.15));
    }
}

// All sizes scale with h except the trunk width and the sideways offset of the lower leaves. The
// crown tops out at 0.78h + 0.27h = 1.05h, so h = 170 reaches 178.5 px above the ground.
void tree(cairo_t* cr, double x, double h, Rgb leaves) {
    cairo_rectangle(cr, x - 6, kGround - h * 0.45, 12, h * 0.45);
    fill_ink(cr, rgb(0x7a5230), 2.5);
    // The three overlapping circles go into one path and are painted by one call, after the trunk,
    // so that the crown hides the trunk's top.
    circle(cr, x - 18, kGround - h * 0.55, h * 0.22);
    circle(cr, x + 18, kGround - h * 0.58, h * 0.22);
    circle(cr, x, kGround - h * 0.78, h * 0.27);
    fill_union(cr, leaves, 2.5);
}

void pine(cairo_t* cr, double x, double h, Rgb c, bool snow) {
    cairo_rectangle(cr, x - 5, kGround - 20, 10, 20);
    fill_ink(cr, rgb(0x6d4c41), 2);
    for (int i = 0; i < 3; ++i) {
        // Here w is half the tier's width. Each tier is 0.42h tall but starts only 0.22h below the
        // previous one, so they overlap, with the lower tier in front. The last ends 0.14h above
        // the ground; the trunk is a fixed 20 px, so a much larger h would open a gap between
        // them.
        const double top = kGround - h + i * h * 0.22, w = h * (0.22 + i * 0.08);
        polygon(cr, {{x, top}, {x + w, top + h * 0.42}, {x - w, top + h * 0.42}});
        fill_ink(cr, c, 2.2);
        if (snow) {
            // The cap takes the top third of the tier. The tier is w / 3 wide to each side at that
            // depth and the cap 0.35w, so it reaches slightly past the slope.
            polygon(cr, {{x, top}, {x + w * 0.35, top + h * 0.14}, {x - w * 0.35, top + h * 0.14}});
            fill_only(cr, kWhite);
        }
    }
}

// Places windows with gaps of 8 px across and 10 px down; x and y are the top left corner of the
// first one. Callers must leave room, because nothing is cut off at the wall.
void windows_grid(cairo_t* cr, double x, double y, int cols, int rows, double w, double h, Rgb lit, Rgb dark,
                  int seed) {
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            rounded_rect(cr, x + c * (w + 8), y + r * (h + 10), w, h, 2);
            // The remainder picks 3 of every 5 neighbouring columns as lit, and seed shifts the
            // pattern. With seed 1 the first row gives 1, 4, 2, 0, 3, 1, so windows 1 and 4 are
            // dark. Keep seed at zero or above: negative remainders would all count as lit.
            fill_flat(cr, (r * 7 + c * 3 + seed) % 5 < 3 ? lit : dark, 1.8);
        }
    }
}

// h is the wall height alone. The roof adds 45 px above it and sticks out 10 px on each side, so
// neighbours need that extra room.
void building(cairo_t* cr, double x, double w, double h, Rgb wall, Rgb roof) {
    cairo_rectangle(cr, x, kGround - h, w, h);
    fill_ink(cr, wall, 2.5);
    polygon(cr, {{x - 10, kGround - h}, {x + w / 2, kGround - h - 45}, {x + w + 10, kGround - h}});
    fill_ink(cr, roof, 2.5);
}

// -- near bands ---------------------------------------------------------------------------------
// The race mirrors copies of a near band at random: its signs carry symmetric pictures, never
// writing, so that no copy reads backwards.

// Half a sun on a line, with rays.
void rising_sun(cairo_t* cr, double cx, double base, Rgb c) {
    // Starting a new sub-path keeps Cairo from drawing a line from an earlier point to the arc.
    // From pi to 0 the arc runs clockwise on screen, over the top, which gives the upper half.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, base, 9, kPi, 0);
    cairo_close_path(cr);
    fill_only(cr, c);
    for (int i = 0; i <= 6; ++i) {
        // Seven rays, 30 degrees apart, run from the left horizon over the top to the right one.
        // They start at radius 12, leaving 3 px around the disc of radius 9.
        const double a = kPi + i * kPi / 6;
        stroke_line(cr, {cx + 12 * std::cos(a), base + 12 * std::sin(a)},
                    {cx + 18 * std::cos(a), base + 18 * std::sin(a)}, c, 2);
    }
    stroke_line(cr, {cx - 60, base}, {cx + 60, base}, c, 2);
}

void horseshoe(cairo_t* cr, double cx, double cy, Rgb c) {
    cairo_new_sub_path(cr);
    // The arc covers 1.4 pi, or 252 degrees, and leaves a gap of 108 degrees centred on the
    // bottom. Change both angles together, or the picture stops being symmetric.
    cairo_arc(cr, cx, cy - 2, 10, kPi * 0.8, kPi * 2.2);
    stroke_inked(cr, c, 5);
}

void neon_heart(cairo_t* cr, double cx, double cy, Rgb c) {
    // The outline starts and ends at the lower tip, and its two curves meet in the notch at cy -
    // 7. Their control points mirror each other about cx, which keeps the sign symmetric. It is
    // stroked without a fill, so the board shows through.
    cairo_move_to(cr, cx, cy + 13);
    cairo_curve_to(cr, cx - 26, cy - 2, cx - 12, cy - 20, cx, cy - 7);
    cairo_curve_to(cr, cx + 12, cy - 20, cx + 26, cy - 2, cx, cy + 13);
    set_colour(cr, c);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void near_sunny(cairo_t* cr) {
    ridge(cr, 240, {{8, 2, 0}, {5, 5, 1}}, rgb(0x7cc456));
    building(cr, 330, 330, 150, rgb(0xfbe3c0), rgb(0xd9573b));
    // The two rows cover y 170 to 200 and 210 to 240, just above the door that starts at 242. A
    // taller window or a third row would run into it.
    windows_grid(cr, 350, 170, 6, 2, 34, 30, rgb(0xbfe9ff), rgb(0x8fc7e8), 1);
    rounded_rect(cr, 470, 242, 52, 58, 4);
    fill_ink(cr, rgb(0x8d5a2b), 2.5);
    // The board is painted after the building because it covers the line at y = 150 where wall and
    // roof meet. It is centred on x = 500, as is the sun on it.
    rounded_rect(cr, 420, 126, 160, 26, 6);
    fill_ink(cr, kWhite, 2);
    rising_sun(cr, 500, 146, rgb(0xd9573b));
    tree(cr, 170, 170, rgb(0x4caf50));
    tree(cr, 800, 150, rgb(0x66bb6a));
    for (double x : {90.0, 250.0, 720.0, 900.0}) {
        for (int i = 0; i < 5; ++i) {
            // Odd flowers sit 5 px higher and take the other colour, so each clump of five
            // alternates in both.
            circle(cr, x + i * 9, kGround - 10 - (i % 2) * 5, 5);
            fill_ink(cr, i % 2 ? rgb(0xff80ab) : rgb(0xfff176), 1.5);
        }
    }
    rounded_rect(cr, 660, 262, 60, 8, 3);
    fill_ink(cr, rgb(0x8d6e63), 2);
    stroke_ink_line(cr, {666, 270}, {666, 296}, rgb(0x5d4037), 3);
    stroke_ink_line(cr, {714, 270}, {714, 296}, rgb(0x5d4037), 3);
    ground(cr, rgb(0x9e9e9e), rgb(0xbdbdbd));
}

void near_west(cairo_t* cr) {
    ridge(cr, 262, {{6, 3, 0}, {4, 7, 1}}, rgb(0xe8b56b));
    cairo_rectangle(cr, 360, 150, 260, 150);
    fill_ink(cr, rgb(0xb07840), 2.5);
    polygon(cr, {{350, 150}, {630, 150}, {630, 118}, {350, 118}});
    fill_ink(cr, rgb(0x8d5a2b), 2.5);
    horseshoe(cr, 490, 134, rgb(0xffe0a0));
    // The stars sit 70 px to either side of the horseshoe at 490, the middle of the board, so the
    // whole sign reads the same when mirrored.
    for (double x : {420.0, 560.0}) {
        star(cr, x, 134, 10, 4.5, 5, 0);
        fill_ink(cr, rgb(0xffe0a0), 1.8);
    }
    // The plank lines run the full height of the wall, so they must come before the door and
    // windows, which then cover them.
    for (double x = 370; x < 610; x += 12) stroke_line(cr, {x, 152}, {x, 298}, darker(rgb(0xb07840), 0.2), 1.2);
    polygon(cr, {{462, 230}, {518, 230}, {518, 296}, {462, 296}});
    fill_ink(cr, rgb(0x5d3a1a), 2.5);
    // Seed 0 gives remainders 0 and 3, one lit and one dark window; seed 2 on the other side gives
    // 2 and 0, both lit.
    windows_grid(cr, 382, 176, 2, 1, 40, 34, rgb(0xffe082), rgb(0x6d4c41), 0);
    windows_grid(cr, 538, 176, 2, 1, 30, 34, rgb(0xffe082), rgb(0x6d4c41), 2);
    for (double x : {140.0, 780.0, 900.0}) {
        // Comparing doubles with == works here because x holds the very literal from the list,
        // with no arithmetic in between.
        const double h = x == 780.0 ? 120 : 90;
        rounded_rect(cr, x - 12, kGround - h, 24, h, 12);
        fill_ink(cr, rgb(0x4f9a3c), 2.5);
        rounded_rect(cr, x - 38, kGround - h * 0.7, 14, h * 0.35, 7);
        rounded_rect(cr, x + 24, kGround - h * 0.85, 14, h * 0.4, 7);
        fill_ink(cr, rgb(0x4f9a3c), 2.5);
    }
    for (double x = 200; x < 330; x += 32) stroke_ink_line(cr, {x, kGround - 40}, {x, kGround}, rgb(0x8d6e63), 5);
    stroke_ink_line(cr, {195, kGround - 32}, {300, kGround - 32}, rgb(0xa1887f), 4);
    ground(cr, rgb(0xc98b4b), rgb(0xdca86a));
}

void near_castle(cairo_t* cr) {
    const Rgb stone = rgb(0x9e9a92);
    // The wall starts 10 px left of the picture and ends 10 px right of it, and also runs past the
    // bottom. Its inked sides thus fall outside the image, and the edge columns show plain stone.
    cairo_rectangle(cr, -10, 150, kW + 20, 180);
    fill_flat(cr, stone, 2.5);
    for (double x = 40; x < 960; x += 46) {
        // The blocks reach 2 px into the wall so that no gap shows under them. The last starts at
        // 914 and ends at 940, clear of the edge.
        cairo_rectangle(cr, x, 128, 26, 24);
        fill_ink(cr, stone, 2.5);
    }
    for (double y = 172; y < 300; y += 22) {
        for (double x = 40 + (static_cast<int>(y) % 44 ? 0 : 20); x < 950; x += 40) {
            stroke_line(cr, {x, y}, {x + 36, y}, darker(stone, 0.2), 1.4);
        }
    }
    for (double x : {260.0, 720.0}) {
        cairo_move_to(cr, x - 40, kGround);
        cairo_line_to(cr, x - 40, 230);
        // The arc starts where the left side ended and finishes above the right side, so the gate
        // is one continuous outline. The bars come afterwards, as the fill would hide them.
        cairo_arc(cr, x, 230, 40, kPi, 0);
        cairo_line_to(cr, x + 40, kGround);
        fill_ink(cr, rgb(0x5d4037), 2.5);
        for (double bx = x - 30; bx <= x + 30; bx += 15) stroke_line(cr, {bx, 200}, {bx, kGround}, rgb(0x3e2723), 2);
    }
    for (double x : {120.0, 490.0, 880.0}) {
        // The middle lower point is 14 px higher than its neighbours, which cuts the swallowtail.
        // The shape is symmetric about x, like the star on it.
        polygon(cr, {{x - 22, 160}, {x + 22, 160}, {x + 22, 240}, {x, 226}, {x - 22, 240}});
        fill_ink(cr, x == 490.0 ? rgb(0x1565c0) : rgb(0xc62828), 2.2);
        star(cr, x, 192, 10, 4, 5, 0);
        fill_only(cr, rgb(0xffd54f));
    }
    for (double x : {390.0, 600.0}) {
        // The handle is painted first, and the flame's lower end then covers its top.
        rounded_rect(cr, x - 5, 190, 10, 24, 3);
        fill_ink(cr, rgb(0x6d4c41), 2);
        ellipse(cr, x, 182, 8, 12);
        fill_ink(cr, rgb(0xff9800), 2);
        ellipse(cr, x, 186, 4, 6);
        fill_only(cr, rgb(0xffeb3b));
    }
    ground(cr, rgb(0x7d6b55), rgb(0x998568));
}

void near_china(cairo_t* cr) {
    const Rgb wall = rgb(0xc8a27a);
    // As in near_castle, the wall overshoots the picture on three sides to keep its outline out of
    // the edge columns.
    cairo_rectangle(cr, -10, 206, kW + 20, 120);
    fill_flat(cr, wall, 2.5);
    for (double x = 10; x < kW - 10; x += 40) {
        cairo_rectangle(cr, x, 190, 22, 18);
        fill_ink(cr, wall, 2);
    }
    cairo_rectangle(cr, 390, 120, 220, 86);
    fill_ink(cr, rgb(0xc62828), 2.5);
    // The lower roof overlaps the top of the red wall by 4 px, and the upper roof stands exactly
    // on the lower one's top edge at y = 96, with the same corners at neither end: it is 20 px
    // narrower on each side.
    polygon(cr, {{360, 124}, {640, 124}, {610, 96}, {390, 96}});
    fill_ink(cr, rgb(0x2e7d32), 2.5);
    polygon(cr, {{410, 96}, {590, 96}, {560, 70}, {440, 70}});
    fill_ink(cr, rgb(0x2e7d32), 2.5);
    for (double x = 410; x < 600; x += 45) {
        cairo_rectangle(cr, x, 130, 12, 76);
        fill_ink(cr, rgb(0xf2b632), 1.8);
    }
    for (double x : {170.0, 300.0, 700.0, 830.0}) {
        // The string ends at 166, inside the lantern, whose body is painted over it. Its upper end
        // meets the long cord at y = 150 drawn below, so the two heights must change together.
        stroke_line(cr, {x, 150}, {x, 166}, kInk, 1.5);
        ellipse(cr, x, 180, 14, 16);
        fill_ink(cr, rgb(0xe53935), 2);
        cairo_rectangle(cr, x - 8, 194, 16, 4);
        fill_flat(cr, rgb(0xf2b632), 1.2);
    }
    stroke_line(cr, {140, 150}, {340, 150}, kInk, 1.5);
    stroke_line(cr, {670, 150}, {860, 150}, kInk, 1.5);
    for (double x : {70.0, 930.0}) {
        for (int i = 0; i < 3; ++i)
            stroke_ink_line(cr, {x + i * 10.0, kGround}, {x + i * 12.0 - 8, 120.0 + i * 20}, rgb(0x7cb342), 4);
    }
    ground(cr, rgb(0x8d6e63), rgb(0xa1887f));
}

void near_arctic(cairo_t* cr) {
    ridge(cr, 250, {{10, 2, 1}, {6, 6, 0}}, rgb(0xf4fbff));
    cairo_move_to(cr, 370, kGround);
    cairo_arc(cr, 450, kGround, 80, kPi, 0);
    cairo_close_path(cr);
    fill_ink(cr, rgb(0xe3f2fd), 2.5);
    // Quarters are exact in binary, so the loop gives exactly three arcs, at radius 20, 40 and 60.
    // They come before the entrance, which has to cover them.
    for (double a = 0.25; a < 1; a += 0.25) {
        cairo_arc(cr, 450, kGround, 80 * a, kPi, 0);
        set_colour(cr, rgb(0x90caf9));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 500, kGround);
    // The entrance spans x 500 to 548 while the dome ends at 530, so it sticks out 18 px on the
    // right.
    cairo_arc(cr, 524, kGround, 24, kPi, 0);
    cairo_close_path(cr);
    fill_ink(cr, rgb(0x37474f), 2);
    for (double x : {150.0, 250.0, 690.0, 860.0}) pine(cr, x, x == 250.0 ? 120 : 150, rgb(0x2e7d5b), true);
    for (double x : {600.0, 780.0}) {
        polygon(cr, {{x, kGround}, {x + 20, kGround - 50}, {x + 50, kGround - 36}, {x + 60, kGround}});
        fill_ink(cr, rgb(0xb3e5fc), 2.5);
    }
    ground(cr, rgb(0xcfe8f7), rgb(0xffffff));
}

void near_city(cairo_t* cr) {
    const std::array<Rgb, 4> walls{rgb(0x4a3a6b), rgb(0x3b2f55), rgb(0x5a3d6e), rgb(0x2f2a48)};
    const std::array<double, 6> xs{40, 190, 330, 520, 660, 820};
    const std::array<double, 6> hs{170, 220, 150, 200, 240, 160};
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // The third block is wider, 170 px from x = 330 to 500, and still leaves 20 px before the
        // next one at 520. The xs entries have to allow for this width.
        const double w = i == 2 ? 170 : 130;
        cairo_rectangle(cr, xs[i], kGround - hs[i], w, hs[i]);
        fill_ink(cr, walls[i % walls.size()], 2.5);
        // Each window takes 28 px with its gap, so a wall of 130 gives (130 - 14) / 28 = 4 columns
        // after truncation and one of 170 gives 5. Dividing the height by 48 instead of the 34 px
        // row pitch leaves a blank area near the street. The index as seed gives neighbouring
        // blocks different patterns.
        windows_grid(cr, xs[i] + 14, kGround - hs[i] + 18, static_cast<int>((w - 14) / 28),
                     static_cast<int>(hs[i] / 48), 20, 24, rgb(0xffe082), rgb(0x1f1a33), static_cast<int>(i));
    }
    rounded_rect(cr, 350, 100, 130, 40, 8);
    fill_flat(cr, rgb(0x1f1a33), 3);
    neon_heart(cr, 415, 120, rgb(0xff4fd8));
    rounded_rect(cr, 676, 150, 100, 30, 6);
    fill_flat(cr, rgb(0x1f1a33), 3);
    // Counting from -2 to 2 puts the rings evenly around the board's middle at x = 726. Only the
    // centre ring differs in colour, so mirroring changes nothing.
    for (int i = -2; i <= 2; ++i) {
        circle(cr, 726 + i * 18, 165, 7);
        set_colour(cr, i == 0 ? rgb(0xfff176) : rgb(0x4dfcff));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    for (double x : {150.0, 480.0, 800.0}) {
        stroke_ink_line(cr, {x, kGround}, {x, 190}, rgb(0x37474f), 5);
        stroke_ink_line(cr, {x, 190}, {x - 18, 184}, rgb(0x37474f), 4);
        circle(cr, x - 20, 190, 7);
        fill_ink(cr, rgb(0xfff59d), 2);
    }
    ground(cr, rgb(0x3a3a44), rgb(0x6d6d7a));
}

void near_hell(cairo_t* cr) {
    ridge(cr, 256, {{12, 3, 0}, {6, 8, 1}}, rgb(0x3b0f3f));
    for (double x : {150.0, 500.0, 830.0}) {
        stroke_ink_line(cr, {x, kGround}, {x + 6, 150}, rgb(0x2a1a24), 9);
        stroke_ink_line(cr, {x + 4, 200}, {x - 36, 170}, rgb(0x2a1a24), 5);
        stroke_ink_line(cr, {x + 5, 180}, {x + 44, 150}, rgb(0x2a1a24), 5);
    }
    for (double x : {300.0, 380.0, 650.0, 720.0}) {
        // Straight sides of 34 px plus a half circle of radius 18 make a stone 52 px high. The
        // mark on it is painted afterwards, to stay visible.
        cairo_move_to(cr, x - 18, kGround);
        cairo_line_to(cr, x - 18, kGround - 34);
        cairo_arc(cr, x, kGround - 34, 18, kPi, 0);
        cairo_line_to(cr, x + 18, kGround);
        fill_ink(cr, rgb(0x6d6875), 2.5);
        stroke_line(cr, {x, kGround - 40}, {x, kGround - 16}, rgb(0x3a3340), 3);
        stroke_line(cr, {x - 7, kGround - 33}, {x + 7, kGround - 33}, rgb(0x3a3340), 3);
    }
    for (double x : {70.0, 440.0, 600.0, 760.0}) {
        for (int i = 0; i < 3; ++i) {
            // The middle flame is 52 px high and the outer two 34. The width is fixed, so only the
            // height varies.
            const double fx = x + i * 14.0, fh = 34.0 + (i % 2) * 18;
            cairo_move_to(cr, fx - 9, kGround);
            cairo_curve_to(cr, fx - 12, kGround - fh * 0.5, fx + 2, kGround - fh * 0.6, fx, kGround - fh);
            cairo_curve_to(cr, fx + 6, kGround - fh * 0.5, fx + 12, kGround - fh * 0.4, fx + 9, kGround);
            cairo_close_path(cr);
            fill_ink(cr, rgb(0xff6d00), 2);
            ellipse(cr, fx, kGround - 8, 4, fh * 0.22);
            fill_only(cr, rgb(0xffe14d));
        }
    }
    for (const Pt& b : {Pt{240, 70}, Pt{330, 110}, Pt{690, 60}, Pt{880, 120}}) {
        // The second wing repeats the first with the x offsets negated. Wings and body share one
        // path and get one fill, so a change to one wing must be mirrored in the other.
        polygon(cr, {{b.x, b.y}, {b.x - 14, b.y - 8}, {b.x - 24, b.y + 2}, {b.x - 8, b.y + 4}});
        polygon(cr, {{b.x, b.y}, {b.x + 14, b.y - 8}, {b.x + 24, b.y + 2}, {b.x + 8, b.y + 4}});
        circle(cr, b.x, b.y + 2, 5);
        fill_union(cr, rgb(0x1a0f24), 1.5);
    }
    for (double x : {250.0, 560.0, 930.0}) {
        circle(cr, x, kGround - 9, 9);
        fill_ink(cr, rgb(0xf1ead6), 2);
        circle(cr, x - 3, kGround - 10, 2.5);
        circle(cr, x + 3, kGround - 10, 2.5);
        fill_only(cr, kInk);
    }
    ground(cr, rgb(0x52213a), rgb(0xff5a1f));
}

// -- far bands ----------------------------------------------------------------------------------

void far_sunny(cairo_t* cr) {
    ridge(cr, 190, {{22, 2, 0}, {10, 5, 1}}, rgb(0xa5d86a));
    // The second ridge is lower and painted later, so it reads as the nearer hill.
    ridge(cr, 235, {{14, 3, 1}, {8, 7, 0}}, rgb(0x8bc34a));
    for (double x : {200.0, 600.0}) {
        for (double dx : {0.0, 30.0, 58.0}) {
            circle(cr, x + dx, 60 - (dx == 30.0 ? 14 : 0), 26);
        }
        // The three puffs are filled together. At 0.95 opacity, separate fills would make their
        // overlaps denser than the rest.
        fill_only(cr, kWhite, 0.95);
    }
}

void far_west(cairo_t* cr) {
    for (const double x : {120.0, 520.0, 780.0}) {
        polygon(cr, {{x, 260}, {x + 30, 150}, {x + 170, 150}, {x + 200, 260}});
        fill_ink(cr, rgb(0xc0623a), 2.5);
        cairo_rectangle(cr, x + 32, 168, 136, 8);
        fill_only(cr, rgb(0xa14d2c));
    }
    // Painted after the mesas so that the dunes stand in front of their feet.
    ridge(cr, 250, {{10, 2, 0}, {6, 9, 1}}, rgb(0xd9904f));
    circle(cr, 420, 70, 34);
    fill_ink(cr, rgb(0xfff3a0), 2.5);
}

void far_mountains(cairo_t* cr) {
    // Three waves of 3, 7 and 13 cycles give an irregular skyline. Their amplitudes add up to 66,
    // so it stays between y 104 and 236 whatever the phases.
    ridge(cr, 170, {{40, 3, 0}, {18, 7, 1}, {8, 13, 0}}, rgb(0x8f8a99));
    cairo_rectangle(cr, 620, 110, 34, 90);
    fill_ink(cr, rgb(0x6e6a78), 2.2);
    polygon(cr, {{612, 110}, {637, 72}, {662, 110}});
    fill_ink(cr, rgb(0x5a5563), 2.2);
    ridge(cr, 240, {{20, 2, 1}, {10, 5, 0}}, rgb(0x6e6a78));
}

void far_arctic(cairo_t* cr) {
    ridge(cr, 160, {{45, 2, 0}, {20, 6, 1}, {10, 11, 0}}, rgb(0xe1f5fe));
    for (const double x : {180.0, 640.0}) {
        polygon(cr, {{x, 280}, {x + 40, 200}, {x + 90, 216}, {x + 130, 280}});
        fill_ink(cr, rgb(0xb3e5fc), 2.5);
    }
    // This ridge stays between y 256 and 268, and the ice blocks end at 280, so it hides their
    // flat bases. Raising the blocks or lowering the ridge by more than 12 px would expose them.
    ridge(cr, 262, {{6, 4, 0}}, rgb(0xf7fcff));
}

void far_city(cairo_t* cr) {
    for (int i = 0; i < 14; ++i) {
        const double x = 40 + i * 66.0;
        // The remainder spreads the heights without random numbers: 90, 137, 184, then 90 + 31 =
        // 121, and never 200 or more. Each tower runs down to the bottom of the band, since no
        // ridge covers its base.
        const double h = 90 + std::fmod(i * 47.0, 110.0);
        cairo_rectangle(cr, x, kH - h - 20, 56, h + 20);
        fill_ink(cr, rgb(0x241b3d), 2);
        for (double y = kH - h; y < kH - 30; y += 18) {
            for (double wx = x + 8; wx < x + 50; wx += 14) {
                // The values are whole, so the cast loses nothing. Columns are 14 px apart and
                // rows 18, so one of the three columns in each tower is skipped, the same in every
                // row. The first tower starts at 48 + 230 = 278, 292 and 306; only 306 divides by
                // 3, so its third column stays dark.
                if (static_cast<int>(wx + y) % 3 != 0) {
                    cairo_rectangle(cr, wx, y, 6, 8);
                }
            }
        }
        // One fill paints all the windows collected for this tower. It has to stay inside the
        // outer loop, or the next tower's fill would take up the pending path.
        fill_only(cr, rgb(0xffd54f), 0.8);
    }
    circle(cr, 880, 60, 26);
    fill_ink(cr, rgb(0xfff8e1), 2.5);
}

void far_hell(cairo_t* cr) {
    ridge(cr, 170, {{50, 2, 0}, {20, 5, 1}, {10, 12, 0}}, rgb(0x2c0f3a));
    for (const double x : {300.0, 700.0}) {
        polygon(cr, {{x - 90, 290}, {x - 20, 130}, {x + 20, 130}, {x + 90, 290}});
        fill_ink(cr, rgb(0x3d1448), 2.5);
        // The glow shares the crater's two rim points and runs down to a tip 40 px below, so it
        // must move with the cone's top.
        polygon(cr, {{x - 20, 130}, {x, 170}, {x + 20, 130}});
        fill_only(cr, rgb(0xff5a1f));
        for (int i = 0; i < 4; ++i) {
            // Each puff is 8 px further right, 12 px higher and 2 px larger in radius than the
            // last. They share one translucent fill, as the clouds in far_sunny do.
            circle(cr, x - 10 + i * 8, 110 - i * 12, 6 + i * 2);
        }
        fill_only(cr, rgb(0x5e4a6b), 0.7);
    }
    // Its line stays between y 242 and 258, which hides the cones' bases at 290.
    ridge(cr, 250, {{8, 3, 1}}, rgb(0x200a2a));
}

struct Band {
    std::string_view file;
    void (*draw)(cairo_t*);
};

// The numbers in near and far names do not pair up by theme: arctic is 6 among the near files and
// 4 among the far ones. The array size is written out, so keep it equal to the rows; a missing row
// would leave a null draw pointer for make_scenery to call.
constexpr std::array<Band, 13> kBands{{
    {"achter.png", near_sunny},
    {"achter2.png", near_west},
    {"achter3.png", near_castle},
    {"achter4.png", near_china},
    {"achter6.png", near_arctic},
    {"achter1.png", near_city},
    {"achter5.png", near_hell},
    {"achterscroll.png", far_sunny},
    {"achterscroll2.png", far_west},
    {"achterscroll3.png", far_mountains},
    {"achterscroll4.png", far_arctic},
    {"achterscroll1.png", far_city},
    {"achterscroll5.png", far_hell},
}};

}  // namespace

void make_scenery(const AssetDir& out) {
    for (const Band& b : kBands) {
        // The lambda adapts a plain draw function to the callback save_frame takes. It ignores the
        // int because a band is a single picture.
        save_frame(out, b.file, kW, kH, 0, [&](cairo_t* cr, int) { b.draw(cr); });
    }
}

}  // namespace assetgen
