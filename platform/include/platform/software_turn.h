#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform {

class SoftwareBlend;
struct Texture;

// A turned copy on SDL's software renderer, pixel for pixel as SDL_RenderCopyExF draws it there,
// in one pass instead of three: SDL scales the source rectangle onto a fresh surface of the drawn
// size, turns that onto another one, and blends the result. Here the turn reads the picture's
// own pixels through the scaler's rows and columns, and SDL blends the result as before.
class SoftwareTurn {
public:
    explicit SoftwareTurn(SDL_Renderer* renderer) : renderer_(renderer) {}
    SoftwareTurn(const SoftwareTurn&) = delete;
    SoftwareTurn& operator=(const SoftwareTurn&) = delete;
    ~SoftwareTurn();

    // Draws the copy SDL_RenderCopyExF would draw, unflipped about the box's centre, with the
    // picture's blending and modulation; false where it is left to SDL (a quarter turn, a
    // renderer scale, linear scaling, pixels other than the decoded pictures').
    bool copy(const Texture& picture, const SDL_Rect& src, const SDL_FRect& dst, double angle);
    // Blends the turned strips through `blend` where it draws on the screen, instead of SDL.
    void blendWith(SoftwareBlend* blend) { blend_ = blend; }
    // Lets go of the pictures' pixels not turned since the last call.
    void releaseUnused();

private:
    struct Pixels {
        std::weak_ptr<const Texture> picture;  // an address reused by a later picture is not this one
        SDL_Surface* surface = nullptr;
        bool used = true;
    };
    struct Span {
        int from, to;
    };
    static Span within(Span span, int start, int step, int count);
    std::optional<SDL_Rect> scaledPart(SDL_Texture* texture, const SDL_Rect& src, int w, int h, double angle) const;
    SDL_Rect turn(const SDL_Rect& strip, const SDL_Rect& box, SDL_FPoint centre, double angle, std::uint8_t* out,
                  int pitch, Span* insides) const;
    static void clearOutside(const SDL_Rect& shown, int top, const Span* insides, std::uint8_t* out, int pitch);
    SDL_Surface* pixelsOf(const Texture& picture);
    SDL_Surface* readBack(SDL_Texture* texture, int w, int h) const;
    SDL_Texture* scratch(int w, int h);

    SDL_Renderer* renderer_;
    SoftwareBlend* blend_ = nullptr;
    std::vector<std::uint32_t> strip_;  // a strip turned for the blend, rows box-wide
    std::map<const Texture*, Pixels> pixels_;
    SDL_Texture* scratch_ = nullptr;
    int scratchW_ = 0, scratchH_ = 0;
    std::vector<int> columns_, rows_;
    std::vector<const std::uint32_t*> rowStarts_;
};

}  // namespace platform
