#pragma once

#include <SDL.h>

namespace platform {

// A surface for pixels about to be written whole, which nothing fills first: SDL zeroes a new
// surface's pixels, a tenth of decoding a picture. SDL_FreeSurface frees it as any other.
SDL_Surface* unfilledSurface(int w, int h, Uint32 format);

}  // namespace platform
