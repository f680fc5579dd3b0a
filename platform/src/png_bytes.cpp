/*
 * Encodes a surface as PNG by giving SDL_image a write stream that appends to a string.
 */
#include "png_bytes.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {
namespace {

std::string& bytesOf(SDL_RWops* stream) {
    return *static_cast<std::string*>(stream->hidden.unknown.data1);
}

// A stream that only grows at its end: all an encoder writing a file front to back needs.
SDL_RWops* appendingStream(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    // The stream only borrows the string, which has to outlive it.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* s) -> Sint64 { return static_cast<Sint64>(bytesOf(s).size()); };
    stream->seek = [](SDL_RWops* s, Sint64 offset, int whence) -> Sint64 {
        const auto end = static_cast<Sint64>(bytesOf(s).size());
        // SDL_RWtell is a seek by 0 from the current place, so that is answered with the end; a
        // real move fails.
        return offset == 0 && whence != RW_SEEK_SET ? end : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* s, const void* data, size_t size, size_t count) -> size_t {
        bytesOf(s).append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not bytes.
        return count;
    };
    stream->close = [](SDL_RWops* s) {
        SDL_FreeRW(s);
        return 0;
    };
    return stream;
}

}  // namespace

std::optional<std::string> pngBytes(SDL_Surface* picture) {
    std::string bytes;
    SDL_RWops* stream = appendingStream(bytes);
    // The final 1 has SDL_image close the stream, which frees it through the close callback.
    if (!stream || IMG_SavePNG_RW(picture, stream, 1) != 0) return std::nullopt;
    return bytes;
}

}  // namespace platform
