// The 24 shop chairs and the three opponent chairs, front to the left, tilted for the settled pose.
#include <array>
#include <cmath>
#include <string_view>

#include "families.hpp"
#include "rider_pose.hpp"

namespace assetgen {
namespace {

// Picks the case in decorate that dresses the common chair. A new value needs a case there, since
// the switch has no default and would otherwise leave the chair plain.
enum class Body {
    tube,
    luxury,
    police,
    minecart,
    kart,
    tomahawk,
    rodeo,
    buggy,
    horseshoe,
    chariot,
    stallion,
    pagoda,
    katana,
    coffin,
    dragon,
    clunker,
    boat,
    sleigh,
    aeronaut,
    hotrod,
    mustang,
    bonfire,
    camper,
    rocket
};

// One chair as data: the output file name, the body style and three colours. The frame and seat
// colours also paint the common parts, while the accent is read only by decorate, where each case
// decides what it colours. The name is a view, so it must point at text that outlives the table,
// as the literals here do.
struct ChairLook {
    std::string_view file;
    Body body;
    Rgb frame;
    Rgb seat;
    Rgb accent;
};

// Shop order: item n is entry n.
constexpr std::array<ChairLook, 24> kChairs{{
    {"X0kar0.png", Body::tube, rgb(0x9aa5ad), rgb(0x37474f), rgb(0x263238)},
    {"X1kar4.png", Body::luxury, rgb(0xf2b632), rgb(0x6a1b9a), rgb(0xffe082)},
    {"X1kar3.png", Body::police, rgb(0xf5f5f5), rgb(0x263238), rgb(0x1565c0)},
    {"X1kar5.png", Body::minecart, rgb(0x757575), rgb(0x5d4037), rgb(0x8d6e63)},
    {"X1kar1.png", Body::kart, rgb(0xe53935), rgb(0x212121), rgb(0xffeb3b)},
    {"kar6.png", Body::tomahawk, rgb(0x8d6e63), rgb(0x5d4037), rgb(0xd84315)},
    {"X1kar2.png", Body::rodeo, rgb(0x6d4c41), rgb(0xa1662f), rgb(0xf5f5f5)},
    {"Q2kar2.png", Body::buggy, rgb(0xa1887f), rgb(0x795548), rgb(0xf1ead6)},
    {"X2kar1.png", Body::horseshoe, rgb(0x5d4037), rgb(0x3e2723), rgb(0xb0bec5)},
    {"X2kar2.png", Body::chariot, rgb(0xd4a017), rgb(0x8e0000), rgb(0xffe082)},
    {"Q6kar3.png", Body::stallion, rgb(0x795548), rgb(0x1565c0), rgb(0xf5f5f5)},
    {"X3kar1.png", Body::pagoda, rgb(0xc62828), rgb(0x212121), rgb(0xf2b632)},
    {"X3kar3.png", Body::katana, rgb(0x212121), rgb(0xb71c1c), rgb(0xe0e0e0)},
    {"X3kar4.png", Body::coffin, rgb(0x4e342e), rgb(0x7b1fa2), rgb(0xe0e0e0)},
    {"X3kar2.png", Body::dragon, rgb(0x1b1b1b), rgb(0x424242), rgb(0x76ff03)},
    {"X4kar4.png", Body::clunker, rgb(0xa0522d), rgb(0x5d4037), rgb(0xe1f5fe)},
    {"X4kar3.png", Body::boat, rgb(0x1565c0), rgb(0xf5f5f5), rgb(0xd32f2f)},
    {"X4kar1.png", Body::sleigh, rgb(0xd32f2f), rgb(0x2e7d32), rgb(0xf5f5f5)},
    {"X4kar2.png", Body::aeronaut, rgb(0x8d6e63), rgb(0x5d4037), rgb(0xffc107)},
    {"X5kar4.png", Body::hotrod, rgb(0xc62828), rgb(0x212121), rgb(0xff9800)},
    {"X5kar3.png", Body::mustang, rgb(0x1e88e5), rgb(0x212121), rgb(0xf5f5f5)},
    {"X5kar1.png", Body::bonfire, rgb(0x0d47a1), rgb(0x212121), rgb(0xff6d00)},
    {"X5kar2.png", Body::camper, rgb(0xf5f5f5), rgb(0x8bc34a), rgb(0xff8a65)},
    {"X6kar1.png", Body::rocket, rgb(0xeceff1), rgb(0x263238), rgb(0xd50000)},
}};

// These all use the plain tube body, so decorate adds nothing and they differ only in their
// colours. They are saved as single files and do not appear on the sheet.
constexpr std::array<ChairLook, 3> kOpponentChairs{{
    {"kar1.png", Body::tube, rgb(0x1e88e5), rgb(0x0d47a1), rgb(0x263238)},
    {"kar2.png", Body::tube, rgb(0x43a047), rgb(0x1b5e20), rgb(0x263238)},
    {"kar3.png", Body::tube, rgb(0xe53935), rgb(0x7f1d1d), rgb(0x263238)},
}};

// Axles and the seat cushion in the upright design frame. The neck joint needs no drawing: the
// head hangs on it in front of the back post.
struct Frame {
    // Parts are placed by offsets from these three points. Y grows downwards, so a negative y
    // offset is higher up, and a negative x offset is nearer the front.
    Pt rear, front, seat;
};

// The ink goes 3 wider than the colour, so the default width of 5 covers 8 in total. Each call
// paints its own ink first, which means that a later tube's outline crosses the tubes already
// drawn at a joint.
void tube(cairo_t* cr, Pt a, Pt b, Rgb c, double w = 5) {
    stroke_ink_line(cr, a, b, c, w);
}

// Draws the lower skeleton from the seat to both axles. Later parts are painted over it, so a body
// panel may hide much of these tubes.
void frame_tubes(cairo_t* cr, const Frame& f, const ChairLook& l) {
    const Pt seat_front{f.seat.x - 50, f.seat.y + 4};
    // The fork top hangs on the front axle and not on the seat, so the tube from the seat
    // stretches when the distance between them changes.
    const Pt fork_top{f.front.x + 6, f.front.y - 30};
    tube(cr, {f.seat.x + 4, f.seat.y + 4}, f.rear, l.frame);
    tube(cr, seat_front, fork_top, l.frame);
    tube(cr, fork_top, f.front, l.frame, 4);
    tube(cr, {fork_top.x - 2, fork_top.y + 12}, {fork_top.x - 16, fork_top.y + 14}, l.frame, 4);
    // The plate spans 26 to 12 left of the fork top and so covers the end of the stub tube, which
    // stops at 16 left.
    rounded_rect(cr, fork_top.x - 26, fork_top.y + 10, 14, 6, 2);
    fill_ink(cr, darker(l.frame, 0.2), 1.8);
    tube(cr, {seat_front.x + 4, f.seat.y + 10}, {f.rear.x - 10, f.rear.y - 6}, l.frame, 4);
    circle(cr, f.front.x, f.front.y, 4);
    fill_ink(cr, l.frame, 1.5);
}

// The back post stands behind the rider's back.
void backrest(cairo_t* cr, const Frame& f, const ChairLook& l) {
    // The post leans back: its foot is 34 right of the seat point and its top 40. Decorations that
    // sit on the post, such as the police light and the pagoda roof, repeat these offsets by hand
    // and must move with them.
    const Pt top{f.seat.x + 40, f.seat.y - 62};
    tube(cr, {f.seat.x + 34, f.seat.y + 2}, top, l.frame);
    tube(cr, top, {top.x + 14, top.y + 2}, l.frame, 5);
    // The grip reaches from 8 to 20 right of the post top, so it covers the handle tube's end at
    // 14.
    rounded_rect(cr, top.x + 8, top.y - 3, 12, 8, 3);
    fill_ink(cr, rgb(0x212121), 1.5);
}

// The cushion runs from 58 left to 38 right of the seat point, which also hides the foot of the
// back post at 34. It is painted after the decoration so that it covers the top edge of the body
// panels.
void seat(cairo_t* cr, const Frame& f, const ChairLook& l) {
    rounded_rect(cr, f.seat.x - 58, f.seat.y - 5, 96, 11, 5);
    fill_ink(cr, l.seat, 2);
}

// A side panel from the seat down towards the axles, leaving room above the front wheel.
void panel(cairo_t* cr, const Frame& f, Rgb c, double nose_lift = 0, double top_lift = 0) {
    // The nose starts level with the fork top, 30 above the front axle; nose_lift raises this
    // corner alone, while top_lift raises the seat edge and the curve leading to it.
    cairo_move_to(cr, f.front.x - 8, f.front.y - 30 - nose_lift);
    cairo_curve_to(cr, f.front.x - 6, f.seat.y + 6 - top_lift, f.seat.x - 70, f.seat.y - top_lift, f.seat.x - 50,
                   f.seat.y - top_lift);
    cairo_line_to(cr, f.seat.x + 22, f.seat.y - 2 - top_lift);
    // The lower edge stays 14 above the rear axle and 24 above the front one. It is tied to the
    // axles, so the panel grows taller or shorter with the distance from seat to axles.
    cairo_line_to(cr, f.seat.x + 26, f.rear.y - 14);
    cairo_line_to(cr, f.front.x + 26, f.front.y - 24);
    cairo_close_path(cr);
    fill_ink(cr, c, 2.2);
}

// Paints three tongues below each other, 9 apart, with `at` as the top left corner. They get
// shorter downwards, 56, 48 and 40 long, and the middle one is yellow whatever colour is passed.
void flames_decal(cairo_t* cr, Pt at, Rgb c) {
    for (int i = 0; i < 3; ++i) {
        const double y = at.y + i * 9;
        cairo_move_to(cr, at.x, y);
        cairo_curve_to(cr, at.x + 20, y - 8, at.x + 34, y + 6, at.x + 56 - i * 8, y - 2);
        cairo_curve_to(cr, at.x + 36, y + 10, at.x + 18, y + 2, at.x, y + 6);
        cairo_close_path(cr);
        fill_ink(cr, i == 1 ? rgb(0xffeb3b) : c, 1.5);
    }
}

void window(cairo_t* cr, double x, double y, double w, double h, Rgb curtain) {
    rounded_rect(cr, x, y, w, h, 3);
    fill_ink(cr, rgb(0xb3e5fc), 1.6);
    // The curtain is a triangle hanging from the top left corner. It starts 1 inside the pane and
    // has no outline, so most of the pane's ink edge stays visible.
    polygon(cr, {{x + 1, y + 1}, {x + w * 0.35, y + 1}, {x + 2, y + h - 1}});
    fill_only(cr, curtain);
}

// Adds the parts that set one body style apart, between the backrest and the cushion in paint
// order. Within a case the order of calls is also the stacking order. Each case must leave the
// path empty, since the next shape would otherwise be painted together with the leftovers; the
// fill and stroke helpers take care of that.
void decorate(cairo_t* cr, const Frame& f, const ChairLook& l) {
    const Pt s = f.seat;
    switch (l.body) {
        case Body::tube:
            break;
        case Body::luxury:
            panel(cr, f, l.seat);
            // Studs sit at -40, -26, -12, 2 and 16 from the seat point, five in all. Each is
            // filled inside the loop to get its own shade and outline.
            for (double x = s.x - 40; x < s.x + 20; x += 14) {
                circle(cr, x, s.y + 22, 3);
                fill_ink(cr, l.accent, 1.2);
            }
            stroke_line(cr, {s.x - 54, s.y + 6}, {s.x + 20, s.y + 4}, l.frame, 3);
            break;
        case Body::police:
            panel(cr, f, l.frame);
            cairo_rectangle(cr, s.x - 56, s.y + 16, 80, 12);
            fill_flat(cr, l.accent, 1.5);
            // The text centre matches the middle of the stripe, which runs from -56 to 24 across
            // and from 16 to 28 down. Move both together.
            label(cr, "POLICE", s.x - 16, s.y + 22, 9, kWhite, 0);
            // Sits just above the handle of the backrest and is as wide as that tube is long, 14.
            rounded_rect(cr, s.x + 40, s.y - 76, 14, 10, 4);
            fill_ink(cr, rgb(0xff1744), 1.5);
            break;
        case Body::minecart:
            polygon(cr, {{s.x - 70, s.y - 8}, {s.x + 24, s.y - 8}, {s.x + 16, s.y + 46}, {s.x - 60, s.y + 46}});
            fill_ink(cr, l.frame, 2.2);
            // All rivets are gathered in one path and painted by the single fill after the loop.
            // This works because circle starts a new sub-path each time, so no lines join them.
            for (double x = s.x - 62; x < s.x + 20; x += 12) {
                circle(cr, x, s.y - 2, 2);
                circle(cr, x + 4, s.y + 40, 2);
            }
            fill_only(cr, darker(l.frame, 0.4));
            // The lumps are painted one by one, from front to back, so each outline overlaps the
            // lump before it. Their lower parts are later covered by the cushion.
            for (double x = s.x - 60; x < s.x - 20; x += 13) {
                circle(cr, x, s.y - 12, 7);
                fill_ink(cr, rgb(0x9e9e9e), 1.6);
            }
            break;
        case Body::kart:
            // The front corners follow the front axle and the rear ones the seat, so the wedge
            // stretches between them.
            polygon(cr, {{f.front.x - 14, f.front.y - 34},
                         {s.x + 20, s.y + 4},
                         {s.x + 24, s.y + 36},
                         {f.front.x + 12, f.front.y - 26}});
            fill_ink(cr, l.frame, 2.2);
            circle(cr, s.x - 30, s.y + 22, 10);
            fill_ink(cr, kWhite, 1.6);
            label(cr, "5", s.x - 30, s.y + 22, 14, kInk, 0);
            stroke_ink_line(cr, {s.x - 62, s.y + 2}, {s.x - 70, s.y - 16}, rgb(0x424242), 3);
            // Overlaps the upper end of the tube above, which stops 4 lower and 2 further back, so
            // no gap shows.
            ellipse(cr, s.x - 72, s.y - 20, 4, 10);
            fill_ink(cr, rgb(0x212121), 1.5);
            break;
        case Body::tomahawk:
            panel(cr, f, l.frame);
            // The plank lines go on after the panel, because its fill would hide them, and before
            // the tool, which lies on top.
            for (double y = s.y + 10; y < s.y + 50; y += 10)
                stroke_line(cr, {s.x - 60, y}, {s.x + 20, y}, darker(l.frame, 0.3), 1.5);
            stroke_ink_line(cr, {s.x - 50, s.y + 40}, {s.x + 6, s.y + 8}, rgb(0xa1662f), 4);
            polygon(cr, {{s.x + 2, s.y + 2}, {s.x + 18, s.y + 2}, {s.x + 14, s.y + 20}});
            fill_ink(cr, rgb(0xb0bec5), 1.6);
            ellipse(cr, s.x - 52, s.y + 44, 4, 9);
            fill_ink(cr, l.accent, 1.3);
            break;
        case Body::rodeo:
            cairo_move_to(cr, s.x - 66, s.y - 4);
            cairo_curve_to(cr, s.x - 60, s.y - 22, s.x - 50, s.y - 10, s.x - 30, s.y - 8);
            cairo_curve_to(cr, s.x - 10, s.y - 8, s.x, s.y - 20, s.x + 10, s.y - 6);
            cairo_line_to(cr, s.x + 10, s.y + 20);
            cairo_line_to(cr, s.x - 62, s.y + 20);
            cairo_close_path(cr);
            fill_ink(cr, l.seat, 2.2);
            // The ring is stroked directly because the fill helpers would turn it into a solid
            // disc. It gets no ink outline.
            circle(cr, s.x - 28, s.y + 34, 10);
            set_colour(cr, rgb(0xd7ccc8));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_move_to(cr, f.front.x - 6, f.front.y - 40);
            cairo_curve_to(cr, f.front.x - 22, f.front.y - 50, f.front.x - 28, f.front.y - 62, f.front.x - 20,
                           f.front.y - 70);
            // The curve is open, so it is stroked and not filled: 7 wide in ink, then 4 in the
            // accent colour.
            stroke_inked(cr, l.accent, 4);
            break;
        case Body::buggy:
            // The raised top edge makes the panel reach 4 higher at the seat than in the other
            // plain panels.
            panel(cr, f, l.frame, 0, 4);
            for (double x = s.x - 56; x < s.x + 24; x += 11)
                stroke_line(cr, {x, s.y - 2}, {x - 2, s.y + 50}, darker(l.frame, 0.3), 1.5);
            circle(cr, s.x - 24, s.y + 22, 8);
            fill_ink(cr, l.accent, 1.6);
            circle(cr, s.x - 27, s.y + 21, 2);
            circle(cr, s.x - 21, s.y + 21, 2);
            fill_only(cr, kInk);
            break;
        case Body::horseshoe:
            panel(cr, f, l.frame);
            for (int i = 0; i < 3; ++i) {
                const Pt c{s.x - 48 + i * 24, s.y + 24};
                // The angles are radians and run through the top of the circle, about 200 to 344
                // degrees, which leaves the opening at the bottom. No new sub-path is needed,
                // since stroke_inked cleared the path in the previous round.
                cairo_arc(cr, c.x, c.y, 8, 3.5, 6.0);
                stroke_inked(cr, l.accent, 4);
            }
            break;
        case Body::chariot:
            cairo_move_to(cr, f.front.x - 10, s.y - 20);
            cairo_curve_to(cr, f.front.x + 10, s.y + 50, s.x, s.y + 60, s.x + 24, s.y + 40);
            cairo_line_to(cr, s.x + 24, s.y + 4);
            cairo_line_to(cr, s.x - 40, s.y + 4);
            // This curve ends on the starting point, so the outline has no gap although the path
            // is never closed. Keep the two points equal when changing the shape; the stallion,
            // boat and rocket outlines work the same way.
            cairo_curve_to(cr, s.x - 60, s.y, f.front.x, s.y - 10, f.front.x - 10, s.y - 20);
            fill_ink(cr, l.frame, 2.2);
            for (double x = s.x - 40; x < s.x + 20; x += 12) {
                star(cr, x, s.y + 24, 4, 1.8, 5, 0);
                fill_only(cr, l.seat);
            }
            break;
        case Body::stallion:
            // The neck is drawn first so that the head painted next covers its upper end.
            tube(cr, {s.x - 58, s.y + 4}, {f.front.x - 8, s.y - 34}, l.frame, 5);
            cairo_move_to(cr, f.front.x - 10, s.y - 30);
            cairo_curve_to(cr, f.front.x - 4, s.y - 58, f.front.x - 30, s.y - 62, f.front.x - 42, s.y - 42);
            cairo_line_to(cr, f.front.x - 34, s.y - 34);
            cairo_curve_to(cr, f.front.x - 26, s.y - 40, f.front.x - 22, s.y - 30, f.front.x - 10, s.y - 30);
            fill_ink(cr, l.frame, 2);
            circle(cr, f.front.x - 18, s.y - 48, 2.2);
            fill_only(cr, kInk);
            polygon(cr, {{f.front.x - 8, s.y - 54}, {f.front.x - 2, s.y - 64}, {f.front.x, s.y - 50}});
            fill_ink(cr, l.frame, 1.5);
            stroke_line(cr, {f.front.x - 4, s.y - 50}, {f.front.x + 4, s.y - 30}, l.accent, 4);
            stroke_line(cr, {s.x - 40, s.y + 10}, {s.x - 44, s.y + 40}, l.seat, 4);
            break;
        case Body::pagoda:
            panel(cr, f, l.frame);
            cairo_rectangle(cr, s.x - 58, s.y + 10, 80, 5);
            fill_flat(cr, l.accent, 1.2);
            for (double x = s.x - 44; x < s.x + 20; x += 20) {
                ellipse(cr, x, s.y + 32, 6, 8);
                fill_ink(cr, l.accent, 1.5);
            }
            // The roof's base is level with the top of the back post, 62 above the seat point, and
            // its middle lies at 44, close to the post top at 40.
            polygon(cr, {{s.x + 26, s.y - 62}, {s.x + 44, s.y - 74}, {s.x + 62, s.y - 62}});
            fill_ink(cr, l.accent, 1.6);
            break;
        case Body::katana:
            panel(cr, f, l.frame);
            for (int i = 0; i < 2; ++i) {
                const double y = s.y + 18 + i * 14;
                stroke_ink_line(cr, {s.x - 70, y - 6}, {s.x - 6, y}, l.accent, 3);
                // The handle starts where the blade ends and is painted second and wider, so it
                // covers the blade's round cap.
                stroke_ink_line(cr, {s.x - 6, y}, {s.x + 18, y + 2}, l.seat, 4);
            }
            break;
        case Body::coffin:
            // The two front corners follow the front axle and the other four the seat, so only the
            // nose stretches with the wheelbase.
            polygon(cr, {{f.front.x - 6, s.y - 2},
                         {s.x - 40, s.y - 10},
                         {s.x + 26, s.y - 4},
                         {s.x + 26, s.y + 36},
                         {s.x - 40, s.y + 46},
                         {f.front.x + 4, s.y + 30}});
            fill_ink(cr, l.frame, 2.2);
            stroke_line(cr, {s.x - 30, s.y + 2}, {s.x - 30, s.y + 34}, l.accent, 4);
            stroke_line(cr, {s.x - 40, s.y + 12}, {s.x - 20, s.y + 12}, l.accent, 4);
            break;
        case Body::dragon:
            panel(cr, f, l.frame);
            for (double x = s.x - 50; x < s.x + 20; x += 10) {
                // The spikes rise 10 above the seat point, and the cushion painted later covers
                // the lower half. Making them 5 or less would hide them almost entirely.
                polygon(cr, {{x, s.y}, {x + 5, s.y - 10}, {x + 10, s.y}});
                fill_ink(cr, l.accent, 1.2);
            }
            cairo_move_to(cr, f.front.x - 8, f.front.y - 40);
            cairo_curve_to(cr, f.front.x - 30, f.front.y - 70, f.front.x - 10, f.front.y - 96, f.front.x + 6,
                           f.front.y - 84);
            cairo_line_to(cr, f.front.x + 10, f.front.y - 40);
            cairo_close_path(cr);
            fill_ink(cr, l.frame, 2);
            circle(cr, f.front.x - 8, f.front.y - 80, 3);
            fill_only(cr, l.accent);
            polygon(
                cr,
                {{f.front.x - 18, f.front.y - 70}, {f.front.x - 34, f.front.y - 66}, {f.front.x - 20, f.front.y - 62}});
            fill_ink(cr, rgb(0xff6d00), 1.2);
            break;
        case Body::clunker:
            panel(cr, f, l.frame);
            // The patches have neither ink nor shade, so they read as stains on the panel and not
            // as separate parts.
            for (const Pt& p : {Pt{s.x - 40, s.y + 20}, Pt{s.x - 10, s.y + 36}, Pt{s.x + 10, s.y + 14}}) {
                ellipse(cr, p.x, p.y, 7, 5);
                fill_only(cr, rgb(0x6d3a1e));
            }
            for (double x = s.x - 54; x < s.x + 20; x += 9) {
                // The remainder varies the length without a random source, so the chair looks the
                // same in its own file and on the sheet. At x = 100 the remainder is 2 and the
                // strip is 12 long; at 109 it is 4 and the strip is 14.
                polygon(cr, {{x, s.y}, {x + 5, s.y}, {x + 2.5, s.y + 10 + std::fmod(x, 7.0)}});
                fill_ink(cr, l.accent, 1.1);
            }
            break;
        case Body::boat:
            cairo_move_to(cr, f.front.x - 24, s.y - 12);
            cairo_line_to(cr, s.x + 30, s.y - 6);
            cairo_line_to(cr, s.x + 22, s.y + 40);
            cairo_curve_to(cr, s.x - 30, s.y + 50, f.front.x, s.y + 30, f.front.x - 24, s.y - 12);
            fill_ink(cr, l.frame, 2.2);
            // The width is worked out so that the stripe starts 10 before the front axle and ends
            // 24 behind the seat point, whatever the distance between the two.
            cairo_rectangle(cr, f.front.x - 10, s.y + 2, s.x - f.front.x + 34, 5);
            fill_only(cr, l.seat);
            for (double x = s.x - 40; x < s.x + 20; x += 20) {
                circle(cr, x, s.y + 20, 5);
                fill_ink(cr, rgb(0xb3e5fc), 1.8);
            }
            // The mast stands on the hull's front and is drawn over it. The pennant comes last so
            // that its edge covers the mast.
            tube(cr, {f.front.x - 2, s.y - 10}, {f.front.x - 2, s.y - 50}, rgb(0x8d6e63), 3);
            polygon(cr, {{f.front.x - 1, s.y - 50}, {f.front.x + 20, s.y - 44}, {f.front.x - 1, s.y - 38}});
            fill_ink(cr, l.accent, 1.4);
            break;
        case Body::sleigh:
            // The nose is lifted by 14 and the top by 6; the trim line below repeats these heights
            // by hand, 2 lower at each end.
            panel(cr, f, l.frame, 14, 6);
            stroke_line(cr, {f.front.x - 4, f.front.y - 42}, {s.x + 20, s.y - 6}, l.accent, 5);
            rounded_rect(cr, s.x - 30, s.y + 14, 22, 18, 2);
            fill_ink(cr, l.seat, 1.6);
            // The two bands cross in the middle of the 22 by 18 box, at 11 across and 9 down.
            stroke_line(cr, {s.x - 19, s.y + 14}, {s.x - 19, s.y + 32}, rgb(0xffd54f), 3);
            stroke_line(cr, {s.x - 30, s.y + 23}, {s.x - 8, s.y + 23}, rgb(0xffd54f), 3);
            circle(cr, s.x + 8, s.y + 24, 5);
            fill_ink(cr, rgb(0xffd54f), 1.4);
            break;
        case Body::aeronaut:
            // The wing goes under the panel, so it must be painted first; its tail end shows
            // behind the panel's rear edge at 26.
            polygon(cr, {{s.x - 50, s.y + 14}, {s.x + 30, s.y + 10}, {s.x + 40, s.y + 20}, {s.x - 40, s.y + 26}});
            fill_ink(cr, l.accent, 2);
            panel(cr, f, l.frame, 6);
            circle(cr, f.front.x - 12, f.front.y - 44, 5);
            fill_ink(cr, rgb(0x9e9e9e), 1.5);
            // Both blades form one path, so they share a single gradient. They leave a gap of 4
            // between them, centred on the hub at 44 above the front axle.
            ellipse(cr, f.front.x - 14, f.front.y - 60, 4, 14);
            ellipse(cr, f.front.x - 14, f.front.y - 28, 4, 14);
            fill_ink(cr, rgb(0x8d6e63), 1.5);
            break;
        case Body::hotrod:
        case Body::bonfire:
            panel(cr, f, l.frame, 4);
            flames_decal(cr, {f.front.x + 6, s.y + 14}, l.accent);
            // Both styles share the panel and flames; only this one adds three pipes, 6 apart,
            // that stick out behind the panel.
            if (l.body == Body::hotrod) {
                for (int i = 0; i < 3; ++i)
                    tube(cr, {s.x + 12, s.y + 30 + i * 6.0}, {s.x + 34, s.y + 26 + i * 6.0}, rgb(0xcfd8dc), 3);
            }
            break;
        case Body::mustang:
            panel(cr, f, l.frame, 2);
            stroke_line(cr, {f.front.x, s.y + 20}, {s.x + 22, s.y + 18}, l.accent, 5);
            stroke_line(cr, {f.front.x, s.y + 28}, {s.x + 22, s.y + 26}, l.accent, 5);
            stroke_line(cr, {s.x - 26, s.y + 6}, {s.x - 18, s.y + 16}, kInk, 1.5);
            stroke_line(cr, {s.x - 18, s.y + 16}, {s.x - 22, s.y + 26}, kInk, 1.5);
            break;
        case Body::camper:
            polygon(
                cr,
                {{f.front.x - 10, s.y - 30}, {s.x + 26, s.y - 30}, {s.x + 26, s.y + 40}, {f.front.x + 6, s.y + 40}});
            fill_ink(cr, l.frame, 2.2);
            // As with the boat's stripe, the width follows the wheelbase, here ending flush with
            // the body's rear edge at 26.
            cairo_rectangle(cr, f.front.x - 8, s.y + 26, s.x - f.front.x + 34, 8);
            fill_flat(cr, l.seat, 1.4);
            window(cr, f.front.x, s.y - 22, 22, 16, l.accent);
            window(cr, s.x - 40, s.y - 22, 22, 16, l.accent);
            break;
        case Body::rocket:
            cairo_move_to(cr, f.front.x - 36, s.y + 14);
            cairo_curve_to(cr, f.front.x - 20, s.y - 14, s.x - 40, s.y - 10, s.x + 24, s.y - 6);
            cairo_line_to(cr, s.x + 24, s.y + 40);
            cairo_curve_to(cr, s.x - 40, s.y + 44, f.front.x - 20, s.y + 40, f.front.x - 36, s.y + 14);
            fill_ink(cr, l.frame, 2.2);
            polygon(cr, {{s.x + 6, s.y - 4}, {s.x + 34, s.y - 30}, {s.x + 30, s.y}});
            fill_ink(cr, l.accent, 2);
            polygon(cr, {{s.x + 6, s.y + 38}, {s.x + 34, s.y + 58}, {s.x + 28, s.y + 36}});
            fill_ink(cr, l.accent, 2);
            circle(cr, s.x - 50, s.y + 14, 7);
            fill_ink(cr, rgb(0x81d4fa), 1.8);
            // The flame starts 2 behind the hull's rear edge at 24, so the hull's outline is not
            // painted over by its fill.
            polygon(cr, {{s.x + 26, s.y + 4}, {s.x + 56, s.y + 16}, {s.x + 26, s.y + 30}});
            fill_ink(cr, rgb(0xff9800), 1.6);
            break;
    }
}

// Paints one chair from back to front: tubes, backrest, decoration, cushion, then the rear hub.
// The context is rotated for the whole function, and the restore happens when the tilt object goes
// out of scope.
void draw_chair(cairo_t* cr, const ChairLook& l) {
    using namespace pose;
    Tilt tilt(cr, kChairRearAxle, kSettleTilt);
    // The pose gives points in the finished image. Turning them back into the upright frame here
    // makes the rotated context land them on their intended places. The rear axle is the pivot, so
    // it maps to itself.
    const Pt weld = tilt.design(kChairSeat);
    // The cushion sits under the rider's seat, a little below and behind the weld point.
    const Frame f{tilt.design(kChairRearAxle), tilt.design(kChairFrontAxle), {weld.x + 8, weld.y + 22}};
    frame_tubes(cr, f, l);
    backrest(cr, f, l);
    decorate(cr, f, l);
    seat(cr, f, l);
    // The hub comes last because it hides the tube ends that meet at the rear axle.
    circle(cr, f.rear.x, f.rear.y, 7);
    fill_ink(cr, l.frame, 2);
}

}  // namespace

// Writes one file for each table entry, then a sheet of the shop chairs. Files and sheet go
// through the same draw_chair, so a chair looks alike in both.
void make_chairs(const AssetDir& out) {
    using namespace pose;
    for (const ChairLook& c : kChairs) {
        // The lambda holds the table entry by reference and ignores the index, since each file
        // shows a single chair.
        save_frame(out, c.file, kChairW, kChairH, 0, [&](cairo_t* cr, int) { draw_chair(cr, c); });
    }
    for (const ChairLook& c : kOpponentChairs) {
        save_frame(out, c.file, kChairW, kChairH, 0, [&](cairo_t* cr, int) { draw_chair(cr, c); });
    }
    // The cell index is used directly as the table index, so reordering kChairs also reorders the
    // sheet. The cell count comes from the table and follows its size.
    save_sheet(out, "karsheet.png", kChairW, kChairH, static_cast<int>(kChairs.size()), 8,
               [](cairo_t* cr, int i) { draw_chair(cr, kChairs[static_cast<std::size_t>(i)]); });
}

}  // namespace assetgen
