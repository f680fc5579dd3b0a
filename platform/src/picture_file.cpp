#include <platform/picture_file.h>

#include <SDL_image.h>

#include <memory>

#ifdef QUORVANE_PNG_DIRECT
#include "unfilled_surface.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>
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
namespace {

struct Header {
    png_uint_32 width = 0, height = 0;
    int depth = 0, colour = 0, interlace = 0;
    bool transparentColour = false;
};

// Each step that libpng may leave by longjmp holds nothing that needs destroying.
bool readHeader(png_structp png, png_infop info, Header& h) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    png_get_IHDR(png, info, &h.width, &h.height, &h.depth, &h.colour, &h.interlace, nullptr, nullptr);
    h.transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    return true;
}

bool readRows(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// What IMG_Load makes of such a file: RGB24 or RGBA32 (bytes in the file's order).
Uint32 surfaceFormat(const Header& h) {
    if (h.depth != 8 || h.interlace != PNG_INTERLACE_NONE || h.transparentColour) return SDL_PIXELFORMAT_UNKNOWN;
    if (h.colour == PNG_COLOR_TYPE_RGB) return SDL_PIXELFORMAT_RGB24;
    if (h.colour == PNG_COLOR_TYPE_RGB_ALPHA) return SDL_PIXELFORMAT_RGBA32;
    return SDL_PIXELFORMAT_UNKNOWN;
}

std::shared_ptr<SDL_Surface> readPng(std::FILE* file) {
    png_structp png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp p, png_const_charp) { png_longjmp(p, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::shared_ptr<SDL_Surface> surface;
    Header h;
    if (info) {
        png_init_io(png, file);
        png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        const Uint32 format = readHeader(png, info, h) ? surfaceFormat(h) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
        if (format != SDL_PIXELFORMAT_UNKNOWN) {
            surface = {unfilledSurface(static_cast<int>(h.width), static_cast<int>(h.height), format), SDL_FreeSurface};
        }
    }
    if (surface) {
        std::vector<png_bytep> rows(h.height);
        for (png_uint_32 y = 0; y < h.height; ++y)
            rows[y] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
        if (!readRows(png, rows.data())) surface.reset();
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return surface;
}

}  // namespace

std::shared_ptr<SDL_Surface> loadPicture(const std::string& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (in) {
        if (auto surface = readPng(in.get())) return surface;
    }
    return sdlImage(file);
}
#else
std::shared_ptr<SDL_Surface> loadPicture(const std::string& file) {
    return sdlImage(file);
}
#endif

}  // namespace platform
