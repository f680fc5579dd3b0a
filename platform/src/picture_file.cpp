/*
 * Loads a picture file into a shared SDL surface, null on failure. With QUORVANE_PNG_DIRECT
 * defined, the direct PNG reader goes first and SDL_image takes what it turns down; otherwise
 * SDL_image reads everything.
 */
#include <platform/picture_file.h>

#include <SDL_image.h>

#include <memory>

#ifdef QUORVANE_PNG_DIRECT
#include "png_direct.h"
#endif

namespace platform {
namespace {

std::shared_ptr<SDL_Surface> sdlImage(const std::string& file) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) return nullptr;
    return {surface, SDL_FreeSurface};
}

}  // namespace

#ifdef QUORVANE_PNG_DIRECT
std::shared_ptr<SDL_Surface> loadPicture(const std::string& file) {
    if (auto surface = readGeneratedPng(file)) return surface;
    return sdlImage(file);
}
#else
std::shared_ptr<SDL_Surface> loadPicture(const std::string& file) {
    return sdlImage(file);
}
#endif

}  // namespace platform
