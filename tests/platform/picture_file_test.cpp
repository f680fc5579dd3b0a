#include "headless_app.h"

#include <platform/picture_file.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

SurfacePtr surfaceOf(SDL_Surface* s) {
    return {s, SDL_FreeSurface};
}

// 30 x 20 in `format`, every pixel its own; where there is alpha, a clear band, a half-clear one
// and opaque rows.
SurfacePtr pattern(Uint32 format) {
    auto s = surfaceOf(SDL_CreateRGBSurfaceWithFormat(0, 30, 20, SDL_BITSPERPIXEL(format), format));
    if (!s) return s;
    if (s->format->palette) {
        SDL_Color colours[16];
        for (int i = 0; i < 16; ++i)
            colours[i] = {static_cast<Uint8>(i * 16), 80, static_cast<Uint8>(255 - i * 8), 255};
        SDL_SetPaletteColors(s->format->palette, colours, 0, 16);
    }
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const Uint8 alpha = y < 4 ? 0 : y < 8 ? static_cast<Uint8>(100 + x) : 255;
            const Uint32 pixel = s->format->palette ? static_cast<Uint32>((x + y) % 16)
                                                    : SDL_MapRGBA(s->format, static_cast<Uint8>(x * 8),
                                                                  static_cast<Uint8>(y * 12), 60, alpha);
            SDL_Rect dot{x, y, 1, 1};
            SDL_FillRect(s.get(), &dot, pixel);
        }
    }
    return s;
}

bool samePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.format->format != b.format->format || a.w != b.w || a.h != b.h) return false;
    const auto rowBytes = static_cast<std::size_t>(a.w * a.format->BytesPerPixel);
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, rowBytes) != 0) {
            return false;
        }
    }
    return true;
}

// One byte of the first compressed chunk's data changed, its CRC left as it was.
void damage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    const auto idat = bytes.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    bytes[idat + 10] = static_cast<char>(bytes[idat + 10] ^ 0x5a);
    std::ofstream(file, std::ios::binary) << bytes;
}

struct PictureCase {
    const char* name;
    Uint32 format;  // of the surface saved: RGBA, RGB and palette files
    bool damaged;
};

// The pixels come out as SDL_image's, whichever way a file is read; a damaged one is refused.
TEST(PictureFile, ReadsEveryKindOfFileAsSdlImageDoesAndRefusesADamagedOne) {
    quorvane_test::TempDir dir;
    ASSERT_EQ(SDL_Init(0), 0);
    for (const PictureCase& c :
         {PictureCase{"rgba", SDL_PIXELFORMAT_ARGB8888, false}, PictureCase{"rgb", SDL_PIXELFORMAT_RGB24, false},
          PictureCase{"palette", SDL_PIXELFORMAT_INDEX8, false},
          PictureCase{"damaged rgba", SDL_PIXELFORMAT_ARGB8888, true}}) {
        const auto file = (dir.path() / (std::string(c.name) + ".png")).string();
        const auto source = pattern(c.format);
        ASSERT_TRUE(source) << c.name;
        ASSERT_EQ(IMG_SavePNG(source.get(), file.c_str()), 0) << c.name;
        if (c.damaged) damage(file);
        const auto expected = surfaceOf(IMG_Load(file.c_str()));
        const auto read = platform::loadPicture(file);
        if (c.damaged) {
            EXPECT_FALSE(expected) << "SDL_image takes it, so the test shows nothing";
            EXPECT_FALSE(read) << c.name;
            continue;
        }
        ASSERT_TRUE(expected && read) << c.name;
        EXPECT_TRUE(samePixels(*read, *expected)) << c.name;
    }
    EXPECT_EQ(platform::loadPicture((dir.path() / "missing.png").string()), nullptr);
    SDL_Quit();
}

}  // namespace
