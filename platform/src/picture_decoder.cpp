#include "picture_decoder.h"

#include "unfilled_surface.h"

#include <platform/picture_file.h>

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

std::shared_ptr<SDL_Surface> owned(SDL_Surface* surface) {
    return {surface, [](SDL_Surface* s) { SDL_FreeSurface(s); }};
}

// Whether every pixel of row y has the alpha bits `alpha`: none for clear, the whole mask for opaque.
bool rowIs(const SDL_Surface& surface, int y, Uint32 alpha) {
    const Uint32 mask = surface.format->Amask;
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    for (int x = 0; x < surface.w; ++x) {
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + x * 4, 4);
        if ((pixel & mask) != alpha) return false;
    }
    return true;
}

// A picture without an alpha channel or a transparent colour (the generator writes opaque
// pictures so) is opaque throughout; one with 8-bit alpha is read for its clear and opaque rows.
RowBands rowBands(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    if (f.palette || SDL_HasColorKey(const_cast<SDL_Surface*>(&surface))) return {};
    if (!SDL_ISPIXELFORMAT_ALPHA(f.format)) return {0, 0};
    if (f.BytesPerPixel != 4 || f.Amask >> f.Ashift != SDL_ALPHA_OPAQUE) return {};
    RowBands bands{0, surface.h};
    while (bands.shownFrom < surface.h && rowIs(surface, bands.shownFrom, 0)) ++bands.shownFrom;
    while (bands.opaqueFrom > bands.shownFrom && rowIs(surface, bands.opaqueFrom - 1, f.Amask)) --bands.opaqueFrom;
    return bands;
}

Uint8 alphaAt(const SDL_Surface& surface, int x, int y) {
    const SDL_PixelFormat& f = *surface.format;
    Uint32 pixel = 0;
    std::memcpy(&pixel, static_cast<const Uint8*>(surface.pixels) + y * surface.pitch + x * 4, 4);
    return static_cast<Uint8>((pixel & f.Amask) >> f.Ashift);
}

bool clearSpan(const SDL_Surface& surface, int y, int from, int to) {
    const Uint32 mask = surface.format->Amask;
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    for (int x = from; x < to; ++x) {
        Uint32 pixel = 0;
        std::memcpy(&pixel, row + x * 4, 4);
        if ((pixel & mask) != 0) return false;
    }
    return true;
}

// The clear run through the middle pixel's row, grown up and down while the rows stay clear
// across it: a frame's window, which a copy need not blend. Not the largest clear box, but it
// costs a few rows' reading.
PixelBox clearWindow(const SDL_Surface& surface) {
    const int midX = surface.w / 2, midY = surface.h / 2;
    if (surface.w == 0 || surface.h == 0 || alphaAt(surface, midX, midY) != 0) return {};
    int left = midX, right = midX + 1, top = midY, bottom = midY + 1;
    while (left > 0 && alphaAt(surface, left - 1, midY) == 0) --left;
    while (right < surface.w && alphaAt(surface, right, midY) == 0) ++right;
    while (top > 0 && clearSpan(surface, top - 1, left, right)) --top;
    while (bottom < surface.h && clearSpan(surface, bottom, left, right)) ++bottom;
    const PixelBox window{left, top, right - left, bottom - top};
    // A small one saves less than the copies it splits into cost.
    return window.w * window.h * 4 >= surface.w * surface.h ? window : PixelBox{};
}

bool opaqueColumn(const SDL_Surface& surface, int x, int from, int to) {
    for (int y = from; y < to; ++y) {
        if (alphaAt(surface, x, y) != SDL_ALPHA_OPAQUE) return false;
    }
    return true;
}

// The opaque run through the middle of `area`'s middle column, grown left and right while the
// columns stay opaque along it: the solid part of a frame's side.
PixelBox opaqueBox(const SDL_Surface& surface, const PixelBox& area) {
    if (area.empty()) return {};
    const int midX = area.x + area.w / 2, midY = area.y + area.h / 2;
    if (alphaAt(surface, midX, midY) != SDL_ALPHA_OPAQUE) return {};
    int top = midY, bottom = midY + 1, left = midX, right = midX + 1;
    while (top > area.y && alphaAt(surface, midX, top - 1) == SDL_ALPHA_OPAQUE) --top;
    while (bottom < area.y + area.h && alphaAt(surface, midX, bottom) == SDL_ALPHA_OPAQUE) ++bottom;
    while (left > area.x && opaqueColumn(surface, left - 1, top, bottom)) --left;
    while (right < area.x + area.w && opaqueColumn(surface, right, top, bottom)) ++right;
    const PixelBox box{left, top, right - left, bottom - top};
    return box.w * box.h * 4 >= area.w * area.h ? box : PixelBox{};
}

FrameBoxes frameBoxes(const SDL_Surface& surface) {
    const SDL_PixelFormat& f = *surface.format;
    if (f.palette || f.BytesPerPixel != 4 || !SDL_ISPIXELFORMAT_ALPHA(f.format)) return {};
    if (SDL_HasColorKey(const_cast<SDL_Surface*>(&surface))) return {};
    const PixelBox w = clearWindow(surface);
    if (w.empty()) return {};
    const int right = w.x + w.w, below = w.y + w.h;
    return {w,
            {opaqueBox(surface, {0, 0, surface.w, w.y}), opaqueBox(surface, {0, w.y, w.x, w.h}),
             opaqueBox(surface, {right, w.y, surface.w - right, w.h}),
             opaqueBox(surface, {0, below, surface.w, surface.h - below})}};
}

// Where a picture with alpha shows anything, as a box and as cells; nothing known without alpha.
void readShownParts(const SDL_Surface& surface, ShownBox& box, CellMap& cells) {
    const SDL_PixelFormat& f = *surface.format;
    if (f.palette || SDL_HasColorKey(const_cast<SDL_Surface*>(&surface)) || !SDL_ISPIXELFORMAT_ALPHA(f.format) ||
        f.BytesPerPixel != 4) {
        return;
    }
    constexpr int size = CellMap::kSize;
    cells.columns = (surface.w + size - 1) / size;
    const int rows = (surface.h + size - 1) / size;
    std::vector<bool> anyShown(static_cast<std::size_t>(cells.columns * rows)), allOpaque(anyShown.size(), true);
    int left = surface.w, right = 0, top = surface.h, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + x * 4, 4);
            const Uint32 alpha = (pixel & f.Amask) >> f.Ashift;
            const auto cell = static_cast<std::size_t>((y / size) * cells.columns + x / size);
            if (alpha != SDL_ALPHA_OPAQUE) allOpaque[cell] = false;
            if (alpha == 0) continue;
            anyShown[cell] = true;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    box = right <= left ? ShownBox{0, 0, 0, 0} : ShownBox{left, top, right - left, bottom - top};
    cells.kinds.resize(anyShown.size());
    for (std::size_t i = 0; i < anyShown.size(); ++i) {
        cells.kinds[i] = !anyShown[i] ? CellMap::clear : allOpaque[i] ? CellMap::opaque : CellMap::partial;
    }
}

// The picture's pixels in the renderer's ARGB8888, every row reversed. Pictures decoded as
// ABGR8888 (the generator's, with alpha) are swapped and reversed in one pass into a copy that
// nothing zeroes first: SDL's general converter takes three times as long. Any other goes
// through it.
std::shared_ptr<SDL_Surface> reversedPixels(SDL_Surface& source) {
    if (source.format->format != SDL_PIXELFORMAT_ABGR8888) {
        auto copy = owned(SDL_ConvertSurfaceFormat(&source, SDL_PIXELFORMAT_ARGB8888, 0));
        for (int y = 0; copy && y < copy->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
            std::reverse(row, row + copy->w);
        }
        return copy;
    }
    auto copy = owned(unfilledSurface(source.w, source.h, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; copy && y < copy->h; ++y) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source.pixels) + y * source.pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + y * copy->pitch);
        for (int x = 0, last = copy->w - 1; x <= last; ++x) {
            const Uint32 p = from[last - x];
            to[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);  // red and blue change places
        }
    }
    return copy;
}

// A copy in the renderer's 32-bit pixels with every row reversed.
DecodedPixels mirrored(const DecodedPixels& picture, bool readShown) {
    if (!picture.surface) return picture;
    auto copy = reversedPixels(*picture.surface);
    if (!copy) return {nullptr, SDL_GetError(), {}, {}, {}, {}};
    auto flipped = [w = copy->w](PixelBox box) {
        if (!box.empty()) box.x = w - box.x - box.w;
        return box;
    };
    const auto& [window, sides] = picture.frame;
    const FrameBoxes frame{flipped(window),
                           {flipped(sides[0]), flipped(sides[2]), flipped(sides[1]), flipped(sides[3])}};
    DecodedPixels result{copy, "", picture.rows, frame, {}, {}};  // the rows stay as they were
    if (readShown) readShownParts(*copy, result.shown, result.cells);
    return result;
}

DecodedPixels decoded(std::shared_ptr<SDL_Surface> surface, bool readShown) {
    if (!surface) return {nullptr, IMG_GetError(), {}, {}, {}, {}};
    DecodedPixels picture{surface, "", rowBands(*surface), frameBoxes(*surface), {}, {}};
    if (readShown) readShownParts(*surface, picture.shown, picture.cells);
    return picture;
}

}  // namespace

PictureDecoder::PictureDecoder(bool ahead, bool readShown) : ahead_(ahead), readShown_(readShown) {
    if (!ahead) return;
#ifdef __GLIBC__
    // glibc gives a new thread an allocator arena of its own. Pixels decoded into the decoder's
    // go back to it when the main thread frees them, where the main thread's own allocations never
    // reuse them: a race's peak memory grew by 1 to 3 MB.
    mallopt(M_ARENA_MAX, 1);
#endif
#ifndef __EMSCRIPTEN__  // the browser build has no threads: there decodeAhead spreads them over frames
    // SDL's own thread: SDL frees what it keeps for the thread (its error message) when it ends,
    // and on Android attaches it to the Java side that reads the asset files.
    thread_ = SDL_CreateThread(
        [](void* decoder) {
            static_cast<PictureDecoder*>(decoder)->work();
            return 0;
        },
        "pictures", this);
    if (!thread_) std::cerr << "image: no decoder thread, pictures decode on this one: " << SDL_GetError() << "\n";
#endif
}

PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    if (thread_) SDL_WaitThread(thread_, nullptr);
}

// Pictures keep no state between calls, and SDL keeps its error message per thread.
std::shared_future<DecodedPixels> PictureDecoder::decode(std::string file, long pixels) {
    return queue([file = std::move(file), shown = readShown_] { return decoded(loadPicture(file), shown); }, pixels);
}

// The source was queued first, and one thread takes the pictures in turn: it is decoded by now.
std::shared_future<DecodedPixels> PictureDecoder::mirror(std::shared_future<DecodedPixels> source, long pixels) {
    return queue([source = std::move(source), shown = readShown_] { return mirrored(source.get(), shown); }, pixels);
}

std::shared_future<DecodedPixels> PictureDecoder::queue(std::function<DecodedPixels()> job, long pixels) {
    if (!thread_ && !ahead_) return std::async(std::launch::deferred, std::move(job)).share();
    if (!thread_) {
        spread_.push_back({std::async(std::launch::deferred, std::move(job)).share(), pixels});
        return spread_.back().job;
    }
    std::packaged_task<DecodedPixels()> task(std::move(job));
    std::shared_future<DecodedPixels> result = task.get_future().share();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(task));
    }
    wake_.notify_one();
    return result;
}

void PictureDecoder::decodeAhead(FrameShare& share) {
    while (!spread_.empty()) {
        const Spread next = spread_.front();
        const bool drawn = next.job.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (!drawn && !share.runIfItFits(spreadPace_, static_cast<double>(next.pixels), [&next] { next.job.wait(); })) {
            return;
        }
        spread_.pop_front();
    }
}

void PictureDecoder::work() {
    for (;;) {
        std::packaged_task<DecodedPixels()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return closing_ || !jobs_.empty(); });
            if (closing_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

std::optional<PictureSize> pngSize(const std::string& file) {
    constexpr std::array<unsigned char, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
    if (!std::equal(kSignature.begin(), kSignature.end(), header.begin())) return std::nullopt;
    if (!std::equal(header.begin() + 12, header.begin() + 16, "IHDR")) return std::nullopt;
    auto bigEndian = [&header](std::size_t at) {
        return static_cast<long>(header[at]) << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    const long width = bigEndian(16), height = bigEndian(20);
    constexpr long kLargest = 1 << 14;
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return std::nullopt;
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

}  // namespace platform
