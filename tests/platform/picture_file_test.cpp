/*
 * Checks the platform's picture loaders against SDL_image, which serves as the reference decoder.
 * Test images are drawn on an SDL surface by pattern, written out as PNG files in a temporary
 * directory, sometimes damaged there, then decoded by both readers and compared byte by byte with
 * samePixels. When QUORVANE_PNG_DIRECT is defined, a second test assembles a PNG by hand so that
 * each row filter occurs, and puts it through the direct reader. The tests also check the
 * reference itself, so that a case which proves nothing fails instead of passing quietly.
 */
#include "headless_app.h"

#include <platform/picture_file.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#ifdef QUORVANE_PNG_DIRECT
#include "png_direct.h"

#include <libdeflate.h>
#endif

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Takes ownership of the surface. A null from a failed SDL call stays null, since unique_ptr does
// not run its deleter on null, so callers can test the result.
SurfacePtr surfaceOf(SDL_Surface* s) {
    return {s, SDL_FreeSurface};
}

// 30 x 20 in `format`, every pixel its own; where there is alpha, a clear band, a half-clear one
// and opaque rows.
SurfacePtr pattern(Uint32 format) {
    auto s = surfaceOf(SDL_CreateRGBSurfaceWithFormat(0, 30, 20, SDL_BITSPERPIXEL(format), format));
    if (!s) return s;
    // Only the first 16 palette entries are set, and the pixels below use only indices 0 to 15, by
    // (x + y) % 16.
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
            // A one-pixel fill lets SDL store the value at the format's own width, so the same
            // loop serves 1, 3 and 4 bytes a pixel. SDL_FillRect writes the value without
            // blending, so the clear rows keep their colour bytes too.
            SDL_Rect dot{x, y, 1, 1};
            SDL_FillRect(s.get(), &dot, pixel);
        }
    }
    return s;
}

// Rows are compared one at a time because each surface may pad its rows to a different pitch, and
// padding bytes mean nothing. The format check comes first, so a's row size holds for b as well.
// For palette surfaces this compares the indices, not the colours behind them.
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

enum class Damage { none, changedByte, cutShort };

// One byte of the first compressed chunk's data changed, its CRC left as it was; or the file cut
// off in the middle of that chunk.
void damage(const std::filesystem::path& file, Damage how) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    const auto idat = bytes.find("IDAT");
    // A failed assertion returns from this helper only; the calling test goes on with the file
    // undamaged.
    ASSERT_NE(idat, std::string::npos);
    // idat points at the chunk's type, so its data starts 4 bytes later and this is the seventh
    // data byte. XOR with a nonzero value is certain to change it.
    if (how == Damage::changedByte) bytes[idat + 10] = static_cast<char>(bytes[idat + 10] ^ 0x5a);
    // Keeps the 4 type bytes and 16 bytes of data.
    if (how == Damage::cutShort) bytes.resize(idat + 20);
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // anyone reads it again.
    std::ofstream(file, std::ios::binary) << bytes;
}

struct PictureCase {
    const char* name;
    Uint32 format;  // of the surface saved: RGBA, RGB and palette files
    Damage damaged;
};

// The pixels come out as SDL_image's, whichever way a file is read; a damaged one is refused.
TEST(PictureFile, ReadsEveryKindOfFileAsSdlImageDoesAndRefusesADamagedOne) {
    quorvane_test::TempDir dir;
    ASSERT_EQ(SDL_Init(0), 0);
    for (const PictureCase& c : {PictureCase{"rgba", SDL_PIXELFORMAT_ARGB8888, Damage::none},
                                 PictureCase{"rgb", SDL_PIXELFORMAT_RGB24, Damage::none},
                                 PictureCase{"palette", SDL_PIXELFORMAT_INDEX8, Damage::none},
                                 PictureCase{"damaged rgba", SDL_PIXELFORMAT_ARGB8888, Damage::changedByte},
                                 PictureCase{"rgba cut short", SDL_PIXELFORMAT_ARGB8888, Damage::cutShort}}) {
        const auto file = (dir.path() / (std::string(c.name) + ".png")).string();
        const auto source = pattern(c.format);
        ASSERT_TRUE(source) << c.name;
        ASSERT_EQ(IMG_SavePNG(source.get(), file.c_str()), 0) << c.name;
        if (c.damaged != Damage::none) damage(file, c.damaged);
        const auto expected = surfaceOf(IMG_Load(file.c_str()));
        const auto read = platform::loadPicture(file);
        if (c.damaged != Damage::none) {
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

#ifdef QUORVANE_PNG_DIRECT
// Appends one PNG chunk: data length, type, data, CRC. The CRC covers type and data but not the
// length, which is why the two are joined first.
void chunk(std::string& png, const char* type, const std::string& data) {
    // Most significant byte first, as PNG wants it: 13 becomes 00 00 00 0d.
    auto bigEndian = [&png](std::uint32_t v) {
        for (int shift : {24, 16, 8, 0}) png += static_cast<char>((v >> shift) & 0xff);
    };
    bigEndian(static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    png += typed;
    bigEndian(libdeflate_crc32(0, typed.data(), typed.size()));
}

// The pattern in RGBA, row y filtered with filter y % 5 (none, sub, up, average, Paeth): SDL_image's
// writer picks its own filters, and never some of them.
std::string everyFilterPng(const SDL_Surface& rgba) {
    std::string rows;
    // The unfiltered row before the current one. It starts as zeros because PNG filters take the
    // row above the first as zero.
    std::vector<unsigned char> above(static_cast<std::size_t>(rgba.w) * 4, 0);
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgba.pixels) + y * rgba.pitch;
        const int filter = y % 5;
        rows += static_cast<char>(filter);
        for (std::size_t i = 0; i < above.size(); ++i) {
            // Neighbours are the same channel one pixel back, hence 4 bytes, and count as 0 left
            // of the first pixel. They are original bytes, not filtered ones, because a decoder
            // predicts from what it has already restored.
            const int left = i >= 4 ? row[i - 4] : 0, up = above[i], upLeft = i >= 4 ? above[i - 4] : 0;
            // Paeth takes the neighbour nearest to left + up - upLeft, ties going to left, then
            // up. With left 10, up 20 and upLeft 15 the estimate is 15, the distances are 5, 5 and
            // 0, and upLeft is chosen.
            const int p = left + up - upLeft, toLeft = std::abs(p - left), toUp = std::abs(p - up);
            const int paeth = toLeft <= toUp && toLeft <= std::abs(p - upLeft) ? left
                              : toUp <= std::abs(p - upLeft)                   ? up
                                                                               : upLeft;
            const int predicted = std::array{0, left, up, (left + up) / 2, paeth}[static_cast<std::size_t>(filter)];
            // The difference wraps to a byte: 5 - 9 is stored as 252, and the decoder's 252 + 9
            // wraps back to 5.
            rows += static_cast<char>(row[i] - predicted);
        }
        std::memcpy(above.data(), row, above.size());
    }
    // The spare 1024 bytes leave room for data that hardly shrinks; libdeflate returns 0 when the
    // output does not fit. The resize then trims to the size really written.
    std::string compressed(rows.size() + 1024, '\0');
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    compressed.resize(
        libdeflate_zlib_compress(compressor, rows.data(), rows.size(), compressed.data(), compressed.size()));
    libdeflate_free_compressor(compressor);
    std::string header(13, '\0');
    // Width and height are 4-byte big-endian fields, and only their lowest byte is set, so this
    // holds for sides up to 255. The pattern is 30 by 20.
    header[3] = static_cast<char>(rgba.w);
    header[7] = static_cast<char>(rgba.h);
    header[8] = 8;  // bits a channel
    header[9] = 6;  // RGBA
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", compressed);
    chunk(png, "IEND", "");
    return png;
}

TEST(PictureFile, UndoesEveryRowFilterAsSdlImageDoes) {
    quorvane_test::TempDir dir;
    ASSERT_EQ(SDL_Init(0), 0);
    // RGBA32 means the bytes lie as R, G, B, A in memory on any machine, which is the order
    // everyFilterPng copies into the file.
    const auto source = pattern(SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(source);
    const auto file = (dir.path() / "filters.png").string();
    std::ofstream(file, std::ios::binary) << everyFilterPng(*source);
    const auto expected = surfaceOf(IMG_Load(file.c_str()));
    const auto read = platform::readGeneratedPng(file);  // not left to SDL_image
    ASSERT_TRUE(expected && read);
    EXPECT_TRUE(samePixels(*read, *expected));
    EXPECT_TRUE(samePixels(*read, *source)) << "the file does not hold the pattern, so the test shows nothing";
    SDL_Quit();
}
#endif

}  // namespace
