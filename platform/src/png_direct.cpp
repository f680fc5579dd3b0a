/*
 * Reads a plain PNG straight into an SDL surface, giving null as soon as anything is not as
 * expected. The file is loaded whole, its chunks are checked and their compressed data joined, and
 * that is inflated into one buffer of filtered rows. The rows are then undone from top to bottom,
 * each into the surface, because a row's filter may need the finished row above it.
 */
#include "png_direct.h"

#include "unfilled_surface.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

namespace platform {
namespace {

constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::uint32_t kLargest = 1 << 14;  // pixels a side, as any picture the game reads

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | std::uint32_t{p[3]};
}

// Any failure gives an empty vector, which readChunks then refuses for lack of a signature.
std::vector<unsigned char> fileBytes(const std::string& file) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!in || std::fseek(in.get(), 0, SEEK_END) != 0) return {};
    const long size = std::ftell(in.get());
    if (size <= 0 || std::fseek(in.get(), 0, SEEK_SET) != 0) return {};
    std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
    if (std::fread(bytes.data(), 1, bytes.size(), in.get()) != bytes.size()) return {};
    return bytes;
}

struct Png {
    std::uint32_t width = 0, height = 0;
    int channels = 0;                       // 3 (RGB) or 4 (RGBA)
    std::vector<unsigned char> compressed;  // the data chunks' bytes, in order
};

// Reads 13 bytes unchecked: the caller has made sure of the chunk's length.
bool readHeader(const unsigned char* data, Png& png) {
    png.width = bigEndian(data);
    png.height = bigEndian(data + 4);
    const int depth = data[8], colour = data[9], compression = data[10], filter = data[11], interlace = data[12];
    // Colour types other than RGB and RGBA get 0 channels, which the test below refuses.
    png.channels = colour == 2 ? 3 : colour == 6 ? 4 : 0;
    return png.width > 0 && png.height > 0 && png.width <= kLargest && png.height <= kLargest && depth == 8 &&
           png.channels > 0 && compression == 0 && filter == 0 && interlace == 0;
}

bool isType(const unsigned char* type, const char* name) {
    return std::memcmp(type, name, 4) == 0;
}

// Chunk by chunk to the end chunk, each against its CRC. A transparent colour, or a critical
// chunk other than the palette (which RGB pictures may carry as a hint), is not read here.
bool readChunks(const std::vector<unsigned char>& bytes, Png& png) {
    if (bytes.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        return false;
    }
    bool header = false;
    // A chunk is at least 12 bytes: length, type and CRC, 4 each. The subtraction cannot wrap,
    // since `at` never passes the end.
    for (std::size_t at = kSignature.size(); bytes.size() - at >= 12;) {
        const std::uint32_t length = bigEndian(&bytes[at]);
        // Compared by subtraction so that a huge length cannot overflow: with 100 bytes left, the
        // data may take at most 88.
        if (length > bytes.size() - at - 12) return false;
        const unsigned char* type = &bytes[at + 4];
        const unsigned char* data = type + 4;
        // The CRC covers the type and the data but not the length, hence the 4 more bytes.
        if (libdeflate_crc32(0, type, std::size_t{length} + 4) != bigEndian(data + length)) return false;
        at += std::size_t{length} + 12;
        // Bit 0x20 makes an ASCII letter lower case, which marks a chunk that may be skipped: 'I'
        // (0x49) is critical, 't' (0x74) is not.
        const bool critical = (type[0] & 0x20) == 0;
        if (isType(type, "IEND")) return header && !png.compressed.empty();
        if (isType(type, "IHDR")) {
            if (header || length != 13 || !readHeader(data, png)) return false;
            header = true;
        } else if (!header || isType(type, "tRNS")) {
            return false;
        } else if (isType(type, "IDAT")) {
            png.compressed.insert(png.compressed.end(), data, data + length);
        } else if (critical && !isType(type, "PLTE")) {
            return false;
        }
    }
    return false;
}

// Exactly `size` bytes from the zlib stream, whose two-byte header must say deflate without a
// preset dictionary.
bool inflate(const std::vector<unsigned char>& compressed, unsigned char* out, std::size_t size) {
    if (compressed.size() < 2) return false;
    const unsigned method = compressed[0], flags = compressed[1];
    // For example 0x78 0x9C passes: the low four bits are 8, the high four 7, 0x789C is 30876 = 31
    // * 996, and bit 0x20 of the flags is clear.
    if ((method & 0x0f) != 8 || (method >> 4) > 7 || (method * 256 + flags) % 31 != 0 || (flags & 0x20) != 0) {
        return false;
    }
    const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> decompressor(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    std::size_t read = 0, written = 0;
    // Given somewhere to put the written count, libdeflate reports success for a short output too,
    // so the count has to be compared. The stream's trailing checksum is simply left unread.
    return decompressor &&
           libdeflate_deflate_decompress_ex(decompressor.get(), compressed.data() + 2, compressed.size() - 2, out, size,
                                            &read, &written) == LIBDEFLATE_SUCCESS &&
           written == size;
}

// Picks the neighbour nearest to left + up - upLeft. With 10, 20 and 15 that sum is 15, so upLeft
// wins. Ties go to left, then up, an order the PNG format fixes; another would decode wrong
// colours.
unsigned char paeth(int left, int up, int upLeft) {
    const int p = left + up - upLeft;
    const int toLeft = std::abs(p - left), toUp = std::abs(p - up), toUpLeft = std::abs(p - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<unsigned char>(left);
    return static_cast<unsigned char>(toUp <= toUpLeft ? up : upLeft);
}

// One row's filter undone, against the row above as undone (none above the first).
bool unfilterRow(int filter, const unsigned char* in, const unsigned char* above, unsigned char* row, std::size_t bytes,
                 std::size_t step) {
    if (filter == 0) {
        std::memcpy(row, in, bytes);
        return true;
    }
    if (filter < 1 || filter > 4) return false;
    for (std::size_t i = 0; i < bytes; ++i) {
        // `step` bytes back is the same channel of the pixel to the left, already undone in `row`.
        // Neighbours outside the picture count as 0.
        const int left = i >= step ? row[i - step] : 0, up = above ? above[i] : 0;
        const int upLeft = above && i >= step ? above[i - step] : 0;
        const int predicted = filter == 1   ? left
                              : filter == 2 ? up
                              : filter == 3 ? (left + up) / 2
                                            : paeth(left, up, upLeft);
        // The sum wraps at 256, as the format wants: 200 + 100 gives 44.
        row[i] = static_cast<unsigned char>(in[i] + predicted);
    }
    return true;
}

}  // namespace

std::shared_ptr<SDL_Surface> readGeneratedPng(const std::string& file) {
    Png png;
    if (!readChunks(fileBytes(file), png)) return nullptr;
    const auto step = static_cast<std::size_t>(png.channels), rowBytes = std::size_t{png.width} * step;
    // At the largest size, 16384 x 16384 RGBA, this is 65537 * 16384 = 1073758208 bytes, which
    // still fits a 32-bit size_t.
    const std::size_t size = (rowBytes + 1) * png.height;  // each row after its filter's byte
    // Without nothrow a failed allocation would throw; this way it ends in null like the other
    // failures.
    const std::unique_ptr<unsigned char[]> filtered(new (std::nothrow) unsigned char[size]);
    std::shared_ptr<SDL_Surface> surface(
        unfilledSurface(static_cast<int>(png.width), static_cast<int>(png.height),
                        png.channels == 4 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!filtered || !surface || !inflate(png.compressed, filtered.get(), size)) return nullptr;
    const unsigned char* above = nullptr;
    for (std::uint32_t y = 0; y < png.height; ++y) {
        const unsigned char* in = filtered.get() + y * (rowBytes + 1);
        // Rows are placed by the surface's pitch, which may exceed rowBytes where SDL pads them.
        auto* row = static_cast<unsigned char*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
        if (!unfilterRow(in[0], in + 1, above, row, rowBytes, step)) return nullptr;
        above = row;
    }
    return surface;
}

}  // namespace platform
