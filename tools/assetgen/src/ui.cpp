/*
 * Draws the shared widgets as layered Cairo shapes, back to front, so that later layers cover
 * earlier ones. A button's two states come from one routine that differs only in the pressed flag,
 * so both images have the same size and layout. Paper and frame are laid out from the caller's
 * rectangle with fixed offsets and no randomness, so equal calls give equal pictures.
 */
#include "ui.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

void draw_button(cairo_t* cr, int w, int h, std::string_view text, const ButtonStyle& style, bool pressed) {
    const double lip = std::max(3.0, h * 0.08);
    const double r = std::min(w, h) * 0.3;
    // The face is h - 3 - lip high in both states and only its top moves. With h = 50 the lip is
    // 4: unpressed, the face covers 1.5 to 44.5 over a base that ends at 48.5; pressed, it covers
    // 5.5 to 48.5, just where the base was.
    const double top = pressed ? lip + 1.5 : 1.5;
    const Rgb face = pressed ? darker(style.colour, 0.18) : style.colour;
    if (!pressed) {
        rounded_rect(cr, 1.5, 1.5 + lip, w - 3, h - 3 - lip, r);
        fill_flat(cr, darker(style.colour, 0.4), 2.5);
    }
    rounded_rect(cr, 1.5, top, w - 3, h - 3 - lip, r);
    fill_ink(cr, face, 2.5);
    rounded_rect(cr, r * 0.6, top + 3, w - r * 1.2, (h - lip) * 0.22, r * 0.4);
    fill_only(cr, kWhite, pressed ? 0.12 : 0.3);
    if (!text.empty()) {
        label(cr, text, w / 2.0, top + (h - 3 - lip) / 2.0, style.label_size, style.label_colour,
              std::max(2.0, style.label_size * 0.16));
    }
}

void save_button_pair(const AssetDir& out, std::string_view normal, std::string_view pressed, int w, int h,
                      std::string_view text, const ButtonStyle& style) {
    save_frame(out, normal, w, h, 0, [&](cairo_t* cr, int) { draw_button(cr, w, h, text, style, false); });
    save_frame(out, pressed, w, h, 0, [&](cairo_t* cr, int) { draw_button(cr, w, h, text, style, true); });
}

void draw_paper(cairo_t* cr, double x, double y, double w, double h, Rgb tint) {
    // Walks the four edges clockwise. The wobble depends on i alone, so the shadow, the same
    // outline shifted by (4, 5), has exactly the sheet's shape.
    auto outline = [&](double dx, double dy) {
        cairo_new_path(cr);
        const int steps = 24;
        for (int i = 0; i <= steps; ++i) cairo_line_to(cr, dx + x + w * i / steps, dy + y + std::sin(i * 1.7) * 1.5);
        for (int i = 0; i <= steps; ++i)
            cairo_line_to(cr, dx + x + w + std::sin(i * 2.3) * 1.5, dy + y + h * i / steps);
        for (int i = steps; i >= 0; --i)
            cairo_line_to(cr, dx + x + w * i / steps, dy + y + h + std::sin(i * 1.3) * 1.5);
        for (int i = steps; i >= 0; --i) cairo_line_to(cr, dx + x + std::sin(i * 2.9) * 1.5, dy + y + h * i / steps);
        cairo_close_path(cr);
    };
    outline(4, 5);
    fill_only(cr, kBlack, 0.25);
    outline(0, 0);
    fill_ink(cr, tint, 2.5);
    // With h = 100 the lines fall 34, 58 and 82 below the top; a sheet of height 48 or less gets
    // none.
    for (double ly = y + 34; ly < y + h - 14; ly += 24)
        stroke_line(cr, {x + 16, ly}, {x + w - 16, ly}, rgb(0xc9dff2), 1.2);
}

void draw_wood_frame(cairo_t* cr, double x, double y, double w, double h, double width, Rgb wood) {
    cairo_rectangle(cr, x, y, w, h);
    cairo_rectangle(cr, x + width, y + width, w - 2 * width, h - 2 * width);
    // Even-odd leaves the inner rectangle open. Both rectangles run the same way round, so the
    // winding rule would fill it. The rule stays set in the context, hence the reset after the
    // fill.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_ink(cr, wood, 2.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double t = 0.3; t < 1; t += 0.3) {
        stroke_line(cr, {x + 6, y + width * t}, {x + w - 6, y + width * t}, darker(wood, 0.25), 1);
        stroke_line(cr, {x + 6, y + h - width * t}, {x + w - 6, y + h - width * t}, darker(wood, 0.25), 1);
    }
    for (const Pt& p : {Pt{x + width / 2, y + width / 2}, Pt{x + w - width / 2, y + width / 2},
                        Pt{x + width / 2, y + h - width / 2}, Pt{x + w - width / 2, y + h - width / 2}}) {
        circle(cr, p.x, p.y, std::min(4.0, width / 4));
        fill_ink(cr, rgb(0xb0bec5), 1.2);
    }
}

}  // namespace assetgen
