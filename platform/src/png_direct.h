#pragma once
// The asset generator's PNGs (8-bit RGB or RGBA, not interlaced, no transparent colour) read
// directly: every chunk checked against its CRC, the pixels inflated by libdeflate in one call
// (a fifth of zlib's instructions, as libpng streams them), each row's filter undone. The zlib
// stream's Adler-32 sum is not checked: the chunks' CRCs already cover every byte of it.

#include <SDL.h>

#include <memory>
#include <string>

namespace platform {

// The pixels as IMG_Load gives them (RGB24 or RGBA32); null for a file it does not read so,
// damaged or another kind, which is then left to IMG_Load.
std::shared_ptr<SDL_Surface> readGeneratedPng(const std::string& file);

}  // namespace platform
