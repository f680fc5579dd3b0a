#pragma once

#include <memory>

struct SDL_Texture;
struct SDL_Surface;

namespace platform {

// A picture in video memory, with the surface it was made from kept where a later save needs it.
struct Texture {
    SDL_Texture* texture = nullptr;
    SDL_Surface* surface = nullptr;  // kept for captures, so they can be saved as PNG later
    int width = 0;
    int height = 0;
    float pixelScale = 1;  // pixels per content unit (text and captures are made at more than 1)

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();
};

}  // namespace platform
