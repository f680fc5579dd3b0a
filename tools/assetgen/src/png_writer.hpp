// PNG files written for cheap decoding: the game decodes every picture at each launch, and the
// browser build downloads them, so both the decoder's work and the size count.
#pragma once

#include <cairo.h>

#include <filesystem>

namespace assetgen {

// An ARGB32 surface as a PNG: RGB where every pixel is opaque (the game copies those without
// blending), else RGBA with straight alpha.
void write_png(cairo_surface_t* surface, const std::filesystem::path& file);

}  // namespace assetgen
