// Writes a PNG as it looks through red-green colour blindness:
//   colour_filter IN.png OUT.png deuteranopia|protanopia
#include "colour_blindness.h"

#include <SDL.h>
#include <SDL_image.h>

#include <iostream>
#include <string>

// Exits with 0 once the picture is written, 1 when loading, converting or saving fails, and 2 for
// wrong arguments.
int main(int argc, char** argv) {
    using quorvane_test::Dichromacy;
    // Any other argument count leaves this empty, which ends in the usage message before argv[1]
    // or argv[2] is read.
    const std::string kind = argc == 4 ? argv[3] : "";
    if (kind != "deuteranopia" && kind != "protanopia") {
        std::cerr << "usage: colour_filter IN.png OUT.png deuteranopia|protanopia\n";
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::cerr << "colour_filter: " << IMG_GetError() << "\n";
        return 1;
    }
    // filterSurface reads each pixel as 32-bit ARGB, so other formats must be converted first. The
    // result is a separate surface, so the loaded one can go at once.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!picture) {
        std::cerr << "colour_filter: " << SDL_GetError() << "\n";
        return 1;
    }
    quorvane_test::filterSurface(*picture, kind == "deuteranopia" ? Dichromacy::deuteranopia : Dichromacy::protanopia);
    const int saved = IMG_SavePNG(picture, argv[2]);
    if (saved != 0) std::cerr << "colour_filter: " << IMG_GetError() << "\n";
    SDL_FreeSurface(picture);
    return saved == 0 ? 0 : 1;
}
