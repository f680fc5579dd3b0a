#include <platform/software_blend.h>
#include <platform/software_turn.h>
#include <platform/texture.h>

#include "unfilled_surface.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace platform {
namespace {

// The box a w x h copy turned about `centre` covers, as SDL sizes the surface it turns onto;
// the same double arithmetic, so that every rounding comes out the same.
SDL_Rect turnedBox(int w, int h, double angle, SDL_FPoint centre) {
    const double radians = angle * (std::numbers::pi / 180.0);
    const double s = std::sin(radians), c = std::cos(radians);
    double xs[4], ys[4];
    const double corners[4][2] = {{0.5, 0.5}, {w - 0.5, 0.5}, {0.5, h - 0.5}, {w - 0.5, h - 0.5}};
    for (int i = 0; i < 4; ++i) {
        const double x = corners[i][0] - centre.x, y = corners[i][1] - centre.y;
        xs[i] = c * x - s * y + centre.x;
        ys[i] = s * x + c * y + centre.y;
    }
    const int minX = static_cast<int>(std::floor(std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]))));
    const int maxX = static_cast<int>(std::ceil(std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]))));
    const int minY = static_cast<int>(std::floor(std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]))));
    const int maxY = static_cast<int>(std::ceil(std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]))));
    return {minX, minY, maxX - minX, maxY - minY};
}

// Which of `count` source pixels from `first` each of `size` drawn pixels shows, by SDL's
// nearest scaler's fixed point.
void scaledIndices(int first, int count, int size, std::vector<int>& out) {
    out.resize(static_cast<std::size_t>(size));
    const int step = (count << 16) / size;
    Uint32 position = static_cast<Uint32>(step / 2);
    for (int& index : out) {
        index = first + static_cast<int>(position >> 16);
        position += static_cast<Uint32>(step);
    }
}

// Floor and ceiling of n / d for d > 0.
std::int64_t floorDiv(std::int64_t n, std::int64_t d) {
    return n >= 0 ? n / d : -((-n + d - 1) / d);
}
std::int64_t ceilDiv(std::int64_t n, std::int64_t d) {
    return -floorDiv(-n, d);
}

// The first pixel of [from, to) that is not clear, or `to`; four at a time where all four are.
int firstShown(const Uint32* row, int from, int to) {
    while (from + 4 <= to && ((row[from] | row[from + 1] | row[from + 2] | row[from + 3]) >> 24) == 0) from += 4;
    while (from < to && (row[from] >> 24) == 0) ++from;
    return from;
}

// Past the last pixel of [from, to) that is not clear, or `from`.
int lastShown(const Uint32* row, int from, int to) {
    while (to - 4 >= from && ((row[to - 1] | row[to - 2] | row[to - 3] | row[to - 4]) >> 24) == 0) to -= 4;
    while (to > from && (row[to - 1] >> 24) == 0) --to;
    return to;
}

}  // namespace

// The pixels x of `span` whose fixed-point coordinate start + x * step lands on one of `count`
// source pixels: one run, since the coordinate is linear in x.
SoftwareTurn::Span SoftwareTurn::within(Span span, int start, int step, int count) {
    const std::int64_t last = (static_cast<std::int64_t>(count) << 16) - 1, v = start;
    std::int64_t lo = span.from, hi = static_cast<std::int64_t>(span.to) - 1;
    if (step > 0) {
        lo = std::max(lo, ceilDiv(-v, step));
        hi = std::min(hi, floorDiv(last - v, step));
    } else if (step < 0) {
        lo = std::max(lo, ceilDiv(v - last, -step));
        hi = std::min(hi, floorDiv(v, -step));
    } else if (v < 0 || v > last) {
        hi = lo - 1;
    }
    if (hi < lo) return {span.from, span.from};
    return {static_cast<int>(lo), static_cast<int>(hi) + 1};
}

SoftwareTurn::~SoftwareTurn() {
    for (auto& [picture, pixels] : pixels_) SDL_FreeSurface(pixels.surface);
    if (scratch_) SDL_DestroyTexture(scratch_);
}

// The part of the picture SDL would scale to w x h before turning it; none where SDL turns the
// picture's own pixels (and blends them from their own format), or draws in a way not copied here.
std::optional<SDL_Rect> SoftwareTurn::scaledPart(SDL_Texture* texture, const SDL_Rect& src, int w, int h,
                                                 double angle) const {
    Uint32 format = 0;
    int width = 0, height = 0;
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
    float scaleX = 0, scaleY = 0;
    SDL_Rect viewport;
    if (!texture || SDL_QueryTexture(texture, &format, nullptr, &width, &height) != 0) return std::nullopt;
    SDL_GetTextureScaleMode(texture, &scaleMode);
    SDL_GetTextureBlendMode(texture, &blendMode);
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool quarterTurns = static_cast<int>(angle / 90) == angle / 90;  // SDL has a path of its own
    SDL_Rect part{0, 0, width, height};
    if (format != SDL_PIXELFORMAT_ABGR8888 || scaleMode != SDL_ScaleModeNearest || blendMode != SDL_BLENDMODE_BLEND ||
        scaleX != 1 || scaleY != 1 || viewport.x != 0 || viewport.y != 0 || quarterTurns || w <= 0 || h <= 0 ||
        !SDL_IntersectRect(&src, &part, &part)) {
        return std::nullopt;
    }
    if (part.x == 0 && part.y == 0 && part.w == width && part.h == height && w == width && h == height) {
        return std::nullopt;
    }
    return part;
}

bool SoftwareTurn::copy(const Texture& picture, const SDL_Rect& src, const SDL_FRect& dst, double angle) {
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);  // as the renderer rounds the box
    const auto part = scaledPart(picture.texture, src, w, h, angle);
    const SDL_Surface* pixels = part ? pixelsOf(picture) : nullptr;
    if (!pixels) return false;
    const SDL_FPoint centre{dst.w / 2.0f, dst.h / 2.0f};
    const SDL_Rect box = turnedBox(w, h, angle, centre);
    SDL_Texture* const onto = scratch(box.w, box.h);
    if (!onto) return false;
    scaledIndices(part->x, part->w, w, columns_);
    scaledIndices(part->y, part->h, h, rows_);
    rowStarts_.resize(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        rowStarts_[i] = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                        static_cast<std::ptrdiff_t>(rows_[i]) * pixels->pitch);
    }
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(picture.texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture.texture, &a);
    SDL_SetTextureColorMod(onto, r, g, b);
    SDL_SetTextureAlphaMod(onto, a);
    // A strip at a time, blended while its pixels are fresh, and only the part of it with something
    // in it: blending a clear pixel leaves the target as it was.
    constexpr int kStripRows = 32;
    Span insides[kStripRows];
    const bool direct = blend_ && blend_->drawsOnScreen();
    const auto stripPixels = static_cast<std::size_t>(box.w) * kStripRows;
    if (direct && strip_.size() < stripPixels) strip_.resize(stripPixels);  // grown only: nothing to clear
    for (int top = 0; top < box.h; top += kStripRows) {
        const SDL_Rect strip{0, top, box.w, std::min(kStripRows, box.h - top)};
        void* out = strip_.data();
        int pitch = box.w * 4;
        if (!direct && SDL_LockTexture(onto, &strip, &out, &pitch) != 0) return top > 0;
        const SDL_Rect shown = turn(strip, box, centre, angle, static_cast<Uint8*>(out), pitch, insides);
        if (shown.w > 0) clearOutside(shown, top, insides, static_cast<Uint8*>(out), pitch);
        if (!direct) SDL_UnlockTexture(onto);
        if (shown.w <= 0) continue;
        const SDL_Rect at{static_cast<int>(dst.x) + box.x + shown.x, static_cast<int>(dst.y) + box.y + shown.y, shown.w,
                          shown.h};
        if (direct) {
            const Uint32* first = strip_.data() + static_cast<std::ptrdiff_t>(shown.y - top) * box.w + shown.x;
            blend_->blendStrip(first, box.w, at, {r, g, b, a});
        } else {
            SDL_RenderCopy(renderer_, onto, &shown, &at);
        }
    }
    return true;
}

// The rows of `strip`, each pixel from the source pixel SDL's turn reads in the scaled picture:
// clockwise, from the centres of the box's pixels, in 16.16 fixed point; clear where none. Gives
// the part of the strip outside which every pixel is clear. Only the pixels each row's source
// covers are written, into `insides`; the rest is left for clearOutside to clear where shown.
SDL_Rect SoftwareTurn::turn(const SDL_Rect& strip, const SDL_Rect& box, SDL_FPoint centre, double angle, Uint8* out,
                            int pitch, Span* insides) const {
    const double radians = angle * (std::numbers::pi / 180.0);
    const int stepSin = static_cast<int>(-std::sin(radians) * 65536.0);
    const int stepCos = static_cast<int>(std::cos(radians) * 65536.0);
    const int centreX = static_cast<int>(centre.x * 65536.0), centreY = static_cast<int>(centre.y * 65536.0);
    constexpr int kHalf = 1 << 15;
    const int w = static_cast<int>(columns_.size()), h = static_cast<int>(rows_.size());
    SDL_Point shownFrom{box.w, 0}, shownTo{0, 0};
    for (int y = strip.y; y < strip.y + strip.h; ++y) {
        const double fromX = box.x + 0 + 0.5 - centre.x, fromY = box.y + y + 0.5 - centre.y;
        const int sx = static_cast<int>((stepCos * fromX - stepSin * fromY) + centreX - kHalf);
        const int sy = static_cast<int>((stepSin * fromX + stepCos * fromY) + centreY - kHalf);
        auto* row = reinterpret_cast<Uint32*>(out + static_cast<std::ptrdiff_t>(y - strip.y) * pitch);
        const Span inside = within(within({0, box.w}, sx, stepCos, w), sy, stepSin, h);
        insides[y - strip.y] = inside;
        // SDL adds the steps up from the row's start. Within `inside` both coordinates lie in the
        // picture, so unsigned arithmetic gives the same indices without sign extension; two
        // pixels a round halve the loop's own work.
        const auto du = static_cast<Uint32>(stepCos), dv = static_cast<Uint32>(stepSin);
        auto u = static_cast<Uint32>(sx) + static_cast<Uint32>(inside.from) * du;
        auto v = static_cast<Uint32>(sy) + static_cast<Uint32>(inside.from) * dv;
        auto source = [&](Uint32 uu, Uint32 vv) { return rowStarts_[vv >> 16][columns_[uu >> 16]]; };
        int x = inside.from;
        for (; x + 2 <= inside.to; x += 2, u += 2 * du, v += 2 * dv) {
            row[x] = source(u, v);
            row[x + 1] = source(u + du, v + dv);
        }
        if (x < inside.to) row[x] = source(u, v);
        const int first = firstShown(row, inside.from, inside.to);
        const int last = lastShown(row, first, inside.to) - 1;
        if (first > last) continue;
        if (shownTo.y == 0) shownFrom.y = y;
        shownFrom.x = std::min(shownFrom.x, first);
        shownTo = {std::max(shownTo.x, last + 1), y + 1};
    }
    return {shownFrom.x, shownFrom.y, shownTo.x - shownFrom.x, shownTo.y - shownFrom.y};
}

// Clears the pixels of `shown` (its rows counted from the strip's `top`) that no source pixel
// covers: only those are drawn from the strip.
void SoftwareTurn::clearOutside(const SDL_Rect& shown, int top, const Span* insides, Uint8* out, int pitch) {
    const int from = shown.x, to = shown.x + shown.w;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(out + static_cast<std::ptrdiff_t>(y - top) * pitch);
        const Span inside = insides[y - top];
        std::fill(row + from, row + std::clamp(inside.from, from, to), 0u);
        std::fill(row + std::clamp(inside.to, from, to), row + to, 0u);
    }
}

void SoftwareTurn::releaseUnused() {
    for (auto it = pixels_.begin(); it != pixels_.end();) {
        if (it->second.used && !it->second.picture.expired()) {
            it->second.used = false;
            ++it;
        } else {
            SDL_FreeSurface(it->second.surface);
            it = pixels_.erase(it);
        }
    }
}

// The picture's pixels in the target's format, read back once while it is being turned.
SDL_Surface* SoftwareTurn::pixelsOf(const Texture& picture) {
    auto it = pixels_.find(&picture);
    if (it != pixels_.end() && it->second.picture.lock().get() != &picture) {
        SDL_FreeSurface(it->second.surface);
        pixels_.erase(it);
        it = pixels_.end();
    }
    if (it == pixels_.end()) {
        auto owner = picture.weak_from_this();
        if (owner.expired()) return nullptr;  // only pictures held by shared pointers are kept
        it = pixels_
                 .emplace(&picture, Pixels{std::move(owner), readBack(picture.texture, picture.width, picture.height)})
                 .first;
    }
    it->second.used = true;
    return it->second.surface;
}

// Copied unblended and unmodulated onto a target of its own, and read from there.
SDL_Surface* SoftwareTurn::readBack(SDL_Texture* texture, int w, int h) const {
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* surface = unfilledSurface(w, h, SDL_PIXELFORMAT_ARGB8888);
    if (!copy || !surface) {
        if (copy) SDL_DestroyTexture(copy);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(texture, &blendMode);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Texture* const target = SDL_GetRenderTarget(renderer_);
    const bool read =
        SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0 &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(texture, blendMode);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_DestroyTexture(copy);
    if (read) return surface;
    SDL_FreeSurface(surface);
    return nullptr;
}

// One streaming picture, grown as needed, that each turned copy is written into and drawn from.
SDL_Texture* SoftwareTurn::scratch(int w, int h) {
    if (scratch_ && w <= scratchW_ && h <= scratchH_) return scratch_;
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratchW_ = std::max(w, scratchW_);
    scratchH_ = std::max(h, scratchH_);
    scratch_ =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, scratchW_, scratchH_);
    if (scratch_) SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_BLEND);
    return scratch_;
}

}  // namespace platform
