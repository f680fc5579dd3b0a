#pragma once
// A picture file's pixels, as SDL_image's IMG_Load gives them (the same surface format, the same
// pixels). On the Linux desktop the PNGs the asset generator writes are read directly (see
// src/png_direct.h); anything else, or a file that fails, goes to IMG_Load.

#include <SDL.h>

#include <memory>
#include <string>

namespace platform {

// Null, with SDL's error set, if the file cannot be read as a picture.
std::shared_ptr<SDL_Surface> loadPicture(const std::string& file);

}  // namespace platform
