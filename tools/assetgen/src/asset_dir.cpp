/*
 * Turns drawing callbacks into PNG files, and text into plain files, inside one folder that is
 * created on construction. save_frame and save_sheet each make an Image, let the callback paint it
 * and then save it by name. paint_asset reads such a file back, so an image must be saved before
 * another can include it.
 */
#include "asset_dir.hpp"

#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>

namespace assetgen {

AssetDir::AssetDir(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::filesystem::create_directories(dir_);
}

void AssetDir::save(const Image& image, std::string_view name) const {
    image.save_png(path(name));
}

void AssetDir::write_text(std::string_view name, std::string_view content) const {
    std::ofstream file(path(name), std::ios::binary);
    file << content;
    // A failed open also leaves the stream in a failed state, so this one check covers both steps.
    if (!file) {
        throw std::runtime_error("cannot write " + path(name).string());
    }
}

void paint_asset(cairo_t* cr, const AssetDir& out, std::string_view name, double cx, double cy, double scale,
                 double degrees) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(out.path(name).c_str());
    // Cairo reports a missing or unreadable file through the surface's status, not through a null
    // pointer.
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(png);
        throw std::runtime_error("cannot read " + out.path(name).string());
    }
    Saved keep(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, degrees * std::numbers::pi / 180.0);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, png, -cairo_image_surface_get_width(png) / 2.0,
                             -cairo_image_surface_get_height(png) / 2.0);
    cairo_paint(cr);
    cairo_surface_destroy(png);
}

void save_frame(const AssetDir& out, std::string_view name, int w, int h, int index, const FrameDrawer& draw) {
    Image image(w, h);
    draw(image.cr(), index);
    out.save(image, name);
}

void save_sheet(const AssetDir& out, std::string_view name, int w, int h, int count, int columns,
                const FrameDrawer& draw) {
    // Rounds up, so 5 frames in 2 columns give (5 + 1) / 2 = 3 rows. columns must not be zero.
    const int rows = (count + columns - 1) / columns;
    Image sheet(w * columns, h * rows);
    for (int i = 0; i < count; ++i) {
        Saved keep(sheet.cr());
        cairo_translate(sheet.cr(), (i % columns) * w, (i / columns) * h);
        cairo_rectangle(sheet.cr(), 0, 0, w, h);
        // Keeps a drawing that overshoots its frame out of its neighbours.
        cairo_clip(sheet.cr());
        draw(sheet.cr(), i);
    }
    out.save(sheet, name);
}

}  // namespace assetgen
