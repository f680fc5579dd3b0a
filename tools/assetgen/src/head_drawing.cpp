/*
 * Paints a rider's head, facing left, from the choices in a HeadLook. draw_head is the entry
 * point: it tilts the context and then calls the part painters from back to front, so their order
 * matters as much as their shapes. The painters share only the cairo context and the constants for
 * the skull, eye and mouth, and all work in one upright design frame. Hair is split between
 * back_hair and front_hair, and facial hair between beard and moustache, because some of it must
 * lie under features that the rest covers. A bare skull takes a shorter path that skips the face.
 */
#include <cmath>
#include <numbers>

#include "head_look.hpp"
#include "rider_pose.hpp"

namespace assetgen {
namespace {

// The upright design frame: skull centre and size, the face looking left.
constexpr Pt kC{62, 50};
// With the centre at (62, 50) the skull spans x from 34 to 90 and y from 18 to 82, which is the
// range hats and hair are fitted to.
constexpr double kRx = 28, kRy = 32;
// The near eye. Patch, glasses, brow and sockets are all placed relative to it, so moving it moves
// them together.
constexpr Pt kEye{45, 42};
constexpr Pt kMouth{44, 68};

void skull_path(cairo_t* cr) {
    ellipse(cr, kC.x, kC.y, kRx, kRy);
}

void stroke_curve(cairo_t* cr, Pt a, Pt c1, Pt c2, Pt b, Rgb c, double w, bool inked = true) {
    for (int pass = inked ? 0 : 1; pass < 2; ++pass) {
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, b.x, b.y);
        set_colour(cr, pass == 0 ? kInk : c);
        cairo_set_line_width(cr, pass == 0 ? w + 3 : w);
        cairo_stroke(cr);
    }
}

// Hair that hangs or stands out behind the head. It is drawn before neck and skull, which then
// cover its inner part; the remaining styles have nothing here and fall to the default.
void back_hair(cairo_t* cr, const HeadLook& l) {
    switch (l.hair_style) {
        case Hair::long_hair:
            cairo_move_to(cr, 60, 20);
            cairo_curve_to(cr, 100, 18, 104, 70, 98, 104);
            cairo_line_to(cr, 76, 100);
            cairo_curve_to(cr, 80, 80, 78, 60, 60, 40);
            cairo_close_path(cr);
            fill_ink(cr, l.hair, 2);
            break;
        case Hair::braids:
            for (double x : {84.0, 92.0}) {
                // Six beads per braid, at y = 60, 68 and so on to 100. A step of 8 is less than
                // their diameter of 10, so they overlap like plaits.
                for (double y = 60; y < 104; y += 8) {
                    ellipse(cr, x, y, 5, 5);
                    fill_ink(cr, l.hair, 1.5);
                }
            }
            break;
        case Hair::afro:
            for (int i = 0; i < 11; ++i) {
                // Runs from 0.9 pi to 2.2 pi. With y downward that goes from the left side over
                // the top and down the right, leaving the underside free.
                const double a = std::numbers::pi * (0.9 + i * 0.13);
                circle(cr, kC.x + 6 + 32 * std::cos(a), kC.y - 8 + 30 * std::sin(a), 14);
            }
            // Fills the middle of the ring. All twelve circles are gathered in one path and filled
            // by a single call, not inked one by one.
            circle(cr, kC.x + 10, kC.y - 8, 32);
            fill_union(cr, l.hair, 2);
            break;
        default:
            break;
    }
}

// Hair that lies over the forehead or the sides. draw_head leaves this out under most hats, so a
// style has to look complete without it.
void front_hair(cairo_t* cr, const HeadLook& l) {
    switch (l.hair_style) {
        case Hair::bald:
        case Hair::tonsure:
            // Three tufts step down the side of the head, at (84, 40), (86.5, 48) and (89, 56), in
            // the ear's area and clear of the face.
            for (int i = 0; i < 3; ++i) {
                ellipse(cr, 84 + i * 2.5, 40 + i * 8, 7, 6);
                fill_ink(cr, l.hair, 1.5);
            }
            if (l.hair_style == Hair::tonsure) {
                // The angles cover the upper half less a little at each end, giving a band of hair
                // at radius 29 about the skull's centre.
                cairo_arc(cr, kC.x, kC.y, kRx + 1, std::numbers::pi * 1.05, std::numbers::pi * 1.95);
                stroke_inked(cr, l.hair, 7);
            }
            // A shine on the bare scalp, drawn last so that the tonsure's band does not cover it.
            ellipse(cr, 58, 27, 8, 4);
            fill_only(cr, kWhite, 0.55);
            break;
        case Hair::combover:
            stroke_curve(cr, {88, 44}, {84, 18}, {60, 14}, {40, 28}, l.hair, 3);
            stroke_curve(cr, {90, 50}, {88, 24}, {66, 18}, {46, 24}, l.hair, 2.5);
            ellipse(cr, 88, 50, 7, 9);
            fill_ink(cr, l.hair, 1.5);
            break;
        case Hair::wild:
            for (int i = 0; i < 7; ++i) {
                const double a = std::numbers::pi * (1.2 + i * 0.15);
                // The roots sit on an ellipse of 24 by 28, inside the skull's 28 by 32, so no gap
                // shows under the spikes.
                const Pt base{kC.x + 24 * std::cos(a), kC.y + 28 * std::sin(a)};
                // Each tip is 22 from its root and leans 0.3 radians back toward the face. For i =
                // 2 the root is (62, 22) and the tip about (55.5, 1).
                polygon(cr, {{base.x - 6, base.y + 4},
                             {base.x + 22 * std::cos(a - 0.3), base.y + 22 * std::sin(a - 0.3)},
                             {base.x + 6, base.y + 2}});
                fill_ink(cr, l.hair, 1.6);
            }
            break;
        case Hair::slick:
            cairo_move_to(cr, 36, 36);
            cairo_curve_to(cr, 36, 10, 90, 6, 92, 52);
            cairo_curve_to(cr, 80, 36, 60, 24, 36, 36);
            cairo_close_path(cr);
            fill_ink(cr, l.hair, 2);
            stroke_curve(cr, {48, 22}, {60, 16}, {72, 18}, {80, 26}, lighter(l.hair, 0.5), 2, false);
            break;
        case Hair::long_hair:
        case Hair::braids:
            cairo_move_to(cr, 38, 34);
            cairo_curve_to(cr, 40, 12, 86, 8, 94, 50);
            cairo_curve_to(cr, 80, 30, 60, 26, 38, 34);
            cairo_close_path(cr);
            fill_ink(cr, l.hair, 2);
            break;
        // back_hair has already drawn all of it, and anything here would cover the face.
        case Hair::afro:
            break;
    }
}

// Draws the part of the facial hair that belongs under the mouth and nose; draw_head calls it
// before both. The colour is that of the hair.
void beard(cairo_t* cr, const HeadLook& l) {
    const Rgb c = l.hair;
    switch (l.beard) {
        case Beard::none:
            break;
        case Beard::stubble:
            for (int i = 0; i < 26; ++i) {
                // With 0.9 added below, the angles run from 1.25 to 3.5 radians: from just right
                // of the chin's lowest point round to the left, the side the face looks to.
                const double a = 0.35 + i * 0.09;
                circle(cr, kC.x + 22 * std::cos(a + 0.9) - 4, kC.y + 26 * std::sin(a + 0.9) - 2, 0.8);
            }
            fill_only(cr, darker(l.skin, 0.45));
            break;
        case Beard::full:
        case Beard::long_beard: {
            // The y of the beard's tip, the one number in which the two lengths differ. Outline
            // and strands follow from it.
            const double drop = l.beard == Beard::long_beard ? 112 : 94;
            cairo_move_to(cr, 84, 56);
            cairo_curve_to(cr, 86, 80, 70, drop, 52, drop);
            cairo_curve_to(cr, 36, drop - 4, 30, 80, 34, 62);
            cairo_curve_to(cr, 44, 72, 66, 74, 84, 56);
            cairo_close_path(cr);
            fill_ink(cr, c, 2);
            // Four strands, at x = 44, 52, 60 and 68. On a full beard they run from y = 70 to 84,
            // on a long one from 88 to 102.
            for (double x = 44; x < 76; x += 8)
                stroke_line(cr, {x, drop - 24}, {x - 2, drop - 10}, darker(c, 0.2), 1.2);
            break;
        }
        case Beard::goatee:
            polygon(cr, {{40, 74}, {52, 74}, {50, 92}, {44, 94}});
            fill_ink(cr, c, 1.8);
            break;
        case Beard::sideburns:
            polygon(cr, {{76, 44}, {86, 48}, {80, 76}, {70, 78}});
            fill_ink(cr, c, 1.8);
            break;
        // These have no chin part; moustache() paints them later, over the nose.
        case Beard::moustache:
        case Beard::handlebar:
        case Beard::fu_manchu:
            break;
    }
}

// Called after the nose so that the hair overlaps its lower edge. It reads the same beard field as
// beard(), and styles without hair on the lip fall to the default.
void moustache(cairo_t* cr, const HeadLook& l) {
    const Rgb c = l.hair;
    switch (l.beard) {
        case Beard::moustache:
        // Full and long beards are drawn in two goes: the chin part came from beard(), and this
        // adds the lip.
        case Beard::full:
        case Beard::long_beard:
            ellipse(cr, 40, 62, 13, 5.5);
            fill_ink(cr, c, 1.8);
            break;
        case Beard::handlebar:
            ellipse(cr, 40, 62, 11, 5);
            fill_ink(cr, c, 1.8);
            // The two ends mirror each other about x = 40, the centre of the ellipse: 30 and 50,
            // 20 and 60, 18 and 62, 22 and 58. Both curl upward, as y falls from 64 to 52.
            stroke_curve(cr, {30, 62}, {20, 64}, {18, 56}, {22, 52}, c, 3);
            stroke_curve(cr, {50, 62}, {60, 64}, {62, 56}, {58, 52}, c, 3);
            break;
        case Beard::fu_manchu:
            ellipse(cr, 40, 62, 11, 4);
            fill_ink(cr, c, 1.6);
            // The strands hang to about y = 100, well past the chin at 82.
            stroke_curve(cr, {31, 63}, {26, 74}, {30, 88}, {26, 100}, c, 2.5);
            stroke_curve(cr, {50, 63}, {54, 76}, {52, 90}, {56, 102}, c, 2.5);
            break;
        default:
            break;
    }
}

void mouth(cairo_t* cr, const HeadLook& l) {
    const Pt m = kMouth;
    switch (l.mouth) {
        case Mouth::grin:
        // These three keep the plain grin; what they hold is added by mouth_prop once the
        // moustache is in place.
        case Mouth::cigar:
        case Mouth::pipe:
        case Mouth::rose:
            stroke_curve(cr, {m.x - 10, m.y - 1}, {m.x - 4, m.y + 6}, {m.x + 6, m.y + 6}, {m.x + 10, m.y - 3}, kInk,
                         1.2, false);
            break;
        case Mouth::teeth:
        case Mouth::gold_tooth:
        case Mouth::tongue:
        case Mouth::open:
            cairo_move_to(cr, m.x - 11, m.y - 2);
            cairo_curve_to(cr, m.x - 6, m.y + 12, m.x + 8, m.y + 12, m.x + 11, m.y - 3);
            cairo_close_path(cr);
            fill_flat(cr, rgb(0x6b1f1f), 1.8);
            // Tongue and open give the same picture. The other two get a row of teeth instead.
            if (l.mouth == Mouth::tongue || l.mouth == Mouth::open) {
                ellipse(cr, m.x - 1, m.y + 5, 5, 3);
                fill_only(cr, rgb(0xe57373));
            } else {
                cairo_rectangle(cr, m.x - 8, m.y - 2, 16, 4);
                fill_flat(cr, kWhite, 1);
                if (l.mouth == Mouth::gold_tooth) {
                    // Sits inside the white strip, x from 42 to 46 within 36 to 52, and so must be
                    // painted after it.
                    cairo_rectangle(cr, m.x - 2, m.y - 2, 4, 4);
                    fill_flat(cr, rgb(0xffc928), 1);
                }
            }
            break;
        case Mouth::frown:
            // The middle control points lie above the ends, so the line arches and its corners
            // hang down.
            stroke_curve(cr, {m.x - 9, m.y + 4}, {m.x - 4, m.y - 2}, {m.x + 4, m.y - 2}, {m.x + 9, m.y + 4}, kInk, 1.2,
                         false);
            break;
    }
}

// Runs after moustache() so that the prop lies over the hair. Mouths without a prop match no
// branch and draw nothing.
void mouth_prop(cairo_t* cr, const HeadLook& l) {
    const Pt m = kMouth;
    if (l.mouth == Mouth::cigar) {
        Saved keep(cr);
        // Moves the origin to the lips, so the cigar can be drawn along negative x. The positive
        // turn then raises its far end: (-22, 0) ends up about 5.4 higher.
        cairo_translate(cr, m.x - 8, m.y + 1);
        cairo_rotate(cr, 0.25);
        rounded_rect(cr, -22, -3, 24, 6, 2);
        fill_ink(cr, rgb(0x6d4c41), 1.5);
        circle(cr, -22, 0, 2.5);
        fill_only(cr, rgb(0xff7043));
    } else if (l.mouth == Mouth::pipe) {
        stroke_line(cr, {m.x - 6, m.y + 2}, {m.x - 20, m.y + 6}, kInk, 3);
        rounded_rect(cr, m.x - 28, m.y - 2, 10, 14, 3);
        fill_ink(cr, rgb(0x795548), 1.5);
    } else if (l.mouth == Mouth::rose) {
        stroke_line(cr, {m.x - 4, m.y + 2}, {m.x - 26, m.y - 2}, rgb(0x2e7d32), 2.5);
        circle(cr, m.x - 28, m.y - 3, 5.5);
        fill_ink(cr, rgb(0xd32f2f), 1.5);
    }
}

// A squint is a single line and returns before the eyeball is drawn.
void eye(cairo_t* cr, Pt p, const HeadLook& l) {
    if (l.eyes == Eyes::squint) {
        stroke_line(cr, {p.x - 5, p.y}, {p.x + 5, p.y}, kInk, 2);
        return;
    }
    ellipse(cr, p.x, p.y, 5.5, 6.5);
    fill_flat(cr, kWhite, 1.6);
    // The pupil is set 2 to the left of the eye's centre so that the gaze follows the way the face
    // points.
    circle(cr, p.x - 2, p.y + 1, 2.6);
    fill_only(cr, kInk);
    circle(cr, p.x - 2.8, p.y, 0.9);
    fill_only(cr, kWhite);
}

void eyes(cairo_t* cr, const HeadLook& l) {
    // Only the near eye is painted. This point serves as the end of the bridge on round glasses, a
    // short line from (36, 42) to (34, 43).
    const Pt far{kEye.x - 13, kEye.y + 1};
    // The patch stands in place of the eye, whereas glasses, shades and tears are laid over an eye
    // drawn here.
    if (l.eyes != Eyes::patch) eye(cr, kEye, l);
    if (l.eyes == Eyes::patch) {
        ellipse(cr, kEye.x, kEye.y, 7, 7.5);
        fill_flat(cr, kInk, 0);
        stroke_line(cr, {kEye.x - 12, kEye.y - 12}, {kEye.x + 40, kEye.y - 2}, kInk, 2);
    }
    switch (l.eyes) {
        case Eyes::round_glasses:
        case Eyes::monocle:
            circle(cr, kEye.x, kEye.y, 9);
            set_colour(cr, l.eyes == Eyes::monocle ? rgb(0xd4a017) : kInk);
            cairo_set_line_width(cr, 2.4);
            cairo_stroke(cr);
            if (l.eyes == Eyes::round_glasses) {
                // The arm of the glasses ends at x = 77, within the ear, which spans 73.5 to 86.5.
                // The other frames stop at the same x.
                stroke_line(cr, {kEye.x + 9, kEye.y - 1}, {kEye.x + 32, kEye.y + 2}, kInk, 2);
                stroke_line(cr, {kEye.x - 9, kEye.y}, {far.x + 2, far.y}, kInk, 2);
            } else {
                stroke_line(cr, {kEye.x + 4, kEye.y + 9}, {kEye.x + 10, kEye.y + 30}, rgb(0xd4a017), 1);
            }
            break;
        case Eyes::square_glasses:
            rounded_rect(cr, kEye.x - 10, kEye.y - 7, 20, 14, 3);
            set_colour(cr, kInk);
            cairo_set_line_width(cr, 2.6);
            cairo_stroke(cr);
            stroke_line(cr, {kEye.x + 10, kEye.y - 2}, {kEye.x + 32, kEye.y + 2}, kInk, 2);
            break;
        case Eyes::shades:
            polygon(cr, {{kEye.x - 14, kEye.y - 6},
                         {kEye.x + 10, kEye.y - 7},
                         {kEye.x + 8, kEye.y + 5},
                         {kEye.x - 10, kEye.y + 6}});
            fill_flat(cr, rgb(0x111111), 1.5);
            stroke_line(cr, {kEye.x - 8, kEye.y - 3}, {kEye.x - 2, kEye.y - 4}, kWhite, 1.5);
            stroke_line(cr, {kEye.x + 10, kEye.y - 5}, {kEye.x + 32, kEye.y}, kInk, 2);
            break;
        case Eyes::weepy:
            for (const Pt& t : {Pt{kEye.x - 2, kEye.y + 12}, Pt{kEye.x + 1, kEye.y + 20}}) {
                cairo_move_to(cr, t.x, t.y - 4);
                cairo_curve_to(cr, t.x + 3, t.y, t.x + 3, t.y + 3, t.x, t.y + 3);
                cairo_curve_to(cr, t.x - 3, t.y + 3, t.x - 3, t.y, t.x, t.y - 4);
                fill_flat(cr, rgb(0x64b5f6), 1);
            }
            break;
        default:
            break;
    }
    // Positive tilt lowers the brow's left end and raises its right end. Angry (6) runs from (36,
    // 38) to (53, 24), weepy (-5) from (36, 27) to (53, 35), and the plain brow is nearly level at
    // 32 and 30.
    const double tilt = l.eyes == Eyes::angry ? 6 : (l.eyes == Eyes::weepy ? -5 : 0);
    stroke_line(cr, {kEye.x - 9, kEye.y - 10 + tilt}, {kEye.x + 8, kEye.y - 12 - tilt}, l.hair, 3.5);
}

void nose(cairo_t* cr, const HeadLook& l) {
    // Scales the nose and also shifts it left by 4 for each unit above 1, so a big nose grows
    // outward more than into the cheek. At 1.5 the centre is x = 30 and the half width 16.5. The
    // highlight shifts with it.
    const double s = l.nose;
    ellipse(cr, 32 - 4 * (s - 1), 54, 11 * s, 9.5 * s);
    fill_ink(cr, l.special == Special::frozen ? rgb(0xb3e5fc) : mix(l.skin, rgb(0xe57373), 0.35), 2);
    ellipse(cr, 28 - 4 * (s - 1), 50, 3 * s, 2.2 * s);
    fill_only(cr, kWhite, 0.6);
}

void ear(cairo_t* cr, const HeadLook& l) {
    ellipse(cr, 80, 54, 6.5, 9);
    fill_ink(cr, l.skin, 2);
    stroke_curve(cr, {79, 48}, {83, 50}, {83, 58}, {79, 60}, darker(l.skin, 0.3), 1.2, false);
}

void brim(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c) {
    ellipse(cr, cx, cy, rx, ry);
    fill_ink(cr, c, 2);
}

// The curve does not reach top, which only places its control points. It rises three quarters of
// the way: with base 26 and top 2 the highest point is y = 8.
void dome(cairo_t* cr, double x0, double x1, double base, double top, Rgb c) {
    cairo_move_to(cr, x0, base);
    cairo_curve_to(cr, x0, top, x1, top, x1, base);
    cairo_close_path(cr);
    fill_ink(cr, c, 2);
}

// Hats are drawn in the head's own frame, and draw_head decides when: hood and parka go behind the
// face, the others on top of the finished head. Within a hat the order is brim, crown, band, then
// ornaments, each covering the edge of the one before.
void hat(cairo_t* cr, const HeadLook& l) {
    const Rgb c = l.hat_colour;
    const Rgb a = l.accent;
    switch (l.hat) {
        case Hat::none:
            break;
        case Hat::cowboy:
        case Hat::sheriff:
            brim(cr, 64, 26, 44, 8, c);
            cairo_move_to(cr, 40, 26);
            cairo_curve_to(cr, 38, -6, 54, 2, 64, 4);
            cairo_curve_to(cr, 74, 2, 90, -6, 88, 26);
            cairo_close_path(cr);
            fill_ink(cr, c, 2);
            cairo_rectangle(cr, 40, 18, 48, 6);
            fill_flat(cr, a, 1.5);
            if (l.hat == Hat::sheriff) {
                star(cr, 56, 12, 7, 3, 5, 0);
                fill_ink(cr, rgb(0xffd54f), 1.4);
            }
            break;
        case Hat::straw:
        case Hat::sunhat:
            brim(cr, 62, 26, 48, 9, c);
            dome(cr, 40, 86, 26, 2, c);
            cairo_rectangle(cr, 40, 18, 46, 6);
            fill_flat(cr, a, 1.5);
            if (l.hat == Hat::sunhat) {
                circle(cr, 82, 16, 5);
                fill_ink(cr, rgb(0xffeb3b), 1.5);
            }
            break;
        case Hat::feathers:
            for (int i = 0; i < 5; ++i) {
                // Each feather needs its own saved state, or the moves and turns would add up. The
                // angles fan from -0.5 to 0.62 radians, and the feet stand from x = 70 to 90.
                Saved keep(cr);
                cairo_translate(cr, 70 + i * 5, 24);
                cairo_rotate(cr, -0.5 + i * 0.28);
                ellipse(cr, 0, -16, 4, 15);
                fill_ink(cr, i % 2 ? kWhite : a, 1.5);
                stroke_line(cr, {0, -28}, {0, -4}, kInk, 0.8);
            }
            // The band comes after the feathers to hide their feet.
            cairo_rectangle(cr, 34, 22, 58, 8);
            fill_flat(cr, c, 1.8);
            // Seven triangles, the last from 86 to 92, which is exactly the band's right end (34 +
            // 58).
            for (double x = 38; x < 90; x += 8) {
                polygon(cr, {{x, 24}, {x + 3, 28}, {x + 6, 24}});
                fill_only(cr, a);
            }
            break;
        case Hat::bicorne:
            cairo_move_to(cr, 22, 26);
            cairo_curve_to(cr, 40, -6, 90, -6, 104, 26);
            cairo_curve_to(cr, 80, 18, 50, 18, 22, 26);
            cairo_close_path(cr);
            fill_ink(cr, c, 2);
            circle(cr, 62, 14, 5);
            fill_ink(cr, a, 1.5);
            break;
        case Hat::robin:
            polygon(cr, {{26, 28}, {60, 2}, {96, 24}, {90, 30}});
            fill_ink(cr, c, 2);
            cairo_move_to(cr, 70, 20);
            cairo_curve_to(cr, 84, 0, 100, -6, 112, -10);
            set_colour(cr, kInk);
            cairo_set_line_width(cr, 6);
            cairo_stroke_preserve(cr);
            set_colour(cr, a);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            break;
        case Hat::hood:
            // Drawn before neck and skull, so they cover whatever part of the hood falls inside
            // their outlines.
            cairo_move_to(cr, 34, 50);
            cairo_curve_to(cr, 26, 4, 96, 0, 100, 48);
            cairo_curve_to(cr, 102, 80, 96, 96, 84, 100);
            cairo_line_to(cr, 82, 60);
            cairo_curve_to(cr, 80, 30, 50, 22, 40, 46);
            cairo_close_path(cr);
            fill_ink(cr, c, 2);
            break;
        case Hat::crown:
            polygon(cr, {{40, 26}, {38, 4}, {50, 16}, {60, 0}, {70, 16}, {82, 2}, {86, 26}});
            fill_ink(cr, rgb(0xf2b632), 2);
            for (double x : {50.0, 62.0, 74.0}) {
                circle(cr, x, 21, 2.8);
                // Comparing doubles for equality holds here because x comes unchanged from the
                // list above.
                fill_flat(cr, x == 62.0 ? rgb(0xd32f2f) : rgb(0x1e88e5), 1);
            }
            break;
        case Hat::coolie:
            polygon(cr, {{16, 30}, {62, 0}, {108, 30}});
            fill_ink(cr, c, 2);
            for (double x : {36.0, 52.0, 72.0, 88.0}) stroke_line(cr, {62, 3}, {x, 28}, darker(c, 0.25), 1.2);
            break;
        case Hat::topknot:
            circle(cr, 66, 12, 9);
            // The knot is the rider's own hair, so it takes the hair colour; only the tie uses the
            // accent.
            fill_ink(cr, l.hair, 2);
            cairo_rectangle(cr, 60, 17, 12, 4);
            fill_flat(cr, a, 1.2);
            break;
        case Hat::headband:
            cairo_move_to(cr, 34, 34);
            cairo_curve_to(cr, 50, 26, 76, 26, 92, 38);
            stroke_inked(cr, c, 8);
            circle(cr, 50, 31, 3.5);
            fill_only(cr, a);
            // The loose end starts at (92, 38), where the band stops, so the two must be moved
            // together.
            stroke_curve(cr, {92, 38}, {102, 40}, {108, 50}, {112, 56}, c, 4);
            break;
        case Hat::santa:
            cairo_move_to(cr, 36, 26);
            cairo_curve_to(cr, 44, -4, 90, -10, 106, 20);
            cairo_line_to(cr, 92, 26);
            cairo_close_path(cr);
            // Red and white are fixed here; hat_colour and accent have no effect on this hat.
            fill_ink(cr, rgb(0xd32f2f), 2);
            rounded_rect(cr, 32, 20, 62, 12, 6);
            fill_ink(cr, kWhite, 2);
            circle(cr, 106, 22, 7);
            fill_ink(cr, kWhite, 2);
            break;
        case Hat::ushanka:
        case Hat::parka:
            if (l.hat == Hat::parka) {
                circle(cr, kC.x + 8, kC.y + 4, 42);
                fill_ink(cr, c, 2);
                for (int i = 0; i < 16; ++i) {
                    // Sixteen tufts run from 0.55 pi to 2.35 pi. The gap left at the bottom,
                    // roughly x from 61 to 81, is where the neck passes.
                    const double turn = std::numbers::pi * (0.55 + i * 0.12);
                    circle(cr, kC.x + 4 + 34 * std::cos(turn), kC.y + 4 + 36 * std::sin(turn), 7);
                }
                fill_union(cr, l.accent, 1.2);
                // Leaves the switch early; the lines below belong to the ushanka alone.
                break;
            }
            dome(cr, 34, 92, 30, -2, c);
            rounded_rect(cr, 30, 22, 64, 12, 6);
            fill_ink(cr, a, 2);
            rounded_rect(cr, 76, 30, 16, 30, 7);
            fill_ink(cr, a, 2);
            break;
        case Hat::captain:
            dome(cr, 36, 90, 26, 4, kWhite);
            cairo_rectangle(cr, 38, 20, 50, 8);
            fill_flat(cr, c, 1.8);
            polygon(cr, {{24, 30}, {44, 24}, {44, 30}});
            fill_ink(cr, kInk, 1);
            circle(cr, 48, 22, 3.5);
            fill_ink(cr, rgb(0xf2b632), 1);
            break;
        case Hat::fedora:
        case Hat::pimp:
        case Hat::panama:
        case Hat::bowler:
            brim(cr, 62, 26, l.hat == Hat::pimp ? 48 : 40, 7, c);
            if (l.hat == Hat::bowler) {
                dome(cr, 40, 84, 26, -8, c);
            } else {
                // Two curves meet at (62, 6) while their control points lie higher, at 0 to 2,
                // which makes the dent in the crown.
                cairo_move_to(cr, 42, 26);
                cairo_curve_to(cr, 40, 2, 52, 0, 62, 6);
                cairo_curve_to(cr, 72, 0, 86, 2, 84, 26);
                cairo_close_path(cr);
                fill_ink(cr, c, 2);
            }
            cairo_rectangle(cr, 42, 18, 42, 6);
            fill_flat(cr, a, 1.4);
            if (l.hat == Hat::pimp) {
                Saved keep(cr);
                cairo_translate(cr, 84, 16);
                cairo_rotate(cr, 0.6);
                ellipse(cr, 0, -16, 5, 18);
                fill_ink(cr, rgb(0xff4081), 1.5);
            }
            break;
        case Hat::helmet:
            dome(cr, 32, 92, 36, -4, c);
            cairo_move_to(cr, 40, 8);
            cairo_curve_to(cr, 60, -20, 90, -12, 108, 20);
            cairo_curve_to(cr, 90, 10, 70, 6, 40, 8);
            fill_ink(cr, a, 2);
            break;
        case Hat::knight:
            // Reaches down to y = 54 and so covers the eyes, which are already drawn. The dark
            // slit from y = 38 to 44 lies across the eye's height of 42.
            dome(cr, 30, 94, 54, -8, c);
            cairo_rectangle(cr, 28, 38, 30, 6);
            fill_flat(cr, kInk, 0);
            for (double y : {50.0, 56.0}) stroke_line(cr, {30, y}, {46, y}, kInk, 2);
            polygon(cr, {{60, -6}, {64, -22}, {70, -6}});
            fill_ink(cr, a, 1.5);
            break;
        case Hat::beanie:
            dome(cr, 34, 92, 32, -4, c);
            rounded_rect(cr, 32, 24, 62, 11, 5);
            fill_ink(cr, a, 2);
            circle(cr, 64, -4, 7);
            fill_ink(cr, a, 2);
            break;
        case Hat::cap:
            dome(cr, 36, 90, 28, 2, c);
            polygon(cr, {{40, 24}, {16, 30}, {18, 34}, {42, 30}});
            fill_ink(cr, a, 2);
            break;
        case Hat::jester:
            dome(cr, 34, 92, 30, 8, c);
            stroke_curve(cr, {44, 12}, {34, -6}, {18, -2}, {14, 10}, c, 8);
            stroke_curve(cr, {80, 12}, {92, -8}, {108, -2}, {112, 10}, a, 8);
            // The bells are centred 2 below the ends of the horns and cover the line ends, so they
            // have to follow them.
            circle(cr, 14, 12, 5);
            fill_ink(cr, rgb(0xffd54f), 1.5);
            circle(cr, 112, 12, 5);
            fill_ink(cr, rgb(0xffd54f), 1.5);
            break;
        case Hat::viking:
            dome(cr, 34, 92, 30, -2, c);
            // The horns mirror each other about x = 63, the middle of the dome.
            stroke_curve(cr, {36, 18}, {24, 12}, {20, 0}, {24, -10}, kWhite, 6);
            stroke_curve(cr, {90, 18}, {102, 12}, {106, 0}, {102, -10}, kWhite, 6);
            break;
        case Hat::beret:
            ellipse(cr, 66, 20, 30, 10);
            fill_ink(cr, c, 2);
            break;
    }
}

// Stands in for the whole face, with sockets, nose hole and teeth of its own. It ignores the
// look's skin, eyes, mouth and beard.
void skull(cairo_t* cr) {
    const Rgb bone = rgb(0xf1ead6);
    skull_path(cr);
    fill_ink(cr, bone, 2.5);
    polygon(cr, {{30, 62}, {62, 62}, {66, 86}, {36, 86}});
    fill_ink(cr, bone, 2.5);
    ellipse(cr, kEye.x, kEye.y + 2, 9, 10);
    fill_flat(cr, kInk, 0);
    // The far socket is narrower than the near one, 5 against 9, which turns the skull slightly to
    // the left.
    ellipse(cr, kEye.x - 16, kEye.y + 3, 5, 9);
    fill_flat(cr, kInk, 0);
    circle(cr, kEye.x - 1, kEye.y + 3, 2.5);
    fill_only(cr, rgb(0xff5252));
    polygon(cr, {{30, 52}, {34, 62}, {26, 62}});
    fill_flat(cr, kInk, 0);
    // Five teeth, each 5 wide at a step of 6, so a gap of 1 stays between them on the jaw.
    for (double x = 34; x < 64; x += 6) {
        cairo_rectangle(cr, x, 70, 5, 9);
        fill_flat(cr, kWhite, 1.2);
    }
    stroke_line(cr, {70, 24}, {76, 36}, darker(bone, 0.4), 1.4);
}

void frost(cairo_t* cr) {
    for (double x = 28; x < 70; x += 7) {
        // The length comes from x, not from chance, so each run gives the same picture. At x = 28,
        // 35 and 42 the tips are at 94, 96 and 92, and the next three repeat that.
        polygon(cr, {{x, 80}, {x + 5, 80}, {x + 2.5, 92 + std::fmod(x, 3.0) * 2}});
        fill_ink(cr, rgb(0xe1f5fe), 1.2);
    }
    // One more icicle below the nose, whose centre is near x = 32.
    polygon(cr, {{26, 60}, {30, 60}, {28, 70}});
    fill_ink(cr, rgb(0xe1f5fe), 1);
}

}  // namespace

void draw_head(cairo_t* cr, const HeadLook& l) {
    // Stays in scope to the end, so the tilt about the neck applies to each part below, and the
    // parts can be written upright.
    Tilt tilt(cr, pose::kHeadNeck, pose::kSettleTilt);
    // Sit the face low in its image so the neck down to the torso's collar stays short.
    cairo_translate(cr, -2, 8);
    // Overlapping circles in the afro and the parka's edge need this rule; under even-odd their
    // overlaps would become holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    back_hair(cr, l);
    // These two wrap round the head, so they must be down before the neck and face are painted
    // over them.
    if (l.hat == Hat::hood || l.hat == Hat::parka) hat(cr, l);
    // A skull keeps the hair behind it and its hat, but returns before neck, skin, beard and eyes.
    if (l.special == Special::skull) {
        skull(cr);
        // A hood is already behind the skull, and drawing it again would put it over the bone.
        if (l.hat != Hat::hood) hat(cr, l);
        return;
    }
    // The neck reaches down to the collar of the torso, which sits well below the chin.
    polygon(cr, {{56, 70}, {82, 64}, {86, 112}, {62, 115}});
    // The neck goes down before the skull, whose lower edge then covers its top.
    fill_ink(cr, darker(l.skin, 0.12), 2);
    skull_path(cr);
    fill_ink(cr, l.skin, 2.5);
    ellipse(cr, 48, 60, 6, 4);
    fill_only(cr, rgb(0xff8a80), 0.45);
    stroke_curve(cr, {58, 30}, {62, 28}, {68, 28}, {72, 31}, darker(l.skin, 0.25), 1.2, false);
    ear(cr, l);
    // From here the order is fixed by overlap: the mouth must show on the beard, the moustache
    // covers the foot of the nose, the prop sticks out over the moustache, and glasses come after
    // the nose.
    beard(cr, l);
    mouth(cr, l);
    nose(cr, l);
    moustache(cr, l);
    mouth_prop(cr, l);
    eyes(cr, l);
    if (l.special == Special::frozen) frost(cr);
    if (l.hat != Hat::hood && l.hat != Hat::parka) {
        // Front hair is drawn only where it can be seen: with no hat or a small one. Bald and
        // tonsured heads get it under any hat that reaches here, since their tufts sit low at the
        // side. Other styles under a big hat would poke out through it.
        if (l.hat == Hat::none || l.hat == Hat::topknot || l.hat == Hat::headband || l.hat == Hat::beret ||
            l.hair_style == Hair::bald || l.hair_style == Hair::tonsure) {
            front_hair(cr, l);
        }
        // Last, so that the hat covers the top of the hair, the brow and whatever else reaches
        // under it. Hat::none draws nothing.
        hat(cr, l);
    }
}

}  // namespace assetgen
