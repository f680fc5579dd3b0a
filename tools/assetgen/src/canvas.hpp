// Drawing helpers shared by every asset family: one ink colour, shaded flat fills, labels.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace assetgen {

struct Rgb {
    double r, g, b;
    bool operator==(const Rgb&) const = default;
};

constexpr Rgb rgb(unsigned hex) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

inline constexpr Rgb kInk = rgb(0x2b1d16);
inline constexpr Rgb kWhite = rgb(0xffffff);
inline constexpr Rgb kBlack = rgb(0x000000);
inline constexpr Rgb kSkin = rgb(0xf6c6a0);

Rgb mix(Rgb a, Rgb b, double t);
inline Rgb lighter(Rgb c, double t = 0.35) {
    return mix(c, kWhite, t);
}
inline Rgb darker(Rgb c, double t = 0.3) {
    return mix(c, kBlack, t);
}

struct Pt {
    double x, y;
};

// An ARGB image that owns its cairo surface and context.
class Image {
public:
    Image(int width, int height);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void save_png(const std::filesystem::path& file) const;

private:
    int width_, height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// Saves and restores the cairo state around a scope.
class Saved {
public:
    explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    ~Saved() { cairo_restore(cr_); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    cairo_t* cr_;
};

// Turns the drawing clockwise by `degrees` around a pivot for the rest of the scope, so a
// part can be designed upright and still come out tilted around its joint points.
class Tilt {
public:
    Tilt(cairo_t* cr, Pt pivot, double degrees);
    ~Tilt() { cairo_restore(cr_); }
    Tilt(const Tilt&) = delete;
    Tilt& operator=(const Tilt&) = delete;
    // Where an image point lies in the upright design frame.
    Pt design(Pt image) const;

private:
    cairo_t* cr_;
    Pt pivot_;
    double radians_;
};

void set_colour(cairo_t* cr, Rgb c, double alpha = 1.0);
void circle(cairo_t* cr, double x, double y, double r);
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void polygon(cairo_t* cr, std::initializer_list<Pt> points);
void star(cairo_t* cr, double cx, double cy, double r_out, double r_in, int points, double turn_deg);

// Fills the current path with a top-lit shade of `c` and outlines it in ink; clears the path.
void fill_ink(cairo_t* cr, Rgb c, double line_width = 2.0);
// For overlapping sub-paths (foliage, fur): one outline around their union, then the shade.
void fill_union(cairo_t* cr, Rgb c, double line_width = 2.0);
// Same with a single flat colour.
void fill_flat(cairo_t* cr, Rgb c, double line_width = 2.0);
void fill_only(cairo_t* cr, Rgb c, double alpha = 1.0);
void stroke_line(cairo_t* cr, Pt a, Pt b, Rgb c, double width);
void stroke_ink_line(cairo_t* cr, Pt a, Pt b, Rgb c, double width);
// Strokes the current path in colour over an ink outline, and clears it.
void stroke_inked(cairo_t* cr, Rgb c, double width, double inkWidth = 3.0);

enum class Face { bold, hand };
// Text centred on (cx, cy) with an ink outline of `outline` width (0 for none).
void label(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgb fill, double outline = 3.0,
           Face face = Face::bold);
double text_width(cairo_t* cr, std::string_view text, double size, Face face = Face::bold);

}  // namespace assetgen
