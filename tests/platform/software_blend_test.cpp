// An upright copy on the software renderer comes out as SDL's own blitters draw it, pixel for pixel.
#include <platform/software_blend.h>

#include <SDL.h>

#include <gtest/gtest.h>

#include "software_screen.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One copy to draw: src is in the picture's pixels, dst on the target, where it may have fractions
// or lie partly or wholly outside.
struct BlendCase {
    std::string name;
    SDL_Rect src;
    SDL_FRect dst;
    SDL_BlendMode blending = SDL_BLENDMODE_BLEND;
    SDL_Color tint{255, 255, 255, 255};
    std::optional<SDL_Rect> clip{};
};

std::ostream& operator<<(std::ostream& out, const BlendCase& c) {
    return out << c.name;
}

// A software renderer on a 120 x 90 surface with a backdrop of every shade and part-clear
// pixels (a blend changes the screen's alpha too; a window's surface without alpha still has
// the byte), and a 32 x 16 streaming picture in the decoded pictures' format whose pixels run
// through clear, every part opacity and opaque.
class SoftwareBlendTest : public ::testing::TestWithParam<BlendCase>, protected SoftwareScreen {
protected:
    void SetUp() override { open(SDL_PIXELFORMAT_ARGB8888); }
    void open(Uint32 format) {
        TearDown();
        openScreen(format);
        // An ASSERT in openScreen only returns from openScreen, so the failure has to be asked for
        // here before a null renderer is used.
        if (HasFatalFailure()) return;
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, 32, 16);
        ASSERT_NE(picture, nullptr);
        std::vector<Uint32> pixels(32 * 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Columns 0 to 5 are clear and 24 to 31 opaque. Between them the alpha steps by 17
                // and wraps: x = 6 gives 102 in row 0 and 36 * 17 % 256 = 100 in row 1.
                const Uint32 alpha = x < 6 ? 0 : x > 23 ? 255 : static_cast<Uint32>((y * 30 + x) * 17 % 256);
                // ABGR8888 has alpha in the top byte, then blue, green and red. Green peaks at 225
                // and red at 248, but blue passes 255 and would spill into alpha without the
                // remainder.
                pixels[static_cast<std::size_t>(y * 32 + x)] =
                    alpha << 24 | static_cast<Uint32>((200 + x * y) % 256) << 16 | static_cast<Uint32>(y * 15) << 8 |
                    static_cast<Uint32>(x * 8);
            }
        }
        SDL_UpdateTexture(picture, nullptr, pixels.data(), 32 * 4);
    }
    // The picture goes before the renderer, because SDL_DestroyRenderer frees its textures too and
    // the pointer would then dangle. Null pointers are skipped, so open() can call this with
    // nothing open yet.
    void TearDown() override {
        if (picture) SDL_DestroyTexture(picture);
        closeScreen();
        picture = nullptr;
    }

    // Writes the surface's memory directly, past the renderer's queue, so queued copies are
    // flushed first or they would land on top of the new backdrop. Alpha runs from 155 to 254, so
    // no pixel is clear or opaque.
    void backdrop() {
        SDL_RenderFlush(renderer);
        for (int y = 0; y < target->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
            for (int x = 0; x < target->w; ++x) {
                row[x] = static_cast<Uint32>(155 + (x + y) % 100) << 24 | static_cast<Uint32>(x * 2) << 16 |
                         static_cast<Uint32>(y * 3 % 256) << 8 | static_cast<Uint32>((x * y) % 256);
            }
        }
    }

    // The target's pixels after drawing the copy over the backdrop, one way or the other.
    std::vector<Uint32> drawn(const BlendCase& c, bool ours, bool* blended = nullptr) {
        backdrop();
        SDL_SetTextureBlendMode(picture, c.blending);
        SDL_SetTextureColorMod(picture, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(picture, c.tint.a);
        SDL_RenderSetClipRect(renderer, c.clip ? &*c.clip : nullptr);
        platform::SoftwareBlend blend(renderer);
        blend.drawInto(target);
        // With ours false, copy() isn't called and SDL draws. SDL also draws when copy() declines,
        // so the pixels alone can't tell who drew them; blended reports that.
        const bool done = ours && blend.copy(picture, c.src, c.dst);
        if (blended) *blended = done;
        if (!done) SDL_RenderCopyF(renderer, picture, &c.src, &c.dst);
        return screenPixels();
    }

    SDL_Texture* picture = nullptr;
};

// Onto a screen with alpha and onto one without, which copies without blending are left to SDL.
TEST_P(SoftwareBlendTest, DrawsWhatSdlsBlittersDraw) {
    const BlendCase& c = GetParam();
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        open(format);
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        bool blended = false;
        const std::vector<Uint32> ours = drawn(c, true, &blended);
        // Without this check a copy() that declined everything would pass, since SDL's image would
        // be compared with itself. Only an unblended copy onto RGB888 is expected to be declined.
        EXPECT_EQ(blended, c.blending == SDL_BLENDMODE_BLEND || format == SDL_PIXELFORMAT_ARGB8888);
        const std::vector<Uint32> sdls = drawn(c, false);
        int differing = 0;
        // Counting gives one number on failure instead of two dumps of the screen. The unused
        // fourth byte of RGB888 is compared too.
        for (std::size_t i = 0; i < ours.size(); ++i) differing += ours[i] != sdls[i];
        EXPECT_EQ(differing, 0);
    }
}

// White at 255 leaves the picture as it is; the others change colour alone, alpha alone (130 of
// 255, about half) and both together.
constexpr SDL_Color kPlain{255, 255, 255, 255}, kTinted{255, 220, 180, 255}, kHalfClear{255, 255, 255, 130},
    kBoth{90, 255, 200, 77};

// NothingOnTheTarget starts at x = 130 on a screen 120 wide, and ClippedAway starts at 20, 10
// where the clip ends at 10, 10. Both blend, so copy() must still return true though no pixel
// changes. The case names become test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Copies, SoftwareBlendTest,
    ::testing::Values(
        BlendCase{"OwnSize", {0, 0, 32, 16}, {10.7f, 20.2f, 32, 16}},
        BlendCase{"OwnSizePartlyOffAndClipped",
                  {3, 2, 29, 14},
                  {-5, 80, 29, 14},
                  SDL_BLENDMODE_BLEND,
                  kTinted,
                  SDL_Rect{0, 0, 100, 85}},
        BlendCase{"OwnSizeHalfClear", {0, 0, 32, 16}, {50, 40, 32, 16}, SDL_BLENDMODE_BLEND, kHalfClear},
        BlendCase{"TwiceTheSize", {0, 0, 32, 16}, {20, 10, 64, 32}},
        BlendCase{"TwiceTheSizeTintedAndClipped",
                  {0, 0, 32, 16},
                  {20, 10, 64, 32},
                  SDL_BLENDMODE_BLEND,
                  kBoth,
                  SDL_Rect{25, 13, 41, 20}},
        BlendCase{"UnevenScaleClippedMidPixel",
                  {4, 1, 25, 13},
                  {7.9f, 3.3f, 83, 51},
                  SDL_BLENDMODE_BLEND,
                  kHalfClear,
                  SDL_Rect{30, 20, 37, 29}},
        BlendCase{"SmallerThanItself", {0, 0, 32, 16}, {60, 60, 19, 7}},
        BlendCase{"ScaledPastTheLeftAndTop", {0, 0, 32, 16}, {-21.5f, -9.9f, 96, 48}},
        BlendCase{"ScaledPastTheRightTintedAndClipped",
                  {2, 0, 30, 16},
                  {70, 50, 90, 37},
                  SDL_BLENDMODE_BLEND,
                  kBoth,
                  SDL_Rect{10, 10, 100, 70}},
        BlendCase{"OverwritingScaledOnTheTarget",
                  {0, 0, 32, 16},
                  {5, 5, 77, 40},
                  SDL_BLENDMODE_NONE,
                  kPlain,
                  SDL_Rect{10, 0, 60, 90}},
        BlendCase{"OverwritingScaledPastTheBottom", {0, 3, 32, 13}, {30, 60, 64, 52}, SDL_BLENDMODE_NONE},
        BlendCase{"OverwritingAtOwnSize", {0, 0, 32, 16}, {100, 80, 32, 16}, SDL_BLENDMODE_NONE},
        BlendCase{"NothingOnTheTarget", {0, 0, 32, 16}, {130, 10, 64, 32}},
        BlendCase{
            "ClippedAway", {0, 0, 32, 16}, {20, 10, 64, 32}, SDL_BLENDMODE_BLEND, kPlain, SDL_Rect{0, 0, 10, 10}}),
    [](const auto& test) { return test.param.name; });

// A render target, another picture format, a static picture, linear scaling and a modulated
// copy without blending are left to SDL.
TEST_F(SoftwareBlendTest, LeavesToSdlWhatItDrawsOtherwise) {
    platform::SoftwareBlend blend(renderer);
    const SDL_Rect whole{0, 0, 32, 16};
    const SDL_FRect box{10, 10, 64, 32};
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    EXPECT_FALSE(blend.copy(picture, whole, box));  // no screen given
    blend.drawInto(target);
    // This accepted copy is the baseline: the refusals below would prove little if it were
    // declined too.
    EXPECT_TRUE(blend.copy(picture, whole, box));

    SDL_Texture* other = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 32, 16);
    SDL_Texture* still = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 32, 16);
    SDL_Texture* onto = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 60, 60);
    EXPECT_FALSE(blend.copy(other, whole, box));
    EXPECT_FALSE(blend.copy(still, whole, box));
    SDL_SetRenderTarget(renderer, onto);
    EXPECT_FALSE(blend.copy(picture, whole, box));
    // Each setting is put back before the next check, which would otherwise be declined for the
    // earlier reason and not its own.
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    EXPECT_FALSE(blend.copy(picture, whole, box));
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(picture, 100);
    EXPECT_FALSE(blend.copy(picture, whole, box));
    SDL_DestroyTexture(onto);
    SDL_DestroyTexture(still);
    SDL_DestroyTexture(other);
}

}  // namespace
