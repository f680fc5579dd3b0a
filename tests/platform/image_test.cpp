#include "headless_app.h"

#include <platform/texture.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <future>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

// A 60 x 40 frame, each pixel its own colour, around a clear window: opaque within a half-clear
// rim, with a half-clear patch in a corner. With `pin`, the window's middle pixel is opaque, so
// that the window is not one.
void writeFramePicture(const std::filesystem::path& file, bool pin) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 60, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    for (int y = 0; y < picture->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < picture->w; ++x) {
            const bool window = x >= 10 && x < 50 && y >= 8 && y < 32;
            const bool rim = x < 2 || y < 2 || x >= 58 || y >= 38 || (x < 16 && y < 6);
            const Uint8 alpha = window ? 0 : rim ? static_cast<Uint8>(90 + x + y) : 255;
            row[x] = SDL_MapRGBA(picture->format, static_cast<Uint8>(x * 4), static_cast<Uint8>(y * 6), 200, alpha);
        }
    }
    if (pin) static_cast<Uint32*>(picture->pixels)[20 * picture->pitch / 4 + 30] = 0xFFFF0000;
    ASSERT_EQ(IMG_SavePNG(picture, file.string().c_str()), 0);
    SDL_FreeSurface(picture);
}

// Whether two pictures are the same pixel for pixel outside the box [x0, x1) x [y0, y1).
bool sameOutside(const SDL_Surface& a, const SDL_Surface& b, int x0, int y0, int x1, int y1) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + y * a.pitch);
        const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + y * b.pitch);
        for (int x = 0; x < a.w; ++x) {
            const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
            if (!inside && rowA[x] != rowB[x]) return false;
        }
    }
    return true;
}

// A 40 x 20 picture clear but for what lies in the box x 5..29, y 3..16: a barely visible pixel
// at its top left, an opaque one at its bottom right, a stroke between them.
void writeBoxedPicture(const std::filesystem::path& file) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(picture, nullptr);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 100, 50, 0));
    auto set = [&](int x, int y, Uint8 alpha) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        row[x] = SDL_MapRGBA(picture->format, 10, 20, 30, alpha);
    };
    set(5, 3, 1);
    set(29, 16, 255);
    for (int x = 10; x < 20; ++x) set(x, 9, 128);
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

class Pictures : public ::testing::Test {
protected:
    Pictures() {
        writeLopsidedPicture(dir.path() / "lopsided.png");
        writeBoxedPicture(dir.path() / "boxed.png");
        config.assetDir = dir.path();
    }
    std::shared_ptr<platform::Image> place(std::shared_ptr<platform::Image> image) {
        image->setPosition(100.5f, 60);
        image->visible = false;
        app->stage().insert(image);
        return image;
    }
    std::shared_ptr<platform::Texture> pictureOf(platform::Image& image) {
        image.visible = true;
        auto picture = app->capture(app->stage(), platform::kBlack);
        image.visible = false;
        return picture;
    }

    quorvane_test::TempDir dir;
    platform::AppConfig config = quorvane_test::headlessConfig(dir.path());
    std::unique_ptr<platform::App> app;
};

// A font file gone from the asset folder: no text of it renders, and the file is reported once,
// not again for every size asked for.
TEST(Fonts, MissingFileRendersNothingAndIsReportedOnce) {
    quorvane_test::TempDir dir;
    std::ofstream(dir.path() / "fonts.json") << R"({"Gone": "fonts/gone.ttf"})";
    const platform::FontLibrary fonts(nullptr, dir.path());
    ::testing::internal::CaptureStderr();
    for (float size : {10.0f, 12.0f, 10.0f}) {
        EXPECT_FALSE(fonts.render("Bingo", "Gone", size, 0, platform::TextAlign::center, 2));
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("fonts: cannot read"), std::string::npos) << said;
    EXPECT_EQ(said.find("fonts: cannot read"), said.rfind("fonts: cannot read")) << said;
}

struct MirrorCase {
    const char* name;
    bool plainDrawnFirst;  // then the renderer flips the plain texture, else the decoder its pixels
};

// Fitting texts over a long session asks for ever more sizes of a font; memory must not grow
// with them, and a size closed meanwhile renders as before.
TEST(Fonts, ManySizesKeepFewOpenAndASizeOpenedAgainRendersTheSame) {
    quorvane_test::TempDir dir;
    platform::App app(quorvane_test::headlessConfig(dir.path()));
    const platform::FontLibrary& fonts = app.runtime().fonts;
    auto render = [&](float size) {
        return fonts.render("Balls left: 3", "Boncegro FF 4F", size, 0, platform::TextAlign::center, 2);
    };
    const auto first = render(10);
    ASSERT_TRUE(first);
    for (int size = 11; size < 90; ++size) ASSERT_TRUE(render(static_cast<float>(size)));
    EXPECT_EQ(fonts.openFonts(), platform::FontLibrary::kMaxOpenFonts);
    const auto again = render(10);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, first->width);
    EXPECT_EQ(again->height, first->height);
}

struct MeasureCase {
    const char* text;
    const char* font;
    float size;
    float wrapWidth;
};

// A text is laid out by its size before it is drawn, and a line is measured without rendering
// it: the measure must be the size it renders at, or a fitted text would overflow its box.
TEST(Fonts, ATextMeasuresAsItRenders) {
    quorvane_test::TempDir dir;
    platform::App app(quorvane_test::headlessConfig(dir.path()));
    const platform::Runtime& runtime = app.runtime();
    for (const MeasureCase& c : {
             MeasureCase{"Level 1", "Boncegro FF 4F", 60, 0},
             MeasureCase{"1st Place in The Hill", "Living Hell", 40, 0},
             MeasureCase{"ij ,.", "GoodDog Plain", 7.5f, 0},
             MeasureCase{"  Ærø  ", "Ænigma Scrawl (BRK)", 15, 0},
             MeasureCase{"two\nlines", "Boncegro FF 4F", 15, 0},
             MeasureCase{"a text broken into lines within its width", "Boncegro FF 4F", 15, 80},
             MeasureCase{"", "Boncegro FF 4F", 15, 0},
             MeasureCase{"no such font", "Gone", 15, 0},
         }) {
        auto text = runtime.newText(c.text, c.font, c.size);
        text->setWrapWidth(c.wrapWidth);
        const float width = text->width(), height = text->height();
        const auto rendered = runtime.fonts.render(c.text, c.font, c.size, c.wrapWidth, platform::TextAlign::center, 2);
        const float renderedWidth = c.wrapWidth > 0 ? c.wrapWidth
                                    : rendered      ? static_cast<float>(rendered->width) / 2
                                                    : 0;
        EXPECT_EQ(width, renderedWidth) << c.text;
        EXPECT_EQ(height, rendered ? static_cast<float>(rendered->height) / 2 : c.size) << c.text;
        text->setFontSize(c.size + 5);  // measured again, not as before
        const auto larger =
            runtime.fonts.render(c.text, c.font, c.size + 5, c.wrapWidth, platform::TextAlign::center, 2);
        EXPECT_EQ(text->height(), larger ? static_cast<float>(larger->height) / 2 : c.size + 5) << c.text;
    }
}

TEST_F(Pictures, MirroredOneLooksLikeThePictureDrawnMirrored) {
    for (const MirrorCase& c : {MirrorCase{"not drawn yet", false}, MirrorCase{"drawn before", true}}) {
        app = std::make_unique<platform::App>(config);  // nothing cached
        auto plain = place(app->runtime().newImage("lopsided.png"));
        auto drawnMirrored = place(app->runtime().newImage("lopsided.png"));
        drawnMirrored->xScale = -1;
        const auto plainPicture = c.plainDrawnFirst ? pictureOf(*plain) : nullptr;
        auto mirrored = place(app->runtime().newMirroredImage("lopsided.png"));
        EXPECT_EQ(mirrored->width(), 40) << c.name;
        const auto expected = pictureOf(*drawnMirrored);
        EXPECT_TRUE(sameColours(*pictureOf(*mirrored), *expected)) << c.name;
        EXPECT_FALSE(sameColours(*pictureOf(*plain), *expected)) << c.name << ": not lopsided, the test shows nothing";
    }
}

struct ShownBoxCase {
    const char* name;
    const char* file;
    bool mirrored;
    bool plainDrawnFirst;
    platform::ShownBox expected;
    std::string cells;  // row by row: clear, partial, opaque; none where unknown
};

std::string cellsOf(const platform::CellMap& cells) {
    std::string out;
    for (std::size_t i = 0; i < cells.kinds.size(); ++i) {
        if (i > 0 && i % static_cast<std::size_t>(cells.columns) == 0) out += '/';
        out += "cpo"[cells.kinds[i]];
    }
    return out;
}

// What lies outside the box, and the clear cells, a copy may leave out, so they must hold every
// pixel that is not quite clear, mirrored on the side it is drawn on, by either way of mirroring
// (a texture flipped by the renderer has no pixels to read its cells from).
TEST_F(Pictures, ShownBoxHoldsEveryPixelThatIsNotClear) {
    app = std::make_unique<platform::App>(config);  // SDL started
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    for (const ShownBoxCase& c : {
             ShownBoxCase{"boxed", "boxed.png", false, false, {5, 3, 25, 14}, "ppc/cpc"},
             ShownBoxCase{"boxed, mirrored from its pixels", "boxed.png", true, false, {10, 3, 25, 14}, "cpp/pcc"},
             ShownBoxCase{"boxed, mirrored from its texture", "boxed.png", true, true, {10, 3, 25, 14}, ""},
             ShownBoxCase{"no clear pixel", "lopsided.png", false, false, {0, 0, 40, 20}, "ppp/ooo"},
             ShownBoxCase{"no clear pixel, mirrored", "lopsided.png", true, true, {0, 0, 40, 20}, ""},
         }) {
        platform::TextureLibrary textures(renderer, dir.path(), platform::Decoding::ahead, true);  // nothing cached
        if (c.plainDrawnFirst) {
            ASSERT_TRUE(textures.get(c.file)->ready()) << c.name;
        }
        const auto picture = c.mirrored ? textures.getMirrored(c.file) : textures.get(c.file);
        ASSERT_TRUE(picture && picture->ready()) << c.name;
        const platform::ShownBox& box = picture->shown;
        EXPECT_EQ((std::array{box.x, box.y, box.w, box.h}),
                  (std::array{c.expected.x, c.expected.y, c.expected.w, c.expected.h}))
            << c.name;
        EXPECT_EQ(cellsOf(picture->cells), c.cells) << c.name;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// A 30 x 10 opaque picture, saved without alpha, each pixel its own colour.
void writeOpaquePicture(const std::filesystem::path& file) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 30, 10, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(picture, nullptr);
    for (int y = 0; y < picture->h; ++y) {
        auto* row = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            row[3 * x] = static_cast<Uint8>(x * 8);
            row[3 * x + 1] = static_cast<Uint8>(y * 20);
            row[3 * x + 2] = static_cast<Uint8>(255 - x);
        }
    }
    ASSERT_EQ(IMG_SavePNG(picture, file.string().c_str()), 0);
    SDL_FreeSurface(picture);
}

// The file's pixels as SDL converts them to the renderer's format, each row reversed.
std::vector<Uint32> reversedRows(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    SDL_Surface* converted = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    std::vector<Uint32> pixels;
    for (int y = 0; converted && y < converted->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(converted->pixels) + y * converted->pitch);
        pixels.insert(pixels.end(), std::reverse_iterator(row + converted->w), std::reverse_iterator(row));
    }
    SDL_FreeSurface(converted);
    SDL_FreeSurface(loaded);
    return pixels;
}

std::vector<Uint32> pixelsOf(const SDL_Surface& surface) {
    std::vector<Uint32> pixels;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        pixels.insert(pixels.end(), row, row + surface.w);
    }
    return pixels;
}

// Mirrored from its decoded pixels, a picture keeps every colour and alpha, whichever format it
// was decoded in (pictures with alpha take a path of their own).
TEST_F(Pictures, MirroredPixelsAreThePicturesOwnWithEachRowReversed) {
    writeOpaquePicture(dir.path() / "opaque.png");
    app = std::make_unique<platform::App>(config);  // SDL started
    for (const char* file : {"lopsided.png", "opaque.png"}) {
        platform::TextureLibrary textures(nullptr, dir.path(), platform::Decoding::whenDrawn, false);
        const auto picture = textures.getMirrored(file);
        ASSERT_TRUE(picture && picture->decoding()) << file;
        const platform::DecodedPixels& pixels = picture->decoding()->get();
        ASSERT_TRUE(pixels.surface) << file << ": " << pixels.error;
        EXPECT_EQ(pixels.surface->format->format, SDL_PIXELFORMAT_ARGB8888) << file;
        const auto expected = reversedRows(dir.path() / file);
        ASSERT_FALSE(expected.empty()) << file;
        EXPECT_EQ(pixelsOf(*pixels.surface), expected) << file;
    }
}

struct DecodingCase {
    const char* name;
    std::optional<platform::Decoding> decoding;
    bool waitsForDraw;
};

// A long headless run that measures memory decodes as a device does, when a scene asks for the
// picture; else memory rises whenever a capture first shows a picture loaded long before.
TEST_F(Pictures, HeadlessTheyWaitForTheirFirstDrawUnlessAskedToDecodeAhead) {
    for (const DecodingCase& c : {DecodingCase{"headless default", std::nullopt, true},
                                  DecodingCase{"decoding ahead", platform::Decoding::ahead, false}}) {
        config.decoding = c.decoding;
        app = std::make_unique<platform::App>(config);
        const auto picture = app->runtime().textures.get("lopsided.png");
        ASSERT_TRUE(picture && picture->decoding()) << c.name;
        const bool deferred = picture->decoding()->wait_for(std::chrono::seconds(0)) == std::future_status::deferred;
        EXPECT_EQ(deferred, c.waitsForDraw) << c.name;
    }
}

// Its header promises a picture, so the decoder only finds out on its own thread.
TEST_F(Pictures, OneThatCannotBeDecodedIsReportedOnceWhenDrawnAndDrawsNothing) {
    const std::string lopsided = [this] {
        std::ifstream in(dir.path() / "lopsided.png", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    std::ofstream(dir.path() / "broken.png", std::ios::binary) << lopsided.substr(0, 40) << "no pixels here";
    app = std::make_unique<platform::App>(config);
    auto nothing = place(app->runtime().newImage("lopsided.png"));
    nothing->alpha = 0;
    auto broken = place(app->runtime().newImage("broken.png"));
    EXPECT_EQ(broken->width(), 40);
    testing::internal::CaptureStderr();
    const auto picture = pictureOf(*broken);
    pictureOf(*broken);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(sameColours(*picture, *pictureOf(*nothing)));
    const std::string line = "image: cannot load " + (dir.path() / "broken.png").string();
    const auto first = report.find(line);
    EXPECT_NE(first, std::string::npos) << report;
    EXPECT_EQ(report.find(line, first + 1), std::string::npos) << report;  // libpng may add its own
}

// The decoder still has pictures queued and one in hand when the app goes.
TEST_F(Pictures, AppClosedWhilePicturesDecodeGoesQuietly) {
    app = std::make_unique<platform::App>(config);
    for (int i = 0; i < 20; ++i) {
        const std::string copy = "copy" + std::to_string(i) + ".png";
        std::filesystem::copy_file(dir.path() / "lopsided.png", dir.path() / copy);
        place(app->runtime().newMirroredImage(copy));
    }
    app.reset();
}

struct EdgeCase {
    const char* name;
    float x, y;  // the picture's centre, in content units, just off the 480 x 320 content area
};

// Turned by 30 degrees, each picture's centre lies off the target but a corner reaches onto it.
TEST_F(Pictures, TurnedPictureOverAnEdgeStillShowsItsCorner) {
    app = std::make_unique<platform::App>(config);
    auto empty = place(app->runtime().newImage("lopsided.png"));
    empty->alpha = 0;
    const auto backdrop = pictureOf(*empty);
    for (const EdgeCase& c : {EdgeCase{"left", -20, 160}, EdgeCase{"right", 500, 160}, EdgeCase{"top", 240, -12},
                              EdgeCase{"bottom", 240, 332}}) {
        auto image = place(app->runtime().newImage("lopsided.png"));
        image->setPosition(c.x, c.y);
        image->rotation = 30;
        EXPECT_FALSE(sameColours(*pictureOf(*image), *backdrop)) << c.name;
        image->removeSelf();
    }
}

struct FrameCase {
    int windowWidth, windowHeight;
    float x, y;  // the frame's centre, in content units
};

// A frame's clear window is left out of its copies and its solid sides overwrite; what the frame
// shows comes out the same as from a frame without a window, blended whole, at every scale and
// position, on the target or over its edge.
TEST_F(Pictures, FrameDrawnAroundItsClearWindowLooksAsDrawnWhole) {
    writeFramePicture(dir.path() / "frame.png", false);
    writeFramePicture(dir.path() / "pinned.png", true);
    for (const FrameCase& c :
         {FrameCase{960, 640, 100, 60}, FrameCase{960, 640, 100.3f, 60}, FrameCase{960, 640, 10, 300},
          FrameCase{480, 320, 100, 60}, FrameCase{720, 480, 100, 60}}) {
        config.windowWidth = c.windowWidth;
        config.windowHeight = c.windowHeight;
        app = std::make_unique<platform::App>(config);
        auto backdrop = place(app->runtime().newImage("lopsided.png"));
        backdrop->setPosition(c.x - 10, c.y);
        backdrop->setScale(2);
        backdrop->visible = true;
        auto frame = place(app->runtime().newImage("frame.png"));
        auto pinned = place(app->runtime().newImage("pinned.png"));
        frame->setPosition(c.x, c.y);
        pinned->setPosition(c.x, c.y);
        const auto framed = pictureOf(*frame), whole = pictureOf(*pinned), bare = pictureOf(*backdrop);
        ASSERT_TRUE(framed && framed->surface && whole && whole->surface && bare && bare->surface);
        for (const platform::PixelBox& side : frame->texture()->frame.sides) EXPECT_FALSE(side.empty());
        EXPECT_FALSE(frame->texture()->frame.window.empty());
        EXPECT_TRUE(pinned->texture()->frame.window.empty());
        const float scale = framed->pixelScale;
        const int pinX = static_cast<int>(c.x * scale), pinY = static_cast<int>(c.y * scale);
        EXPECT_TRUE(sameOutside(*framed->surface, *whole->surface, pinX - 3, pinY - 3, pinX + 4, pinY + 4))
            << c.windowWidth << " at " << c.x << ", " << c.y;
        EXPECT_FALSE(sameOutside(*framed->surface, *bare->surface, 0, 0, 0, 0)) << "no frame drawn";
    }
}

struct CaptureCase {
    int windowWidth, windowHeight;
    int pictureWidth;
};

// A finish photo is shown at full screen size and saved as captured: no larger than the screen
// shows it, and no larger than twice the content however large the screen.
TEST_F(Pictures, CaptureIsAsSharpAsTheScreenUpToTwiceTheContent) {
    for (const CaptureCase& c : {CaptureCase{480, 320, 480}, CaptureCase{720, 480, 720}, CaptureCase{960, 640, 960},
                                 CaptureCase{2400, 1080, 960}}) {
        config.windowWidth = c.windowWidth;
        config.windowHeight = c.windowHeight;
        app = std::make_unique<platform::App>(config);
        const auto picture = app->capture(app->stage());
        ASSERT_TRUE(picture && picture->surface);
        EXPECT_EQ(picture->surface->w, c.pictureWidth) << c.windowWidth << " x " << c.windowHeight;
        EXPECT_EQ(picture->surface->h * 3, c.pictureWidth * 2) << c.windowWidth << " x " << c.windowHeight;
    }
}

struct CoverCase {
    const char* name;
    float width, height, alpha;
    bool hides;
};

// Whatever a later, wholly opaque cover hides is neither drawn nor decoded for the draw; anything
// short of that (part opacity, an edge of the target left open) leaves it drawn.
TEST_F(Pictures, OnlyAnOpaqueCoverOverTheWholeTargetHidesWhatIsBehindIt) {
    for (const CoverCase& c :
         {CoverCase{"opaque over everything", 600, 500, 1, true}, CoverCase{"at part opacity", 600, 500, 0.99f, false},
          CoverCase{"short of the right edge", 470, 500, 1, false},
          CoverCase{"short of the bottom edge", 600, 310, 1, false}}) {
        app = std::make_unique<platform::App>(config);
        auto behind = app->stage().add(app->runtime().newImage("lopsided.png"));
        behind->setPosition(440, 300);  // by the right and bottom edges
        auto cover = app->stage().add(std::make_shared<platform::Rect>(c.width, c.height));
        cover->anchorX = cover->anchorY = 0;
        cover->fill = platform::kBlack;
        cover->alpha = c.alpha;
        app->capture(app->stage());
        EXPECT_EQ(behind->texture()->decoding() != nullptr, c.hides) << c.name;
    }
}

struct AheadCase {
    const char* name;
    bool framesDrawn;
};

// A scene built behind its cover has its pictures ready, hidden ones too, by the time the cover
// goes; a headless run that draws nothing decodes nothing.
TEST_F(Pictures, WhereFramesAreDrawnPicturesBehindACoverAreMadeReadyAhead) {
    std::filesystem::copy_file(dir.path() / "lopsided.png", dir.path() / "hidden.png");
    for (const AheadCase& c : {AheadCase{"frames drawn", true}, AheadCase{"headless, nothing drawn", false}}) {
        config.drawEveryFrame = c.framesDrawn;
        app = std::make_unique<platform::App>(config);
        auto behind = app->stage().add(app->runtime().newImage("lopsided.png"));
        auto hidden = app->stage().add(app->runtime().newImage("hidden.png"));
        hidden->visible = false;
        auto cover = app->stage().add(std::make_shared<platform::Rect>(600, 500));
        cover->setPosition(240, 160);
        cover->fill = platform::kBlack;
        app->advanceFrames(2);
        EXPECT_EQ(behind->texture()->decoding() == nullptr, c.framesDrawn) << c.name;
        EXPECT_EQ(hidden->texture()->decoding() == nullptr, c.framesDrawn) << c.name;
    }
}

}  // namespace
