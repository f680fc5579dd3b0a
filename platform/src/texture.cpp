#include <platform/texture.h>

#include <SDL.h>

#include <iostream>

namespace platform {
namespace {

// On the software renderer a decoded picture streams: its pixels can then be read where they
// are, which is all a streaming texture there adds (SDL blends both kinds alike).
SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* pixels) {
    SDL_RendererInfo info;
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (!software || pixels->format->format != SDL_PIXELFORMAT_ABGR8888) {
        return SDL_CreateTextureFromSurface(renderer, pixels);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels->pixels, pixels->pitch) != 0) {
        SDL_DestroyTexture(texture);
        return SDL_CreateTextureFromSurface(renderer, pixels);
    }
    return texture;
}

}  // namespace

Texture::Texture(SDL_Renderer* renderer, std::string file, int pixelsWide, int pixelsHigh,
                 std::shared_future<DecodedPixels> pixels)
    : width(pixelsWide),
      height(pixelsHigh),
      pending_(std::make_unique<Pending>(Pending{renderer, std::move(file), std::move(pixels)})) {}

ShownBox ShownBox::mirrored(int pictureWidth) const {
    if (w >= pictureWidth) return *this;  // as wide as the picture, unknown among them
    return {pictureWidth - x - w, y, w, h};
}

Texture::~Texture() {
    if (texture) SDL_DestroyTexture(texture);
    if (surface) SDL_FreeSurface(surface);
}

SDL_Texture* Texture::ready() const {
    if (!pending_) return texture;
    const DecodedPixels& pixels = pending_->pixels.get();
    if (pixels.surface) {
        texture = makeTexture(pending_->renderer, pixels.surface.get());
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        rows = pixels.rows;
        frame = pixels.frame;
        shown = pixels.shown;
        cells = pixels.cells;
    } else {
        std::cerr << "image: cannot load " << pending_->file << ": " << pixels.error << "\n";
    }
    pending_.reset();  // the decoded pixels go, unless a mirrored copy still reads them
    return texture;
}

const std::shared_future<DecodedPixels>* Texture::decoding() const {
    return pending_ ? &pending_->pixels : nullptr;
}

}  // namespace platform
