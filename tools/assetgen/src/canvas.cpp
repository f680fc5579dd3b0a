/*
 * Draws shapes, shaded fills, ink lines and text on a cairo context. The shape functions only
 * append to the context's current path; a fill or stroke function then paints that path and clears
 * it, so a caller builds first and paints second. Several shapes may be appended before one paint
 * call. Saved and Tilt undo state changes at the end of a scope, but cairo does not save the path
 * with that state, so a path built inside a scope outlives it.
 */
#include "canvas.hpp"

#include "png_writer.hpp"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace assetgen {

Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Members initialise in declaration order, so surface_ must stay declared before cr_, which is
// created from it.
Image::Image(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Image::~Image() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Image::save_png(const std::filesystem::path& file) const {
    write_png(surface_, file);
}

Tilt::Tilt(cairo_t* cr, Pt pivot, double degrees)
    : cr_(cr), pivot_(pivot), radians_(degrees * std::numbers::pi / 180.0) {
    // This save is paired with the restore in the destructor. The three calls after it rotate
    // about the pivot instead of the origin.
    cairo_save(cr_);
    cairo_translate(cr_, pivot.x, pivot.y);
    cairo_rotate(cr_, radians_);
    cairo_translate(cr_, -pivot.x, -pivot.y);
}

// Applies the opposite rotation about the pivot. With pivot (0, 0) and 90 degrees, image point (0,
// 10) gives (10, 0), which the tilted context draws back at (0, 10).
Pt Tilt::design(Pt image) const {
    const double dx = image.x - pivot_.x;
    const double dy = image.y - pivot_.y;
    const double c = std::cos(-radians_);
    const double s = std::sin(-radians_);
    return {pivot_.x + dx * c - dy * s, pivot_.y + dx * s + dy * c};
}

void set_colour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void circle(cairo_t* cr, double x, double y, double r) {
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    // The scale applies only while the points are added, so a later outline keeps an even width.
    // Both radii must be non-zero, or cairo_scale puts the context in an error state.
    Saved keep(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double pi = std::numbers::pi;
    cairo_new_sub_path(cr);
    // Each arc is joined to the previous one by a straight edge; r should not exceed half of w or
    // h.
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void polygon(cairo_t* cr, std::initializer_list<Pt> points) {
    bool first = true;
    for (const Pt& p : points) {
        if (first) {
            cairo_new_sub_path(cr);
            cairo_move_to(cr, p.x, p.y);
            first = false;
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
    }
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double turn_deg) {
    // Half the angle between tips: 5 points give 10 vertices, 36 degrees apart. The quarter turn
    // subtracted below makes the first tip point up.
    const double step = std::numbers::pi / points;
    const double turn = turn_deg * std::numbers::pi / 180.0 - std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? r_out : r_in;
        const double a = turn + i * step;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void fill_ink(cairo_t* cr, Rgb c, double line_width) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // The shade spans the bounds of the whole path, so shapes painted together share one gradient,
    // slanted by 30% of their width.
    cairo_pattern_t* shade = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.3, y1);
    const Rgb top = lighter(c, 0.28);
    const Rgb bottom = darker(c, 0.22);
    cairo_pattern_add_color_stop_rgb(shade, 0.0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(shade, 0.45, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(shade, 0.62, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(shade, 1.0, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    if (line_width > 0) {
        set_colour(cr, kInk);
        cairo_set_line_width(cr, line_width);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void fill_union(cairo_t* cr, Rgb c, double line_width) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set_colour(cr, kInk);
    // Half of this stroke falls inside the shapes and is covered by the fill, so line_width 2
    // strokes 4 and leaves 2 visible outside.
    cairo_set_line_width(cr, 2 * line_width);
    cairo_stroke_preserve(cr);
    fill_ink(cr, c, 0);
}

void fill_flat(cairo_t* cr, Rgb c, double line_width) {
    set_colour(cr, c);
    cairo_fill_preserve(cr);
    if (line_width > 0) {
        set_colour(cr, kInk);
        cairo_set_line_width(cr, line_width);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

void fill_only(cairo_t* cr, Rgb c, double alpha) {
    set_colour(cr, c, alpha);
    cairo_fill(cr);
}

void stroke_line(cairo_t* cr, Pt a, Pt b, Rgb c, double width) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    set_colour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void stroke_ink_line(cairo_t* cr, Pt a, Pt b, Rgb c, double width) {
    stroke_line(cr, a, b, kInk, width + 3.0);
    stroke_line(cr, a, b, c, width);
}

void stroke_inked(cairo_t* cr, Rgb c, double width, double inkWidth) {
    set_colour(cr, kInk);
    cairo_set_line_width(cr, width + inkWidth);
    cairo_stroke_preserve(cr);
    set_colour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

namespace {

void select_face(cairo_t* cr, double size, Face face) {
    if (face == Face::bold) {
        cairo_select_font_face(cr, "Comic Neue", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    } else {
        cairo_select_font_face(cr, "Breip", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    }
    cairo_set_font_size(cr, size);
}

}  // namespace

double text_width(cairo_t* cr, std::string_view text, double size, Face face) {
    Saved keep(cr);
    select_face(cr, size, face);
    cairo_text_extents_t ext;
    // cairo needs a terminated string, which a string_view does not guarantee.
    const std::string s(text);
    cairo_text_extents(cr, s.c_str(), &ext);
    return ext.x_advance;
}

void label(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgb fill, double outline, Face face) {
    Saved keep(cr);
    select_face(cr, size, face);
    const std::string s(text);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    // Centres the inked box, not the advance: with cx 50, width 20 and bearing 1 the origin is 39
    // and the ink runs from 40 to 60.
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, s.c_str());
    if (outline > 0) {
        set_colour(cr, kInk);
        cairo_set_line_width(cr, outline);
        cairo_stroke_preserve(cr);
    }
    set_colour(cr, fill);
    cairo_fill(cr);
}

}  // namespace assetgen
