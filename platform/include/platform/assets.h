#pragma once

#include <platform/display.h>
#include <platform/texture.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// Fonts by the game's names, through the one table "fonts.json" of the asset folder.
class FontLibrary {
public:
    FontLibrary(SDL_Renderer* renderer, const std::filesystem::path& assetDir);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Renders text at pixelScale pixels per unit; null for empty text or an unknown font.
    // White letters, to be tinted; with an outline, only the letters' outline of that width.
    std::shared_ptr<Texture> render(const std::string& text, const std::string& font, float size, float wrapWidth,
                                    TextAlign align, float pixelScale, float outlineWidth = 0) const;
    // The size render() gives a text of one line without a wrapping width, measured by the font
    // without rendering it.
    TextSize measureLine(const std::string& text, const std::string& font, float size, float pixelScale) const;

    // Fonts open at once, each at one pixel size; the least recently used closes for a new one.
    static constexpr std::size_t kMaxOpenFonts = 24;
    std::size_t openFonts() const { return open_.size(); }

private:
    struct OpenFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    struct FileBytes {
        std::unique_ptr<void, void (*)(void*)> data{nullptr, nullptr};
        std::size_t size = 0;
    };
    TTF_Font* open(const std::string& font, int pixelSize, int outlinePixels) const;
    const FileBytes* bytes(const std::filesystem::path& file) const;
    SDL_Renderer* renderer_;
    std::filesystem::path assetDir_;
    std::map<std::string, std::filesystem::path> files_;
    // Before open_: an open font reads its file's bytes until it closes.
    mutable std::map<std::filesystem::path, FileBytes> bytes_;
    mutable std::map<std::tuple<std::string, int, int>, OpenFont> open_;
    mutable std::uint64_t uses_ = 0;
};

class FrameShare;
class PictureDecoder;

// When a PNG file of the asset folder decodes.
enum class Decoding {
    ahead,     // on another thread from the moment it is asked for, while the scene goes on building
    whenDrawn  // on the drawing thread the first time it is drawn: a picture never drawn never is
};

// Images of the asset folder, each loaded once.
class TextureLibrary {
public:
    // `readShown`: find where each picture shows anything, for a renderer that leaves the rest out.
    TextureLibrary(SDL_Renderer* renderer, std::filesystem::path assetDir, Decoding decoding = Decoding::ahead,
                   bool readShown = false);
    ~TextureLibrary();
    TextureLibrary(const TextureLibrary&) = delete;
    TextureLibrary& operator=(const TextureLibrary&) = delete;
    // Null, with one diagnostic line, when the file is missing or cannot be read; one that cannot
    // be decoded is reported when first drawn, and draws nothing.
    std::shared_ptr<Texture> get(const std::string& file);
    // The picture mirrored left to right, made once: software renderers draw a mirrored copy
    // about three times slower than a plain one. Null if it cannot be made.
    std::shared_ptr<Texture> getMirrored(const std::string& file);
    const std::filesystem::path& assetDir() const { return assetDir_; }
    // Where pictures cannot decode on a thread of their own: a frame's share of the decoding.
    void decodeAhead(FrameShare& share);

private:
    std::shared_ptr<Texture> mirror(const Texture& picture);
    SDL_Renderer* renderer_;
    std::filesystem::path assetDir_;
    std::map<std::string, std::shared_ptr<Texture>> loaded_, mirrored_;
    std::unique_ptr<PictureDecoder> decoder_;  // last: it stops before the pictures go
};

}  // namespace platform
