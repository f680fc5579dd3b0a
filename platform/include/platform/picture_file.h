#pragma once
// A picture file's pixels, as SDL_image's IMG_Load gives them (the same surface format, the same
// pixels). On the Linux desktop the PNGs the asset generator writes (8-bit RGB or RGBA, not
// interlaced) are read by libpng directly, skipping zlib's Adler-32 sum of the inflated pixels
// (a third of the decoding): every compressed chunk's CRC is still checked, so a damaged file is
// still refused. Anything else, or a file that fails, goes to IMG_Load.

#include <SDL.h>

#include <memory>
#include <string>

namespace platform {

// Null, with SDL's error set, if the file cannot be read as a picture.
std::shared_ptr<SDL_Surface> loadPicture(const std::string& file);

}  // namespace platform
