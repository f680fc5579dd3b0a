/*
 * Draws a wheel in layers around the origin of a design wheel of radius 50, which draw_wheel
 * scales to the wanted size. It paints tyre and rim as rings, leaves the space inside them to
 * draw_motif, then covers the centre with the hub. The helpers place shapes by angle and repeat
 * them by rotation. All share the Cairo context and its current path, so a shape has to be filled
 * or stroked before an unrelated one begins.
 */
#include "wheels.hpp"

#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kInner = 36.0;  // motif radius in the 50-unit design wheel

double rad(double deg) {
    return deg * kPi / 180.0;
}

// Cairo's y axis points down, so angles grow clockwise: 90 degrees is straight below the hub, and
// polar(30, 45) is about (21.2, 21.2), to the lower right.
Pt polar(double r, double deg) {
    return {r * std::cos(rad(deg)), r * std::sin(rad(deg))};
}

// Spokes start at radius 6, inside the hub of radius 8 that draw_wheel paints later, so their
// inner ends are hidden. `turn` rotates the whole set, in degrees.
void radial_spokes(cairo_t* cr, int n, double width, Rgb c, double turn = 0) {
    for (int i = 0; i < n; ++i) {
        stroke_ink_line(cr, polar(6, turn + 360.0 * i / n), polar(kInner, turn + 360.0 * i / n), c, width);
    }
}

// One unit larger than the motif's space, so the disc overlaps the rim's inner edge and leaves no
// gap.
void solid_disc(cairo_t* cr, Rgb c, double lw) {
    circle(cr, 0, 0, kInner + 1);
    fill_ink(cr, c, lw);
}

// Along its spoke a petal reaches from dist - rx to dist + rx; the lotus's outer ring ends at 22 +
// 13 = 35, just inside kInner.
void petal_ring(cairo_t* cr, int n, double dist, double rx, double ry, Rgb c, double lw) {
    for (int i = 0; i < n; ++i) {
        // Undoes the rotation after each petal. Without it the angles would add up: with eight
        // petals, i = 2 would sit at 45 + 90 = 135 degrees instead of 90.
        Saved keep(cr);
        cairo_rotate(cr, rad(360.0 * i / n));
        ellipse(cr, dist, 0, rx, ry);
        fill_ink(cr, c, lw);
    }
}

// A blade bows out by about 0.8 * bend midway and ends 0.4 * bend off its axis, so a bend of 14
// gives 11.2 and 5.6. A positive bend curves it clockwise.
void curved_blades(cairo_t* cr, int n, double bend, Rgb c, double width) {
    for (int i = 0; i < n; ++i) {
        Saved keep(cr);
        cairo_rotate(cr, rad(360.0 * i / n));
        cairo_move_to(cr, 6, 0);
        cairo_curve_to(cr, 16, bend, 26, bend, kInner, bend * 0.4);
        stroke_inked(cr, c, width);
    }
}

void flame(cairo_t* cr, double len, double w, Rgb c, double lw) {
    cairo_move_to(cr, 4, -w);
    cairo_curve_to(cr, len * 0.5, -w * 1.6, len * 0.7, w * 0.2, len, w * 1.4);
    cairo_curve_to(cr, len * 0.55, w * 0.4, len * 0.4, w * 1.2, 4, w);
    cairo_close_path(cr);
    fill_ink(cr, c, lw);
}

void bone(cairo_t* cr, double from, double to, Rgb c, double lw) {
    const double w = 3.2;
    cairo_rectangle(cr, from, -w, to - from, 2 * w);
    circle(cr, from, -w, w * 1.2);
    circle(cr, from, w, w * 1.2);
    circle(cr, to, -w, w * 1.2);
    circle(cr, to, w, w * 1.2);
    // The shaft and the four knobs overlap in one path. The winding rule joins them, where
    // even-odd would leave holes in the overlaps.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    fill_flat(cr, c, lw);
}

void bolt_shape(cairo_t* cr, double s, Rgb c, double lw) {
    polygon(cr, {{-6 * s, -30 * s},
                 {8 * s, -30 * s},
                 {1 * s, -6 * s},
                 {12 * s, -6 * s},
                 {-8 * s, 30 * s},
                 {-2 * s, 2 * s},
                 {-12 * s, 2 * s}});
    fill_ink(cr, c, lw);
}

// Expects the origin at the hub and lengths in design units, lw included, as draw_wheel sets them
// up. The switch has no default, so a compiler can warn about a Motif that lacks a case; such a
// wheel would be drawn without a motif.
void draw_motif(cairo_t* cr, const WheelLook& look, double lw) {
    const Rgb d = look.detail;
    switch (look.motif) {
        case Motif::spokes:
            radial_spokes(cr, 12, 1.6, d);
            break;
        case Motif::gold_spokes:
            radial_spokes(cr, 16, 2.2, d);
            // Eight beads against sixteen spokes 22.5 degrees apart: every second spoke carries
            // one.
            petal_ring(cr, 8, 20, 3, 3, lighter(d), lw);
            break;
        case Motif::spiral:
            curved_blades(cr, 8, 14, d, 3);
            break;
        case Motif::lotus:
            petal_ring(cr, 8, 22, 13, 6, d, lw);
            petal_ring(cr, 8, 12, 7, 3.5, lighter(d), lw);
            break;
        case Motif::feathers:
            radial_spokes(cr, 6, 2, d);
            for (int i = 0; i < 6; ++i) {
                Saved keep(cr);
                // The extra 30 degrees put the feathers midway between the six spokes.
                cairo_rotate(cr, rad(60.0 * i + 30));
                ellipse(cr, 24, 0, 10, 4);
                fill_ink(cr, i % 2 ? rgb(0xffffff) : rgb(0xd9442b), lw);
            }
            break;
        case Motif::wood:
            solid_disc(cr, d, lw);
            for (int i = -2; i <= 2; ++i) stroke_line(cr, {i * 13.0 - 2, -34}, {i * 13.0 - 2, 34}, darker(d, 0.4), 1.5);
            circle(cr, 12, -14, 3.5);
            fill_flat(cr, darker(d, 0.3), 1);
            stroke_ink_line(cr, polar(kInner, 90), polar(kInner, 270), lighter(d, 0.15), 4);
            break;
        case Motif::buffalo:
            radial_spokes(cr, 5, 5, d);
            cairo_move_to(cr, -16, -4);
            cairo_curve_to(cr, -14, -18, 14, -18, 16, -4);
            set_colour(cr, rgb(0xe8dcc0));
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
            break;
        case Motif::shield:
            solid_disc(cr, d, lw);
            stroke_ink_line(cr, {-30, 0}, {30, 0}, rgb(0xf2e6c4), 6);
            stroke_ink_line(cr, {0, -30}, {0, 30}, rgb(0xf2e6c4), 6);
            for (int i = 0; i < 12; ++i) {
                // Starting at 15 degrees in steps of 30 keeps the rivets off the cross's arms at
                // 0, 90, 180 and 270.
                const Pt p = polar(31, 30.0 * i + 15);
                circle(cr, p.x, p.y, 2.4);
                fill_flat(cr, rgb(0xb0b0b0), 1);
            }
            break;
        case Motif::studs:
            radial_spokes(cr, 6, 4, d);
            for (int i = 0; i < 6; ++i) {
                const Pt p = polar(24, 60.0 * i);
                circle(cr, p.x, p.y, 4);
                fill_ink(cr, rgb(0xd32f2f), lw);
            }
            break;
        case Motif::triskele:
            curved_blades(cr, 3, 22, d, 7);
            break;
        case Motif::petals:
            petal_ring(cr, 6, 20, 14, 8, d, lw);
            circle(cr, 0, 0, 10);
            fill_ink(cr, rgb(0xffd54f), lw);
            break;
        case Motif::cross:
            for (int i = 0; i < 4; ++i) {
                Saved keep(cr);
                cairo_rotate(cr, rad(90.0 * i));
                polygon(cr, {{4, -4}, {kInner, -14}, {kInner, 14}, {4, 4}});
                fill_ink(cr, d, lw);
            }
            break;
        case Motif::wagon:
            radial_spokes(cr, 10, 4.5, d);
            circle(cr, 0, 0, 12);
            fill_ink(cr, d, lw);
            break;
        case Motif::quartered:
            for (int i = 0; i < 4; ++i) {
                cairo_move_to(cr, 0, 0);
                // cairo_arc first draws a line from the current point to the start of the arc, so
                // the move to the centre turns each arc into a wedge.
                cairo_arc(cr, 0, 0, kInner + 1, rad(90.0 * i), rad(90.0 * (i + 1)));
                cairo_close_path(cr);
                fill_ink(cr, i % 2 ? d : rgb(0xffc928), lw);
            }
            break;
        case Motif::rising_sun:
            solid_disc(cr, rgb(0xfbf3e4), lw);
            // Of sixteen sectors of 22.5 degrees only the even ones are painted, which makes eight
            // rays with the pale disc showing between them.
            for (int i = 0; i < 16; i += 2) {
                cairo_move_to(cr, 0, 0);
                cairo_arc(cr, 0, 0, kInner, rad(22.5 * i), rad(22.5 * (i + 1)));
                cairo_close_path(cr);
                fill_only(cr, d);
            }
            circle(cr, 0, 0, 14);
            fill_ink(cr, d, lw);
            break;
        case Motif::peace:
            circle(cr, 0, 0, 30);
            stroke_inked(cr, d, 6);
            stroke_ink_line(cr, {0, -30}, {0, 30}, d, 6);
            stroke_ink_line(cr, {0, 2}, polar(30, 135), d, 6);
            stroke_ink_line(cr, {0, 2}, polar(30, 45), d, 6);
            break;
        case Motif::shuriken:
            star(cr, 0, 0, kInner, 9, 4, 0);
            fill_ink(cr, d, lw);
            circle(cr, 0, 0, 5);
            fill_flat(cr, kInk, 0);
            break;
        case Motif::bones:
            for (int i = 0; i < 6; ++i) {
                Saved keep(cr);
                cairo_rotate(cr, rad(60.0 * i));
                bone(cr, 10, 32, d, lw);
            }
            break;
        case Motif::twister:
            cairo_move_to(cr, 0, 0);
            // The radius grows by 2.7 per radian, about 17 per turn. The last point, near a =
            // 12.5, lies at about 33.75, inside kInner after almost two turns.
            for (double a = 0; a < 4 * kPi; a += 0.1) cairo_line_to(cr, a * 2.7 * std::cos(a), a * 2.7 * std::sin(a));
            stroke_inked(cr, d, 5);
            break;
        case Motif::flames:
            solid_disc(cr, rgb(0x8b1a10), lw);
            for (int i = 0; i < 6; ++i) {
                Saved keep(cr);
                cairo_rotate(cr, rad(60.0 * i));
                flame(cr, 34, 5, d, lw);
                flame(cr, 22, 2.5, rgb(0xffe14d), 0);
            }
            break;
        case Motif::icicles:
            solid_disc(cr, rgb(0xd8f4ff), lw);
            for (int i = 0; i < 10; ++i) {
                Saved keep(cr);
                cairo_rotate(cr, rad(36.0 * i));
                polygon(cr, {{kInner, -6}, {kInner - (i % 2 ? 22 : 14), 0}, {kInner, 6}});
                fill_ink(cr, d, lw * 0.8);
            }
            circle(cr, -10, -10, 4);
            fill_only(cr, kWhite, 0.8);
            break;
        case Motif::chains:
            radial_spokes(cr, 4, 3, rgb(0x8a8a8a));
            for (int i = 0; i < 12; ++i) {
                Saved keep(cr);
                cairo_rotate(cr, rad(30.0 * i));
                // Even links lie along the radius, odd ones across it. Neighbours are about 14
                // apart, and 7 + 3.5 plus half a stroke of 2.25 for each makes 15, so the links
                // just touch.
                ellipse(cr, 27, 0, i % 2 ? 3 : 7, i % 2 ? 7 : 3.5);
                set_colour(cr, kInk);
                cairo_set_line_width(cr, 4.5);
                // Keeps the path for the second, narrower stroke, which leaves 1.05 units of ink
                // showing along each side.
                cairo_stroke_preserve(cr);
                set_colour(cr, d);
                cairo_set_line_width(cr, 2.4);
                cairo_stroke(cr);
            }
            break;
        case Motif::snowflake:
            for (int i = 0; i < 6; ++i) {
                Saved keep(cr);
                cairo_rotate(cr, rad(60.0 * i));
                stroke_ink_line(cr, {0, 0}, {34, 0}, d, 3);
                stroke_ink_line(cr, {20, 0}, {28, -7}, d, 2.5);
                stroke_ink_line(cr, {20, 0}, {28, 7}, d, 2.5);
            }
            break;
        case Motif::bauble:
            solid_disc(cr, d, lw);
            circle(cr, 0, 0, 22);
            set_colour(cr, rgb(0xffd54f));
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            for (int i = 0; i < 8; ++i) {
                const Pt p = polar(30, 45.0 * i);
                circle(cr, p.x, p.y, 3);
                fill_flat(cr, kWhite, 1);
            }
            circle(cr, -12, -12, 5);
            fill_only(cr, kWhite, 0.6);
            break;
        case Motif::turbine:
            circle(cr, 0, 0, kInner + 1);
            fill_ink(cr, rgb(0x3a3f47), lw);
            curved_blades(cr, 12, 10, d, 3.5);
            break;
        case Motif::sparks:
            radial_spokes(cr, 3, 3, rgb(0x6a4fb0));
            for (int i = 0; i < 3; ++i) {
                Saved keep(cr);
                cairo_rotate(cr, rad(120.0 * i + 60));
                // Cairo applies these steps to the bolt in reverse: it is halved, moved out by 20,
                // then turned, so it runs from 5 to 35 along its axis. Halving also thins the
                // outline, which lw * 2 makes up for.
                cairo_translate(cr, 0, -20);
                cairo_scale(cr, 0.5, 0.5);
                bolt_shape(cr, 1, d, lw * 2);
            }
            break;
        case Motif::racing:
            for (int i = 0; i < 5; ++i) {
                stroke_ink_line(cr, polar(8, 72.0 * i), polar(kInner, 72.0 * i - 9), d, 3.5);
                stroke_ink_line(cr, polar(8, 72.0 * i), polar(kInner, 72.0 * i + 9), d, 3.5);
            }
            break;
        case Motif::lightning:
            radial_spokes(cr, 3, 2.5, rgb(0xcfd8dc), 90);
            bolt_shape(cr, 1, d, lw);
            break;
        case Motif::dollar:
            solid_disc(cr, d, lw);
            for (int i = 0; i < 8; ++i) {
                const Pt p = polar(29, 45.0 * i);
                circle(cr, p.x, p.y, 4.5);
                fill_ink(cr, lighter(d, 0.3), lw * 0.7);
            }
            label(cr, "$", 0, 0, 34, rgb(0x2e7d32), 3);
            break;
        case Motif::diamonds:
            solid_disc(cr, rgb(0x4a2a7a), lw);
            for (int i = 0; i < 8; ++i) {
                Saved keep(cr);
                cairo_rotate(cr, rad(45.0 * i));
                polygon(cr, {{14, 0}, {24, -7}, {34, 0}, {24, 7}});
                fill_ink(cr, d, lw * 0.8);
            }
            star(cr, 0, 0, 10, 3, 4, 0);
            fill_only(cr, kWhite);
            break;
        case Motif::rowel:
            star(cr, 0, 0, kInner, 12, 10, 0);
            fill_ink(cr, d, lw);
            break;
        case Motif::bolts:
            solid_disc(cr, d, lw);
            for (int i = 0; i < 6; ++i) {
                const Pt p = polar(22, 60.0 * i);
                // 4.3 / 5 is close to the cosine of 30 degrees, so the six-pointed star reads as a
                // hexagonal bolt head.
                star(cr, p.x, p.y, 5, 4.3, 6, 0);
                fill_ink(cr, lighter(d, 0.4), lw * 0.7);
            }
            break;
        case Motif::beam:
            radial_spokes(cr, 8, 2.5, rgb(0x555555));
            cairo_move_to(cr, 0, 0);
            // A wedge of 40 degrees around 0, so the beam points right; at 0.9 opacity the spokes
            // show through faintly.
            cairo_arc(cr, 0, 0, kInner, rad(-20), rad(20));
            cairo_close_path(cr);
            fill_only(cr, d, 0.9);
            break;
    }
}

}  // namespace

void draw_wheel(cairo_t* cr, double cx, double cy, double r, const WheelLook& look) {
    Saved keep(cr);
    const double s = r / 50.0;
    // Line widths shrink with the scale. A radius of 49.5 gives s = 0.99 and a width of 2.0, about
    // 2 pixels when drawn; 19.5 gives s = 0.39 and 3.33, which is 1.3 pixels after scaling, so
    // small wheels keep a visible outline.
    const double lw = s >= 0.9 ? 2.0 : 1.3 / s;
    // The move has to come before the scaling, because cx and cy are in the caller's units.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);

    // Half the line width is taken off so that the outline's outer edge ends at 49.5. With the
    // circle of 40 and the even-odd rule this fills only the ring between them.
    circle(cr, 0, 0, 49.5 - lw / 2);
    circle(cr, 0, 0, 40);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_ink(cr, look.tyre, lw);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (int i = 0; i < 18; ++i) {
        stroke_line(cr, polar(43, 20.0 * i), polar(47, 20.0 * i), lighter(look.tyre, 0.25), 2.2);
    }
    circle(cr, 0, 0, 40);
    circle(cr, 0, 0, kInner);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_ink(cr, look.rim, lw);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);

    // Comes after the rim, because full discs reach 37 and have to cover its inner edge, and
    // before the hub, which hides the motif's middle.
    draw_motif(cr, look, lw);

    // Below scale 0.9 the ring and its four struts are left out. The struts go first, so that the
    // ring covers their inner ends at radius 25.
    if (s >= 0.9) {
        for (int i = 0; i < 4; ++i) stroke_line(cr, polar(25, 90.0 * i + 45), polar(36, 90.0 * i + 45), kInk, 2.5);
        circle(cr, 0, 0, 25);
        stroke_inked(cr, rgb(0xd9dde3), 3);
    }
    circle(cr, 0, 0, 8);
    fill_ink(cr, look.rim, lw);
    circle(cr, 0, 0, 3);
    fill_flat(cr, kInk, 0);
}

}  // namespace assetgen
