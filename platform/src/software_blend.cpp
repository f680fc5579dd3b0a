#include <platform/software_blend.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Which of `count` source pixels from `first` each of `size` drawn pixels shows, by SDL's
// nearest scaler's 16.16 fixed point; the same for an unscaled copy.
void nearestIndices(int first, int count, int size, std::vector<int>& out) {
    out.resize(static_cast<std::size_t>(size));
    const Uint32 step = static_cast<Uint32>((count << 16) / size);
    Uint32 position = step / 2;
    for (int& index : out) {
        index = first + static_cast<int>(position >> 16);
        position += step;
    }
}

// One axis of a scaled copy cut to [0, limit) of the clip, the source cut in proportion.
void clipAxis(double& srcFrom, double& srcTo, double& dstFrom, double& dstTo, int limit, double scale) {
    if (dstFrom < 0) {
        srcFrom -= dstFrom / scale;
        dstFrom = 0;
    }
    if (dstTo > limit) {
        srcTo -= (dstTo - limit) / scale;
        dstTo = limit;
    }
}

// A scaled copy that lies on the screen is clipped as SDL clips one: in doubles, the source
// part cut by the share of the box outside the clip, both rounded to whole pixels.
bool clippedScaling(const SDL_Rect& src, const SDL_Rect& dst, const SDL_Rect& clip, const SDL_Rect& picture,
                    SDL_Rect& part, SDL_Rect& onto) {
    const double scaleX = static_cast<double>(dst.w) / src.w, scaleY = static_cast<double>(dst.h) / src.h;
    double srcX0 = src.x, srcY0 = src.y, srcX1 = src.x + src.w, srcY1 = src.y + src.h;
    double dstX0 = dst.x - clip.x, dstY0 = dst.y - clip.y, dstX1 = dstX0 + dst.w, dstY1 = dstY0 + dst.h;
    clipAxis(srcX0, srcX1, dstX0, dstX1, clip.w, scaleX);
    clipAxis(srcY0, srcY1, dstY0, dstY1, clip.h, scaleY);
    dstX0 += clip.x, dstX1 += clip.x, dstY0 += clip.y, dstY1 += clip.y;
    auto whole = [](double v) { return static_cast<int>(std::round(v)); };
    part = {whole(srcX0), whole(srcY0), whole(srcX1 - srcX0), whole(srcY1 - srcY0)};
    onto = {whole(dstX0), whole(dstY0), whole(dstX1 - dstX0), whole(dstY1 - dstY0)};
    SDL_IntersectRect(&picture, &part, &part);
    SDL_IntersectRect(&clip, &onto, &onto);
    return onto.w > 0 && onto.h > 0 && part.w > 0 && part.h > 0;
}

// A product of two bytes divided by 255, kept in sixteen bits so that the loops vectorise.
Uint16 by255(Uint16 x) {
    return static_cast<Uint16>(x / 255);
}

// From the decoded pictures' ABGR, or from ARGB with the red and blue channels the other way;
// onto a screen without alpha the fourth byte comes out 0.
template <bool kFromAbgr, bool kStoreAlpha>
void premultipliedSpan(const Uint32* src, Uint32* dst, int n, SoftwareBlend::Modulation mod) {
    constexpr int kRed = kFromAbgr ? 0 : 16, kBlue = kFromAbgr ? 16 : 0;
    const auto mr = static_cast<Uint16>(mod.r), mg = static_cast<Uint16>(mod.g), mb = static_cast<Uint16>(mod.b),
               ma = static_cast<Uint16>(mod.a);
    for (int i = 0; i < n; ++i) {
        const Uint32 s = src[i], d = dst[i];
        const Uint16 a = by255(static_cast<Uint16>((s >> 24) * ma));
        const Uint16 r = by255(static_cast<Uint16>(by255(static_cast<Uint16>(((s >> kRed) & 0xff) * mr)) * a));
        const Uint16 g = by255(static_cast<Uint16>(by255(static_cast<Uint16>(((s >> 8) & 0xff) * mg)) * a));
        const Uint16 b = by255(static_cast<Uint16>(by255(static_cast<Uint16>(((s >> kBlue) & 0xff) * mb)) * a));
        const auto keep = static_cast<Uint16>(255 - a);
        const Uint32 outR = r + by255(static_cast<Uint16>(keep * ((d >> 16) & 0xff)));
        const Uint32 outG = g + by255(static_cast<Uint16>(keep * ((d >> 8) & 0xff)));
        const Uint32 outB = b + by255(static_cast<Uint16>(keep * (d & 0xff)));
        const Uint32 outA = a + by255(static_cast<Uint16>(keep * (d >> 24)));
        dst[i] = (kStoreAlpha ? outA << 24 : 0) | (outR << 16) | (outG << 8) | outB;
    }
}

// SDL moves two channels at a time by (s - d) * alpha >> 8 in 32 bits; no borrow crosses from
// one to the other, so each channel comes out as d + floor((s - d) * alpha / 256), which is
// (d * (256 - alpha) + s * alpha) >> 8 and stays within sixteen bits.
void packedSpan(const Uint32* src, Uint32* dst, int n) {
    for (int i = 0; i < n; ++i) {
        const Uint32 s = src[i], d = dst[i];
        const auto a = static_cast<Uint16>(s >> 24), keep = static_cast<Uint16>(256 - a);
        auto channel = [&](int from, int to) {
            const auto sc = static_cast<Uint16>((s >> from) & 0xff), dc = static_cast<Uint16>((d >> to) & 0xff);
            return static_cast<Uint32>(static_cast<Uint16>(dc * keep + sc * a) >> 8) << to;
        };
        const Uint32 outA = static_cast<Uint16>(a + (static_cast<Uint16>((d >> 24) * (255 - a)) >> 8));
        const Uint32 blended = (outA << 24) | channel(0, 16) | channel(8, 8) | channel(16, 0);
        const Uint32 opaque = (s & 0xff00ff00) | ((s & 0xff) << 16) | ((s >> 16) & 0xff);
        dst[i] = a == 0 ? d : a == 255 ? opaque : blended;
    }
}

// SDL's blend of an unmodulated ARGB copy: each channel (s * alpha >> 8) + (d * (255 - alpha) >> 8),
// the alpha channel's own as if alpha were 255; clear pixels are left, opaque ones copied.
void sameFormatSpan(const Uint32* src, Uint32* dst, int n) {
    for (int i = 0; i < n; ++i) {
        const Uint32 s = src[i], d = dst[i];
        const auto a = static_cast<Uint16>(s >> 24), keep = static_cast<Uint16>(255 - a);
        auto channel = [&](int at, Uint16 alpha) {
            const auto sc = static_cast<Uint16>((s >> at) & 0xff), dc = static_cast<Uint16>((d >> at) & 0xff);
            return static_cast<Uint32>(static_cast<Uint16>((static_cast<Uint16>(sc * alpha) >> 8) +
                                                           (static_cast<Uint16>(dc * keep) >> 8)))
                   << at;
        };
        const Uint32 blended = channel(24, 255) | channel(16, a) | channel(8, a) | channel(0, a);
        dst[i] = a == 0 ? d : a == 255 ? s : blended;
    }
}

void copySpan(const Uint32* src, Uint32* dst, int n) {
    std::copy(src, src + n, dst);
}

template <bool kStoreAlpha>
void swappedSpan(const Uint32* src, Uint32* dst, int n) {
    for (int i = 0; i < n; ++i) {
        const Uint32 s = src[i];
        dst[i] = (s & (kStoreAlpha ? 0xff00ff00 : 0x0000ff00)) | ((s & 0xff) << 16) | ((s >> 16) & 0xff);
    }
}

// Runs of pixels in blocks, each left as it is where all of it is clear and `clearKeeps` (blended,
// a clear pixel leaves the target as it was), copied where all of it is opaque and `opaqueCopies`,
// else blended.
template <typename Blend, typename Copy>
void inBlocks(const Uint32* src, Uint32* dst, int n, bool opaqueCopies, Blend blend, Copy copy,
              bool clearKeeps = true) {
    constexpr int kBlock = 8;
    int i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        Uint32 all = ~0u, any = 0;
        for (int j = 0; j < kBlock; ++j) {
            all &= src[i + j];
            any |= src[i + j];
        }
        if (clearKeeps && (any >> 24) == 0) continue;
        if (opaqueCopies && (all >> 24) == 255) {
            copy(src + i, dst + i, kBlock);
        } else {
            blend(src + i, dst + i, kBlock);
        }
    }
    if (i < n) blend(src + i, dst + i, n - i);
}

}  // namespace

bool SoftwareBlend::blendStrip(const Uint32* pixels, int pitch, const SDL_Rect& at, Modulation mod) {
    if (!drawsOnScreen()) return false;
    SDL_Rect onto;
    const SDL_Rect clip = clipRect();
    if (!SDL_IntersectRect(&at, &clip, &onto)) return true;
    SDL_RenderFlush(renderer_);
    const bool plain = (mod.r & mod.g & mod.b & mod.a) == 255;
    for (int y = onto.y; y < onto.y + onto.h; ++y) {
        const Uint32* from = pixels + static_cast<std::ptrdiff_t>(y - at.y) * pitch + (onto.x - at.x);
        Uint32* to = screenRow(y) + onto.x;
        if (plain) {
            inBlocks(from, to, onto.w, true, sameFormatSpan, copySpan);
        } else if (storesAlpha()) {
            inBlocks(
                from, to, onto.w, false,
                [&](const Uint32* s, Uint32* d, int count) { premultipliedSpan<false, true>(s, d, count, mod); },
                copySpan);
        } else {
            inBlocks(
                from, to, onto.w, false,
                [&](const Uint32* s, Uint32* d, int count) { premultipliedSpan<false, false>(s, d, count, mod); },
                copySpan, false);
        }
    }
    return true;
}

Uint32* SoftwareBlend::screenRow(int y) const {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen_->pixels) +
                                     static_cast<std::ptrdiff_t>(y) * screen_->pitch);
}

// A window's surface under X11 has no alpha channel, which SDL's blitters leave out or keep each
// in its own way.
bool SoftwareBlend::storesAlpha() const {
    return screen_->format->Amask != 0;
}

bool SoftwareBlend::drawsOnScreen() const {
    if (!screen_ || SDL_GetRenderTarget(renderer_) ||
        (screen_->format->format != SDL_PIXELFORMAT_ARGB8888 && screen_->format->format != SDL_PIXELFORMAT_RGB888)) {
        return false;
    }
    float scaleX = 0, scaleY = 0;
    SDL_Rect viewport;
    int w = 0, h = 0;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0 && viewport.w == screen_->w &&
           viewport.h == screen_->h && w == screen_->w && h == screen_->h;
}

// The renderer's clip on the screen, as its software backend sets it on the surface.
SDL_Rect SoftwareBlend::clipRect() const {
    SDL_Rect all{0, 0, screen_->w, screen_->h};
    if (!SDL_RenderIsClipEnabled(renderer_)) return all;
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_IntersectRect(&all, &clip, &clip)) return {0, 0, 0, 0};
    return clip;
}

bool SoftwareBlend::copy(SDL_Texture* picture, const SDL_Rect& src, const SDL_FRect& dst) {
    Uint32 format = 0;
    int access = 0, width = 0, height = 0;
    SDL_BlendMode blendMode = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scaleMode = SDL_ScaleModeLinear;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    if (!picture || SDL_QueryTexture(picture, &format, &access, &width, &height) != 0) return false;
    SDL_GetTextureBlendMode(picture, &blendMode);
    SDL_GetTextureScaleMode(picture, &scaleMode);
    SDL_GetTextureColorMod(picture, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture, &a);
    const bool modulated = (r & g & b) != 255 || a != 255;
    const bool blended = blendMode == SDL_BLENDMODE_BLEND;
    if (format != SDL_PIXELFORMAT_ABGR8888 || access != SDL_TEXTUREACCESS_STREAMING ||
        scaleMode != SDL_ScaleModeNearest || !(blended || (blendMode == SDL_BLENDMODE_NONE && !modulated)) ||
        !drawsOnScreen() || (!blended && !storesAlpha())) {
        return false;
    }
    const SDL_Rect whole{0, 0, width, height};
    SDL_Rect part = whole;
    const SDL_Rect box{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                       static_cast<int>(dst.h)};
    const SDL_FRect shown{0, 0, static_cast<float>(screen_->w), static_cast<float>(screen_->h)};
    if (!SDL_IntersectRect(&src, &part, &part) || !SDL_HasIntersectionF(&dst, &shown)) return true;
    if (box.w <= 0 || box.h <= 0) return false;

    const SDL_Rect clip = clipRect();
    const bool scaled = part.w != box.w || part.h != box.h;
    const bool onScreen = box.x >= 0 && box.y >= 0 && box.x + box.w <= screen_->w && box.y + box.h <= screen_->h;
    Scaling scaling{part, box};
    SDL_Rect onto;
    Blend blend = !blended ? Blend::overwrite : modulated ? Blend::premultiplied : Blend::packed;
    if (scaled && onScreen) {
        // Scaled and blended in one pass; only the premultiplying blender scales.
        if (!clippedScaling(part, box, clip, whole, scaling.src, scaling.dst)) return true;
        onto = scaling.dst;
        if (blended) blend = Blend::premultiplied;
    } else if (!SDL_IntersectRect(&box, &clip, &onto)) {
        return true;  // unscaled, or scaled whole onto a surface of its own: then cut to the clip
    }
    void* pixels = nullptr;
    int pitch = 0;
    SDL_RenderFlush(renderer_);  // what is queued is drawn first
    if (SDL_LockTexture(picture, nullptr, &pixels, &pitch) != 0) return false;
    draw({static_cast<const Uint8*>(pixels), pitch}, scaling, onto, blend, {r, g, b, a});
    SDL_UnlockTexture(picture);
    return true;
}

// The pixels of `onto`, each from the source pixel the scaling puts there.
void SoftwareBlend::draw(const Source& source, const Scaling& scaling, const SDL_Rect& onto, Blend blend,
                         Modulation mod) {
    nearestIndices(scaling.src.x, scaling.src.w, scaling.dst.w, columns_);
    const Uint32 rowStep = static_cast<Uint32>((scaling.src.h << 16) / scaling.dst.h);
    row_.resize(static_cast<std::size_t>(onto.w));
    const int skip = onto.x - scaling.dst.x;
    const bool plain = (mod.r & mod.g & mod.b & mod.a) == 255;
    const Uint32* gathered = nullptr;  // a source row scaled up shows on several rows in a row
    for (int y = onto.y; y < onto.y + onto.h; ++y) {
        const Uint32 position = rowStep / 2 + static_cast<Uint32>(y - scaling.dst.y) * rowStep;
        const auto* from = reinterpret_cast<const Uint32*>(
            source.pixels +
            static_cast<std::ptrdiff_t>(scaling.src.y + static_cast<int>(position >> 16)) * source.pitch);
        if (from != gathered) {
            for (int x = 0; x < onto.w; ++x)
                row_[static_cast<std::size_t>(x)] = from[columns_[static_cast<std::size_t>(x + skip)]];
            gathered = from;
        }
        Uint32* to = screenRow(y) + onto.x;
        switch (blend) {
            case Blend::premultiplied:
                if (storesAlpha()) {
                    inBlocks(
                        row_.data(), to, onto.w, plain,
                        [&](const Uint32* s, Uint32* d, int count) { premultipliedSpan<true, true>(s, d, count, mod); },
                        swappedSpan<true>);
                } else {
                    inBlocks(
                        row_.data(), to, onto.w, plain,
                        [&](const Uint32* s, Uint32* d, int count) {
                            premultipliedSpan<true, false>(s, d, count, mod);
                        },
                        swappedSpan<false>, false);
                }
                break;
            case Blend::packed:
                inBlocks(row_.data(), to, onto.w, true, packedSpan, swappedSpan<true>);
                break;
            case Blend::overwrite:
                swappedSpan<true>(row_.data(), to, onto.w);
                break;
        }
    }
}

}  // namespace platform
