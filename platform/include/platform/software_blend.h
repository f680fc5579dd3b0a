#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

// An upright copy of a decoded picture on SDL's software renderer, pixel for pixel as
// SDL_RenderCopyF draws it there, in loops the compiler can vectorise. SDL blends these pictures
// into the screen's format one pixel at a time in its generic blitters: a scaled copy in one
// pass with premultiplying arithmetic, one reaching past the screen scaled onto a surface of its
// own first and then blended with other arithmetic. Both are followed here, rounding for
// rounding, straight onto the screen's own pixels.
class SoftwareBlend {
public:
    explicit SoftwareBlend(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The surface the renderer draws on while no target is set; none leaves every copy to SDL.
    void drawInto(SDL_Surface* screen) { screen_ = screen; }
    // Whether the renderer now draws on that surface, unscaled and unmoved.
    bool drawsOnScreen() const;
    // Draws the copy SDL_RenderCopyF would draw, with the picture's blending and modulation;
    // false where it is left to SDL (another target, a renderer scale or viewport, pictures not
    // streamed in the decoded format, a blending or scaling not followed here).
    bool copy(SDL_Texture* picture, const SDL_Rect& src, const SDL_FRect& dst);

    struct Modulation {
        std::uint32_t r = 255, g = 255, b = 255, a = 255;
    };
    // Blends rows of ARGB pixels, `pitch` pixels apart, onto the box `at` of the screen as SDL
    // blends an unscaled ARGB copy modulated by `mod`; false where it is left to SDL.
    bool blendStrip(const std::uint32_t* pixels, int pitch, const SDL_Rect& at, Modulation mod);

private:
    enum class Blend { premultiplied, packed, overwrite };
    struct Source {
        const std::uint8_t* pixels;
        int pitch;
    };
    struct Scaling {
        SDL_Rect src, dst;  // the source part scaled onto the target box
    };
    std::uint32_t* screenRow(int y) const;
    bool storesAlpha() const;
    SDL_Rect clipRect() const;
    void draw(const Source& source, const Scaling& scaling, const SDL_Rect& onto, Blend blend, Modulation mod);

    SDL_Renderer* renderer_;
    SDL_Surface* screen_ = nullptr;
    std::vector<std::uint32_t> row_;
    std::vector<int> columns_;
};

}  // namespace platform
