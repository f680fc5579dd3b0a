#pragma once

#include <future>
#include <memory>
#include <string>

struct SDL_Texture;
struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

// A picture in video memory, with the surface it was made from kept where a later save needs it.
// A picture from a file may still be decoding on another thread: its size is known at once, and
// it becomes a texture the first time it is drawn (ready() waits for the decoder if need be).
struct Texture {
    mutable SDL_Texture* texture = nullptr;  // null until ready() has made it
    SDL_Surface* surface = nullptr;          // kept for captures, so they can be saved as PNG later
    int width = 0;
    int height = 0;
    float pixelScale = 1;  // pixels per content unit (text and captures are made at more than 1)

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // Decodes the PNG file on another thread; null (and nothing started) when the file has no
    // readable PNG header.
    static std::shared_ptr<Texture> decodeInBackground(SDL_Renderer* renderer, const std::string& file);
    // The picture mirrored left to right, flipped on another thread from this one's decoded
    // pixels; null once this one is no longer decoding (it has been drawn).
    std::shared_ptr<Texture> mirroredInBackground() const;
    // The texture, made from the decoded picture on first use; null if there is none.
    SDL_Texture* ready() const;

private:
    struct Decoded {
        std::shared_ptr<SDL_Surface> surface;
        std::string error;
    };
    struct Pending {
        SDL_Renderer* renderer;
        std::string file;
        std::shared_future<Decoded> decoded;
    };
    mutable std::unique_ptr<Pending> pending_;
};

}  // namespace platform
