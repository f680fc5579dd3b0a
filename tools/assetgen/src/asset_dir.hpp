// The flat output folder every family writes into.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "canvas.hpp"

namespace assetgen {

class AssetDir {
public:
    explicit AssetDir(std::filesystem::path dir);
    void save(const Image& image, std::string_view name) const;
    void write_text(std::string_view name, std::string_view content) const;
    std::filesystem::path path(std::string_view name) const { return dir_ / name; }

private:
    std::filesystem::path dir_;
};

// Paints an image already written to `out`, centred on (cx, cy), scaled and turned clockwise.
void paint_asset(cairo_t* cr, const AssetDir& out, std::string_view name, double cx, double cy, double scale = 1.0,
                 double degrees = 0.0);

// Draws one frame at the origin of a frame-sized area.
using FrameDrawer = std::function<void(cairo_t*, int index)>;

// Renders `count` frames of one size into a sheet of `columns` frames per row.
void save_frame(const AssetDir& out, std::string_view name, int w, int h, int index, const FrameDrawer& draw);
void save_sheet(const AssetDir& out, std::string_view name, int w, int h, int count, int columns,
                const FrameDrawer& draw);

}  // namespace assetgen
