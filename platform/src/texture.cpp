#include <platform/texture.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <optional>

namespace platform {
namespace {

struct Size {
    int width, height;
};

// The size from a PNG file's header, without decoding it.
std::optional<Size> pngSize(const std::string& file) {
    constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return std::nullopt;
    if (!std::equal(header.begin() + 12, header.begin() + 16, "IHDR")) return std::nullopt;
    auto bigEndian = [&header](std::size_t at) {
        return static_cast<long>(header[at]) << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    const long width = bigEndian(16), height = bigEndian(20);
    constexpr long kLargest = 1 << 14;
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return std::nullopt;
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

std::shared_ptr<SDL_Surface> owned(SDL_Surface* surface) {
    return {surface, [](SDL_Surface* s) { SDL_FreeSurface(s); }};
}

// A copy in 32-bit pixels with every row reversed.
std::shared_ptr<SDL_Surface> mirrored(SDL_Surface& picture) {
    auto copy = owned(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!copy) return nullptr;
    for (int y = 0; y < copy->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
        std::reverse(row, row + copy->w);
    }
    return copy;
}

}  // namespace

Texture::~Texture() {
    if (texture) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
}

std::shared_ptr<Texture> Texture::decodeInBackground(SDL_Renderer* renderer, const std::string& file) {
    const auto size = pngSize(file);
    if (!size) return nullptr;
    auto result = std::make_shared<Texture>();
    result->width = size->width;
    result->height = size->height;
    // IMG_Load keeps no state between calls, and SDL keeps its error message per thread.
    auto decode = [file] {
        auto surface = owned(IMG_Load(file.c_str()));
        return Decoded{surface, surface ? "" : IMG_GetError()};
    };
    result->pending_ = std::make_unique<Pending>(Pending{renderer, file, std::async(std::launch::async, decode)});
    return result;
}

std::shared_ptr<Texture> Texture::mirroredInBackground() const {
    if (!pending_) return nullptr;
    auto result = std::make_shared<Texture>();
    result->width = width;
    result->height = height;
    auto flip = [source = pending_->decoded] {
        const Decoded& decoded = source.get();
        if (!decoded.surface) return decoded;
        auto flipped = mirrored(*decoded.surface);
        return Decoded{flipped, flipped ? "" : SDL_GetError()};
    };
    result->pending_ = std::make_unique<Pending>(
        Pending{pending_->renderer, pending_->file + " (mirrored)", std::async(std::launch::async, flip)});
    return result;
}

SDL_Texture* Texture::ready() const {
    if (!pending_) return texture;
    const Decoded& decoded = pending_->decoded.get();
    if (decoded.surface) {
        texture = SDL_CreateTextureFromSurface(pending_->renderer, decoded.surface.get());
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        std::cerr << "image: cannot load " << pending_->file << ": " << decoded.error << "\n";
    }
    pending_.reset();
    return texture;
}

}  // namespace platform
