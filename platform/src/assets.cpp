#include <platform/assets.h>

#include "picture_decoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <future>
#include <iostream>

namespace platform {

TextureLibrary::TextureLibrary(SDL_Renderer* renderer, std::filesystem::path assetDir, Decoding decoding,
                               bool readShown)
    : renderer_(renderer),
      assetDir_(std::move(assetDir)),
      decoder_(std::make_unique<PictureDecoder>(decoding == Decoding::ahead, readShown)) {}

TextureLibrary::~TextureLibrary() = default;

std::shared_ptr<Texture> TextureLibrary::get(const std::string& file) {
    if (auto it = loaded_.find(file); it != loaded_.end()) return it->second;
    std::shared_ptr<Texture> result;
    const auto path = (assetDir_ / file).string();
    if (file.find('/') != std::string::npos || file.find("..") != std::string::npos) {
        std::cerr << "image: refusing a name outside the asset folder: " << file << "\n";
    } else if (const auto size = pngSize(path)) {
        result = std::make_shared<Texture>(renderer_, path, size->width, size->height,
                                           decoder_->decode(path, static_cast<long>(size->width) * size->height));
    } else if (SDL_Surface* surface = IMG_Load(path.c_str())) {
        result = std::make_shared<Texture>();
        result->texture = SDL_CreateTextureFromSurface(renderer_, surface);
        result->width = surface->w;
        result->height = surface->h;
        SDL_FreeSurface(surface);
        if (result->texture) SDL_SetTextureBlendMode(result->texture, SDL_BLENDMODE_BLEND);
    } else {
        std::cerr << "image: cannot load " << path << ": " << IMG_GetError() << "\n";
    }
    loaded_[file] = result;  // a missing picture is reported once
    return result;
}

void TextureLibrary::decodeAhead(FrameShare& share) {
    decoder_->decodeAhead(share);
}

// Flipped from the decoded pixels on the decoder's thread; by the renderer if the plain picture
// has already taken them, so that no picture is decoded twice.
std::shared_ptr<Texture> TextureLibrary::getMirrored(const std::string& file) {
    if (auto it = mirrored_.find(file); it != mirrored_.end()) return it->second;
    const auto picture = get(file);
    std::shared_ptr<Texture> result;
    if (const auto* pixels = picture ? picture->decoding() : nullptr) {
        result = std::make_shared<Texture>(
            renderer_, (assetDir_ / file).string() + " (mirrored)", picture->width, picture->height,
            decoder_->mirror(*pixels, static_cast<long>(picture->width) * picture->height));
    } else if (picture && picture->texture) {
        result = mirror(*picture);
    }
    mirrored_[file] = result;
    return result;
}

// Drawn once, flipped, into a picture of its own.
std::shared_ptr<Texture> TextureLibrary::mirror(const Texture& picture) {
    auto result = std::make_shared<Texture>();
    result->texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, picture.width, picture.height);
    if (!result->texture) {
        std::cerr << "image: cannot mirror a picture: " << SDL_GetError() << "\n";
        return nullptr;
    }
    result->width = picture.width;
    result->height = picture.height;
    result->rows = picture.rows;
    result->shown = picture.shown.mirrored(picture.width);
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, result->texture);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_NONE);  // copy alpha as it is
    SDL_RenderCopyEx(renderer_, picture.texture, nullptr, nullptr, 0, nullptr, SDL_FLIP_HORIZONTAL);
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(result->texture, SDL_BLENDMODE_BLEND);
    return result;
}

FontLibrary::FontLibrary(SDL_Renderer* renderer, const std::filesystem::path& assetDir)
    : renderer_(renderer), assetDir_(assetDir) {
    std::ifstream in(assetDir / "fonts.json");
    const auto table = nlohmann::json::parse(in, nullptr, false);
    if (!table.is_object()) {
        std::cerr << "fonts: no readable fonts.json in " << assetDir.string() << "\n";
        return;
    }
    for (const auto& [name, file] : table.items()) {
        if (file.is_string()) files_[name] = assetDir / file.get<std::string>();
    }
}

// Read once and kept: every size opens over the same bytes, with no file to open and read through
// again (in the browser each read of a file costs a trip through its JavaScript file system).
const FontLibrary::FileBytes* FontLibrary::bytes(const std::filesystem::path& file) const {
    if (auto it = bytes_.find(file); it != bytes_.end()) return it->second.data ? &it->second : nullptr;
    std::size_t size = 0;
    void* data = SDL_LoadFile(file.string().c_str(), &size);
    if (!data) std::cerr << "fonts: cannot read " << file.string() << ": " << SDL_GetError() << "\n";
    auto& kept = bytes_[file];  // an unreadable file is reported once
    kept = {std::unique_ptr<void, void (*)(void*)>(data, SDL_free), size};
    return data ? &kept : nullptr;
}

FontLibrary::~FontLibrary() {
    for (auto& [key, open] : open_) {
        if (open.font) TTF_CloseFont(open.font);
    }
}

// Each size and outline of a font is a font of its own, with its own glyphs: SDL_ttf forgets the
// glyphs it drew whenever a font's outline is set, so outlined and plain texts share none. Fitted
// texts ask for many sizes over a long session, so only the most recently used stay open.
TTF_Font* FontLibrary::open(const std::string& font, int pixelSize, int outlinePixels) const {
    const auto key = std::make_tuple(font, pixelSize, outlinePixels);
    if (auto it = open_.find(key); it != open_.end()) {
        it->second.lastUse = ++uses_;
        return it->second.font;
    }
    if (open_.size() >= kMaxOpenFonts) {
        const auto oldest = std::min_element(open_.begin(), open_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        if (oldest->second.font) TTF_CloseFont(oldest->second.font);
        open_.erase(oldest);
    }
    TTF_Font* opened = nullptr;
    if (auto file = files_.find(font); file != files_.end()) {
        if (const FileBytes* kept = bytes(file->second)) {
            opened = TTF_OpenFontRW(SDL_RWFromConstMem(kept->data.get(), static_cast<int>(kept->size)), 1, pixelSize);
            if (opened) TTF_SetFontOutline(opened, outlinePixels);
            if (!opened) std::cerr << "fonts: cannot open " << file->second.string() << ": " << TTF_GetError() << "\n";
        }
    } else {
        std::cerr << "fonts: unknown font \"" << font << "\"\n";
    }
    open_[key] = {opened, ++uses_};
    return opened;
}

// As the wrapping renderer sizes one line: the line's extent, at least the font's line height.
TextSize FontLibrary::measureLine(const std::string& text, const std::string& font, float size,
                                  float pixelScale) const {
    if (text.empty()) return {};
    TTF_Font* ttf = open(font, std::max(1, static_cast<int>(std::lround(size * pixelScale))), 0);
    int w = 0, h = 0;
    if (!ttf || TTF_SizeUTF8(ttf, text.c_str(), &w, &h) != 0 || w <= 0) return {};
    return {w, std::max(h, TTF_FontLineSkip(ttf))};
}

std::shared_ptr<Texture> FontLibrary::render(const std::string& text, const std::string& font, float size,
                                             float wrapWidth, TextAlign align, float pixelScale,
                                             float outlineWidth) const {
    if (text.empty()) return nullptr;
    TTF_Font* ttf = open(font, std::max(1, static_cast<int>(std::lround(size * pixelScale))),
                         static_cast<int>(std::lround(outlineWidth * pixelScale)));
    if (!ttf) return nullptr;
    TTF_SetFontWrappedAlign(ttf, align == TextAlign::left    ? TTF_WRAPPED_ALIGN_LEFT
                                 : align == TextAlign::right ? TTF_WRAPPED_ALIGN_RIGHT
                                                             : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    const auto wrapPixels = static_cast<Uint32>(std::max(0.0f, wrapWidth * pixelScale));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), white, wrapPixels);
    if (!surface) return nullptr;
    // Made a texture when first drawn, as a picture is: a text only measured (a size a fit tried,
    // any text of a headless run) costs none.
    std::promise<DecodedPixels> pixels;
    const int w = surface->w, h = surface->h;
    pixels.set_value({std::shared_ptr<SDL_Surface>(surface, SDL_FreeSurface), "", {}, {}, {}, {}});
    auto result = std::make_shared<Texture>(renderer_, "the text \"" + text + "\"", w, h, pixels.get_future().share());
    result->pixelScale = pixelScale;
    return result;
}

}  // namespace platform
