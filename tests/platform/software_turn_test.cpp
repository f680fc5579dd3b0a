// A turned copy on the software renderer comes out as SDL's own turn draws it, pixel for pixel.
#include <platform/software_blend.h>
#include <platform/software_turn.h>
#include <platform/texture.h>

#include <SDL.h>

#include <gtest/gtest.h>

#include "software_screen.h"

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct TurnCase {
    std::string name;
    SDL_Rect src;
    SDL_FRect dst;
    double angle;
    Uint8 alpha = 255;
    bool tinted = true;
};

std::ostream& operator<<(std::ostream& out, const TurnCase& c) {
    return out << c.name;
}

// A software renderer on a surface with a backdrop that every blend shows, and a 24 x 16 picture
// in the decoded pictures' format whose every pixel differs, with clear, half-clear and opaque parts.
class SoftwareTurnTest : public ::testing::TestWithParam<TurnCase>, protected SoftwareScreen {
protected:
    void SetUp() override { open(SDL_PIXELFORMAT_ARGB8888); }
    void open(Uint32 format) {
        TearDown();
        openScreen(format);
        if (HasFatalFailure()) return;
        SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 24, 16, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(pixels, nullptr);
        for (int y = 0; y < pixels->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
            for (int x = 0; x < pixels->w; ++x) {
                const auto alpha = static_cast<Uint8>(x < 3 ? 0 : y < 5 ? 100 + x : 255);
                row[x] = SDL_MapRGBA(pixels->format, static_cast<Uint8>(x * 10), static_cast<Uint8>(y * 15),
                                     static_cast<Uint8>(200 - x * y), alpha);
            }
        }
        picture = std::make_shared<platform::Texture>();
        picture->texture = SDL_CreateTextureFromSurface(renderer, pixels);
        SDL_FreeSurface(pixels);
        ASSERT_NE(picture->texture, nullptr);
        picture->width = 24;
        picture->height = 16;
        SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_BLEND);
    }
    void TearDown() override {
        picture.reset();
        closeScreen();
    }

    // The target's pixels after drawing the copy over the backdrop, one way or the other.
    // Ours blends the turned strips through SDL, or straight onto the target's pixels.
    std::vector<Uint32> drawn(const TurnCase& c, bool ours, bool* turned = nullptr, bool direct = false) {
        SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
        SDL_RenderClear(renderer);
        SDL_SetTextureAlphaMod(picture->texture, c.alpha);
        if (c.tinted) {
            SDL_SetTextureColorMod(picture->texture, 255, 220, 180);
        } else {
            SDL_SetTextureColorMod(picture->texture, 255, 255, 255);
        }
        platform::SoftwareTurn turn(renderer);
        platform::SoftwareBlend blend(renderer);
        blend.drawInto(target);
        if (direct) turn.blendWith(&blend);
        const bool done = ours && turn.copy(*picture, c.src, c.dst, c.angle);
        if (turned) *turned = done;
        if (!done) SDL_RenderCopyExF(renderer, picture->texture, &c.src, &c.dst, c.angle, nullptr, SDL_FLIP_NONE);
        return screenPixels();
    }

    std::shared_ptr<platform::Texture> picture;
};

// Onto a screen with alpha and onto a window's without.
TEST_P(SoftwareTurnTest, DrawsWhatSdlsOwnTurnDraws) {
    const TurnCase& c = GetParam();
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        open(format);
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        bool turned = false;
        const std::vector<Uint32> ours = drawn(c, true, &turned);
        EXPECT_TRUE(turned);
        const std::vector<Uint32> blendedHere = drawn(c, true, &turned, true);
        EXPECT_TRUE(turned);
        const std::vector<Uint32> sdls = drawn(c, false);
        int differing = 0, differingHere = 0;
        for (std::size_t i = 0; i < ours.size(); ++i) {
            differing += ours[i] != sdls[i];
            differingHere += blendedHere[i] != sdls[i];
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(differingHere, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Turns, SoftwareTurnTest,
    ::testing::Values(TurnCase{"TwiceTheSizeALittleTurned", {0, 0, 24, 16}, {30.5f, 20.25f, 48, 32}, -22.0},
                      TurnCase{"TwiceTheSizeAlmostUpsideDown", {0, 0, 24, 16}, {20.7f, 10.3f, 48, 32}, -170.0},
                      TurnCase{"PartOfThePictureAtItsOwnSize", {4, 2, 15, 11}, {50, 40, 15, 11}, 37.5},
                      TurnCase{"UnevenScalePartlyOffTheTarget", {0, 0, 24, 16}, {-20.6f, 70.4f, 37, 23}, 123.4},
                      TurnCase{"HalfTheSizeHalfClear", {0, 0, 24, 16}, {90.2f, 5.9f, 12, 8}, 301.0, 102},
                      TurnCase{"FarPastAWholeTurn", {2, 0, 20, 16}, {40, 30, 60, 48}, -725.5, 200},
                      TurnCase{"FourTimesTheSizeInStrips", {0, 0, 24, 16}, {5.5f, -10.2f, 96, 64}, 61.0, 230},
                      TurnCase{"OnlyClearPixels", {0, 0, 3, 16}, {40, 30, 6, 32}, 15.0},
                      TurnCase{"UntintedTwiceTheSize", {0, 0, 24, 16}, {30.5f, 20.25f, 48, 32}, -22.0, 255, false},
                      TurnCase{"UntintedPartlyOffTheTarget", {0, 0, 24, 16}, {90.6f, -9.4f, 37, 23}, 71.0, 255, false}),
    [](const auto& test) { return test.param.name; });

// One turn object draws a frame's copies one after the other: what a wide copy leaves in its
// reused strip must not show in a narrower one drawn after it.
TEST_F(SoftwareTurnTest, ANarrowerCopyShowsNothingOfTheOneBefore) {
    const TurnCase copies[] = {{"Wide", {0, 0, 24, 16}, {5.5f, -10.2f, 96, 64}, 61.0, 255, false},
                               {"Narrow", {0, 0, 24, 16}, {30.5f, 20.25f, 48, 32}, -22.0, 255, false},
                               {"NarrowTinted", {0, 0, 24, 16}, {60.2f, 40.7f, 37, 23}, 123.4}};
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        open(format);
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        std::vector<std::vector<Uint32>> frames;
        for (const bool ours : {false, true}) {
            platform::SoftwareTurn turn(renderer);
            platform::SoftwareBlend blend(renderer);
            blend.drawInto(target);
            turn.blendWith(&blend);
            SDL_SetRenderDrawColor(renderer, 30, 60, 90, 255);
            SDL_RenderClear(renderer);
            for (const TurnCase& c : copies) {
                SDL_SetTextureColorMod(picture->texture, 255, c.tinted ? 220 : 255, c.tinted ? 180 : 255);
                if (!ours || !turn.copy(*picture, c.src, c.dst, c.angle)) {
                    SDL_RenderCopyExF(renderer, picture->texture, &c.src, &c.dst, c.angle, nullptr, SDL_FLIP_NONE);
                }
            }
            frames.push_back(screenPixels());
        }
        // A window's surface shows no fourth byte, and the strips' trimming leaves it as it was.
        const Uint32 shown = target->format->Amask != 0 ? ~0u : 0x00ffffffu;
        int differing = 0;
        for (std::size_t i = 0; i < frames[0].size(); ++i) differing += ((frames[0][i] ^ frames[1][i]) & shown) != 0;
        EXPECT_EQ(differing, 0);
    }
}

// What SDL draws from the picture's own pixels, or turns a quarter at a time, is left to SDL.
TEST_F(SoftwareTurnTest, LeavesToSdlWhatItTurnsWithoutScalingFirst) {
    platform::SoftwareTurn turn(renderer);
    const SDL_Rect whole{0, 0, 24, 16};
    EXPECT_FALSE(turn.copy(*picture, whole, {10, 10, 24, 16}, 30.0));
    EXPECT_FALSE(turn.copy(*picture, whole, {10, 10, 48, 32}, 90.0));
    EXPECT_FALSE(turn.copy(*picture, whole, {10, 10, 48, 32}, -180.0));
    EXPECT_TRUE(turn.copy(*picture, whole, {10, 10, 48, 32}, 30.0));
}

}  // namespace
