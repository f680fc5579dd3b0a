/*
 * Allocates the pixels itself and hands them to an SDL surface that then owns them.
 */
#include "unfilled_surface.h"

#include <cstddef>

namespace platform {

SDL_Surface* unfilledSurface(int w, int h, Uint32 format) {
    const int bytes = SDL_BYTESPERPIXEL(format);
    // Empty sizes and formats without whole bytes per pixel go to SDL's own call.
    if (w <= 0 || h <= 0 || bytes == 0 || SDL_ISPIXELFORMAT_FOURCC(format)) {
        return SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
    }
    // Rounds rows up to 4 bytes: 5 pixels of 3 bytes take 16.
    const int pitch = (w * bytes + 3) / 4 * 4;  // as SDL pitches its own
    void* pixels = SDL_malloc(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(h));
    if (!pixels) {
        SDL_OutOfMemory();
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, SDL_BITSPERPIXEL(format), pitch, format);
    if (!surface) {
        SDL_free(pixels);
        return nullptr;
    }
    surface->flags &= ~SDL_PREALLOC;  // its own now: SDL_FreeSurface frees them with SDL_free
    return surface;
}

}  // namespace platform
