#include "headless_app.h"

#include <platform/texture.h>

#include <SDL.h>
#include <SDL_image.h>

namespace {

// A 40 x 20 picture that tells left from right: each column its own red, a half-clear band.
void writeLopsidedPicture(const std::filesystem::path& file) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    for (int y = 0; y < picture->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            const Uint8 alpha = y < 5 ? 128 : 255;
            row[x] = SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 6), static_cast<Uint8>(y * 12), 40, alpha);
        }
    }
    ASSERT_EQ(IMG_SavePNG(picture, file.string().c_str()), 0);
    SDL_FreeSurface(picture);
}

// The colours only: over an opaque backdrop the alpha the renderer leaves is never seen (and its
// mirroring path rounds it a little differently).
bool sameColours(const platform::Texture& a, const platform::Texture& b) {
    const SDL_Surface* sa = a.surface;
    const SDL_Surface* sb = b.surface;
    if (!sa || !sb || sa->w != sb->w || sa->h != sb->h) return false;
    for (int y = 0; y < sa->h; ++y) {
        const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sa->pixels) + y * sa->pitch);
        const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(sb->pixels) + y * sb->pitch);
        for (int x = 0; x < sa->w; ++x) {
            if ((rowA[x] & 0xFFFFFF) != (rowB[x] & 0xFFFFFF)) return false;  // ARGB8888
        }
    }
    return true;
}

TEST(MirroredImage, LooksLikeThePictureDrawnMirrored) {
    quorvane_test::TempDir dir;
    writeLopsidedPicture(dir.path() / "lopsided.png");
    auto config = quorvane_test::headlessConfig(dir.path());
    config.assetDir = dir.path();
    platform::App app(config);

    auto drawnMirrored = app.runtime().newImage("lopsided.png");
    drawnMirrored->xScale = -1;
    auto mirrored = app.runtime().newMirroredImage("lopsided.png");
    auto plain = app.runtime().newImage("lopsided.png");
    for (const auto& image : {drawnMirrored, mirrored, plain}) {
        image->setPosition(100.5f, 60);
        app.stage().insert(image);
        image->visible = false;
    }
    auto pictureOf = [&app](platform::Image& image) {
        image.visible = true;
        auto picture = app.capture(app.stage(), platform::kBlack);
        image.visible = false;
        return picture;
    };
    const auto expected = pictureOf(*drawnMirrored);
    EXPECT_EQ(mirrored->width(), 40);
    EXPECT_TRUE(sameColours(*pictureOf(*mirrored), *expected));
    EXPECT_FALSE(sameColours(*pictureOf(*plain), *expected)) << "the picture is not lopsided: the test shows nothing";
}

}  // namespace
