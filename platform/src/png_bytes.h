#pragma once
// A picture as the bytes of a PNG file, encoded in memory: written then like any other file,
// whole and by one rename, never half.

#include <optional>
#include <string>

struct SDL_Surface;

namespace platform {

// Nothing, with SDL_image's error set, when the picture cannot be encoded.
std::optional<std::string> pngBytes(SDL_Surface* picture);

}  // namespace platform
