#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

struct SDL_Texture;
struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

// A picture's pixels as decoded off the main thread; no surface, and the reason, if it failed.
// Rows of a picture by what they let show behind them: above `shownFrom` every pixel is clear, from
// `opaqueFrom` down every pixel opaque (scenery: an empty sky, hills, then solid ground).
struct RowBands {
    int shownFrom = 0;
    int opaqueFrom = 1 << 30;
};

// A box of a picture's pixels; empty if it holds none.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

// A frame's clear window about a picture's middle, which a copy leaves out, and on each side of
// it a box of opaque pixels, which a copy at full opacity overwrites. All empty if none.
struct FrameBoxes {
    PixelBox window;
    std::array<PixelBox, 4> sides;  // above, left of, right of and below the window
};

// The smallest box holding every pixel of a picture that is not clear; the whole picture while
// unknown.
struct ShownBox {
    int x = 0, y = 0;
    int w = 1 << 30, h = 1 << 30;
    // The same box in the picture mirrored left to right.
    ShownBox mirrored(int pictureWidth) const;
};

// A picture in square cells, each clear, opaque or in between; no cells while unknown.
struct CellMap {
    enum Kind : std::uint8_t { clear, partial, opaque };
    static constexpr int kSize = 16;  // pixels a side; the last column and row may be narrower
    int columns = 0;
    std::vector<Kind> kinds;
    bool known() const { return !kinds.empty(); }
    Kind at(int column, int row) const { return kinds[static_cast<std::size_t>(row * columns + column)]; }
};

struct DecodedPixels {
    std::shared_ptr<SDL_Surface> surface;
    std::string error;
    RowBands rows;
    FrameBoxes frame;
    ShownBox shown;
    CellMap cells;
};

// A picture in video memory, with the surface it was made from kept where a later save needs it.
// A picture from a file may still be decoding on another thread: its size is known at once, and
// it becomes a texture, on the thread that draws, the first time it is drawn.
struct Texture : std::enable_shared_from_this<Texture> {
    mutable SDL_Texture* texture = nullptr;  // null until ready() has made it from decoded pixels
    SDL_Surface* surface = nullptr;          // kept for captures, so they can be saved as PNG later
    int width = 0;
    int height = 0;
    float pixelScale = 1;  // pixels per content unit (text and captures are made at more than 1)
    // A copy at full opacity overwrites what is behind its opaque rows, without blending, and
    // leaves out its clear rows. Unknown (every row blended) until the pixels are in.
    mutable RowBands rows;
    mutable FrameBoxes frame;
    // Outside it a copy leaves every pixel as it was, and the renderer may leave it out.
    mutable ShownBox shown;
    // Copied upright, its clear cells may be left out, its opaque ones overwrite.
    mutable CellMap cells;
    bool opaque() const { return rows.opaqueFrom <= 0; }

    Texture() = default;
    // A picture of the given size whose pixels are on their way; `file` names it in a diagnostic.
    Texture(SDL_Renderer* renderer, std::string file, int pixelsWide, int pixelsHigh,
            std::shared_future<DecodedPixels> pixels);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // The texture, made on the first call from the decoded pixels (waiting for them if need be);
    // null if there is none, with one diagnostic line if the pixels could not be decoded.
    SDL_Texture* ready() const;
    // The pixels on their way, until ready() has taken them; else null.
    const std::shared_future<DecodedPixels>* decoding() const;

private:
    struct Pending {
        SDL_Renderer* renderer;
        std::string file;
        std::shared_future<DecodedPixels> pixels;
    };
    mutable std::unique_ptr<Pending> pending_;
};

}  // namespace platform
