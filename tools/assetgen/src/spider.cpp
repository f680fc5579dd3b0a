// Death, the spider of the final race: a skull-faced body and legs that span their joints.
// Every leg image is centred on its body's centre, so its two joint points sit exactly where
// the race hangs that leg (the foot on the crank pin, the knee, the hip), and each leg turns
// about the knuckles drawn there.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "families.hpp"

namespace assetgen {
namespace {

constexpr Rgb kShell = rgb(0x2a1838);
constexpr Rgb kBone = rgb(0xf1ead6);

constexpr Rgb kLegShell = rgb(0x4b2d66);  // a shade lighter than the body, so legs show over it
constexpr Rgb kSheen = rgb(0x8a67a8);

// One limb from joint a to joint b, `wa` and `wb` thick at its ends: a shell with a sheen along
// its top, bristles on its back and a bone knuckle at each joint, so that the joints show where
// it turns.
void limb(cairo_t* cr, Pt a, Pt b, double wa, double wb) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    const Pt n{-dy / len, dx / len};
    const auto at = [&](double t, double side) {
        const double w = (wa + (wb - wa) * t) / 2 * side;
        return Pt{a.x + dx * t + n.x * w, a.y + dy * t + n.y * w};
    };
    polygon(cr, {at(0, 1), at(0.5, 1.15), at(1, 1), at(1, -1), at(0.5, -1.15), at(0, -1)});
    fill_ink(cr, kLegShell, 3);
    stroke_ink_line(cr, at(0.08, 0.45), at(0.92, 0.45), kSheen, std::min(wa, wb) * 0.22);
    for (double t = 0.2; t < 0.85; t += 0.16) {
        const Pt root = at(t, -1);
        const double w = (wa + (wb - wa) * t) / 2;
        cairo_move_to(cr, root.x, root.y);
        cairo_line_to(cr, root.x - n.x * 6 + dx / len * 4, root.y - n.y * 6 + dy / len * 4);
        set_colour(cr, kInk);
        cairo_set_line_width(cr, std::max(1.5, w * 0.25));
        cairo_stroke(cr);
    }
}

void knuckle(cairo_t* cr, Pt p, double r) {
    circle(cr, p.x, p.y, r);
    fill_ink(cr, kBone, 2);
}

// The foot: a hooked bone claw pointing the way the spider runs (to the left).
void claw(cairo_t* cr, Pt foot) {
    polygon(cr, {{foot.x + 3, foot.y - 4},
                 {foot.x - 6, foot.y + 6},
                 {foot.x - 2, foot.y - 2},
                 {foot.x - 16, foot.y + 4},
                 {foot.x + 4, foot.y + 5}});
    fill_ink(cr, kBone, 1.8);
}

struct Leg {
    std::string_view file;
    int w, h;
    Pt a, b;  // joint points in image pixels: foot and knee, or knee and hip
    bool lower;
    double hipAlso = 0;  // upper legs 1 and 2 share an image but hang from hips 20 apart
};

// Centres and joints from the race's spider table, shifted into each image.
constexpr std::array<Leg, 6> kLegs{{
    {"opoot1.png", 64, 110, {7, 103}, {52, 30}, true},
    {"opoot2.png", 30, 210, {15, 203}, {15, 100}, true},
    {"opoot3.png", 40, 210, {20, 203}, {30, 80}, true},
    {"bpoot1.png", 164, 44, {7, 22}, {120, 22}, false, 100},
    {"bpoot2.png", 90, 50, {85, 45}, {28, 15}, false},
    {"bpoot3.png", 136, 90, {48, 45}, {131, 85}, false},
}};

// A lower leg thins to its foot, an upper leg thickens to its hip.
void draw_leg(cairo_t* cr, const Leg& l) {
    if (l.lower) {
        limb(cr, l.a, l.b, 6, 12);
        claw(cr, l.a);
        knuckle(cr, l.b, 6.5);
        return;
    }
    limb(cr, l.a, l.b, 11, 16);
    knuckle(cr, l.a, 6.5);
    knuckle(cr, l.b, 7.5);
    if (l.hipAlso > 0) knuckle(cr, {l.hipAlso, l.b.y}, 7.5);
}

// 360 x 120, centred (240, 175): thorax and abdomen from world x 60 to 420, the skull in front.
void draw_body(cairo_t* cr) {
    ellipse(cr, 240, 58, 120, 46);
    fill_ink(cr, kShell, 3);
    for (double x = 170; x <= 310; x += 35) {
        cairo_move_to(cr, x, 20);
        cairo_curve_to(cr, x - 10, 50, x - 10, 70, x, 98);
        set_colour(cr, kBone);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    polygon(cr, {{250, 40}, {266, 58}, {250, 76}, {234, 58}});
    fill_ink(cr, rgb(0xd50000), 2);
    ellipse(cr, 110, 66, 48, 36);
    fill_ink(cr, rgb(0x3b2450), 3);
    cairo_move_to(cr, 48, 70);
    cairo_curve_to(cr, 44, 16, 110, 6, 140, 40);
    cairo_curve_to(cr, 120, 30, 70, 34, 48, 70);
    fill_ink(cr, rgb(0x1a0f24), 2);
    circle(cr, 56, 62, 30);
    fill_ink(cr, kBone, 3);
    polygon(cr, {{30, 76}, {70, 76}, {72, 100}, {34, 100}});
    fill_ink(cr, kBone, 3);
    for (const Pt& e : {Pt{40, 58}, Pt{66, 56}}) {
        ellipse(cr, e.x, e.y, 9, 10);
        fill_flat(cr, kInk, 0);
        circle(cr, e.x, e.y + 1, 3.5);
        fill_only(cr, rgb(0x76ff03));
    }
    polygon(cr, {{50, 68}, {56, 78}, {44, 78}});
    fill_flat(cr, kInk, 0);
    for (double x = 36; x < 70; x += 7) {
        cairo_rectangle(cr, x, 84, 6, 10);
        fill_flat(cr, kWhite, 1.4);
    }
    stroke_ink_line(cr, {120, 30}, {170, 4}, rgb(0x8d6e63), 4);
    cairo_move_to(cr, 170, 4);
    cairo_curve_to(cr, 150, -2, 120, 2, 104, 16);
    cairo_curve_to(cr, 124, 10, 150, 10, 170, 4);
    fill_ink(cr, rgb(0xcfd8dc), 2);
}

}  // namespace

void make_spider(const AssetDir& out) {
    save_frame(out, "lichaam1.png", 360, 120, 0, [](cairo_t* cr, int) { draw_body(cr); });
    for (const Leg& l : kLegs) {
        save_frame(out, l.file, l.w, l.h, 0, [&](cairo_t* cr, int) { draw_leg(cr, l); });
    }
}

}  // namespace assetgen
