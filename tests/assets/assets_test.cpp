// Checks the built asset folder: every named file, the sizes the layout depends on, seamless
// scenery bands, the font table, the credit lines and the sounds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "expected_assets.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets{QUORVANE_ASSET_DIR};

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Returns an owned surface with four bytes a pixel in the order R, G, B, A, which the band test
// relies on when it indexes bytes. The pointer is null when the file cannot be loaded.
SurfacePtr load_rgba(std::string_view name) {
    SDL_Surface* raw = IMG_Load((kAssets / name).c_str());
    if (raw == nullptr) return {nullptr, SDL_FreeSurface};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return {rgba, SDL_FreeSurface};
}

struct Size {
    int w, h;
};

Size png_size(std::string_view name) {
    const SurfacePtr s = load_rgba(name);
    // An unreadable picture gets a size that no expected size equals, so the comparison fails with
    // the file's name instead of a null pointer being read.
    if (!s) return {-1, -1};
    return {s->w, s->h};
}

nlohmann::json read_json(std::string_view name) {
    std::ifstream in(kAssets / name);
    // With exceptions off, a missing or malformed file gives a discarded value, which is not an
    // object, so the callers' first ASSERT stops the test.
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(AssetFolder, HasEveryNamedFile) {
    for (std::string_view name : quorvane::test::kNamedAssets) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / name)) << name;
    }
    // These three are not in kNamedAssets, so they are listed here.
    for (std::string_view name : {"icon.png", "fonts.json", "credits.json"}) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / name)) << name;
    }
}

TEST(AssetFolder, SheetsHaveExactSizes) {
    struct Case {
        std::string_view name;
        Size size;
    };
    // The part sheets are exact multiples of the single part sizes in the next test: 1500 by 200
    // is 15 by 2 rims of 100 by 100, and 1920 by 480 is 8 by 3 chairs of 240 by 160. Change a part
    // size and its sheet together.
    const Case cases[] = {
        {"velgsheet.png", {1500, 200}},  {"oarmsheet.png", {1530, 38}},   {"barmsheet.png", {702, 90}},
        {"torsosheet.png", {2016, 102}}, {"hoofdsheet.png", {1620, 270}}, {"voorwielsheet.png", {840, 40}},
        {"karsheet.png", {1920, 480}},   {"balsheet.png", {975, 75}},     {"cookiesheet.png", {280, 89}},
    };
    for (const Case& c : cases) {
        const Size s = png_size(c.name);
        EXPECT_EQ(s.w, c.size.w) << c.name;
        EXPECT_EQ(s.h, c.size.h) << c.name;
    }
}

TEST(AssetFolder, PartImagesHaveTheirRigSizes) {
    struct Kind {
        // A span lets lists of different lengths share one table.
        std::span<const std::string_view> names;
        Size size;
    };
    using namespace quorvane::test;
    const Kind kinds[] = {
        {kRimImages, {100, 100}},    {kFrontWheelImages, {40, 40}}, {kLowerArmImages, {85, 38}},
        {kUpperArmImages, {39, 90}}, {kTorsoImages, {112, 102}},    {kHeadImages, {135, 135}},
        {kChairImages, {240, 160}},
    };
    for (const Kind& k : kinds) {
        for (std::string_view name : k.names) {
            const Size s = png_size(name);
            EXPECT_TRUE(s.w == k.size.w && s.h == k.size.h) << name << " is " << s.w << "x" << s.h;
        }
    }
    // 21 slots with 3 heads each make 63 files. Only the three of slot 1 are also in kNamedAssets,
    // so for the others this loop is the presence check too.
    for (int slot = 1; slot <= 21; ++slot) {
        for (int q = 1; q <= 3; ++q) {
            const std::string name = "Q" + std::to_string(slot) + "hoofd" + std::to_string(q) + ".png";
            const Size s = png_size(name);
            EXPECT_TRUE(s.w == 135 && s.h == 135) << name << " is " << s.w << "x" << s.h;
        }
    }
}

// Near copies are mirrored at random, so a band's two edge columns must be the same.
TEST(AssetFolder, SceneryBandEdgesMatchForMirroredTiling) {
    for (std::string_view name : {"achter.png", "achter1.png", "achter2.png", "achter3.png", "achter4.png",
                                  "achter5.png", "achter6.png", "achterscroll.png", "achterscroll1.png",
                                  "achterscroll2.png", "achterscroll3.png", "achterscroll4.png", "achterscroll5.png"}) {
        const SurfacePtr s = load_rgba(name);
        // These are ASSERTs because the loops below read the pixels; the first band that fails
        // ends the whole test.
        ASSERT_TRUE(s) << name;
        ASSERT_EQ(s->w, 1000) << name;
        ASSERT_EQ(s->h, 320) << name;
        const auto* pixels = static_cast<const std::uint8_t*>(s->pixels);
        int differing = 0;
        for (int y = 0; y < s->h; ++y) {
            // Rows are found by pitch, since a surface may pad its rows beyond width times 4
            // bytes.
            const std::uint8_t* row = pixels + y * s->pitch;
            for (int c = 0; c < 4; ++c) {
                // Compares each channel of the first pixel with the last one's, which starts at
                // byte 999 * 4 = 3996. A difference of 24 still passes, 25 counts. The bytes are
                // promoted to int, so the subtraction can go negative.
                if (std::abs(row[c] - row[(s->w - 1) * 4 + c]) > 24) ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << name;
    }
}

TEST(AssetFolder, FontTableNamesFourExistingFonts) {
    const nlohmann::json fonts = read_json("fonts.json");
    ASSERT_TRUE(fonts.is_object());
    EXPECT_EQ(fonts.size(), 4u);
    // The last name starts with the UTF-8 bytes of Æ. The second escape ends at the "n", which is
    // not a hex digit.
    for (const char* name : {"Boncegro FF 4F", "Living Hell", "GoodDog Plain", "\xC3\x86nigma Scrawl (BRK)"}) {
        ASSERT_TRUE(fonts.contains(name) && fonts[name].is_string()) << name;
        const fs::path file = kAssets / fonts[name].get<std::string>();
        EXPECT_TRUE(fs::is_regular_file(file) && fs::file_size(file) > 1000) << file;
    }
}

TEST(AssetFolder, CreditsHaveSeventeenShortLines) {
    const nlohmann::json credits = read_json("credits.json");
    ASSERT_TRUE(credits.is_object());
    ASSERT_TRUE(credits["lines"].is_array());
    EXPECT_EQ(credits["lines"].size(), 17u);
    for (const auto& line : credits["lines"]) {
        ASSERT_TRUE(line.is_string());
        // size() counts bytes, so a letter outside ASCII uses up more than one of the 45.
        EXPECT_LE(line.get<std::string>().size(), 45u) << line;
    }
    EXPECT_EQ(credits["fonts"].size(), 4u);
}

TEST(AssetFolder, SoundsAreMp3Streams) {
    for (std::string_view name : {"Hyperfun.mp3", "snap.mp3", "schot.mp3", "horn.mp3", "bell.mp3"}) {
        std::ifstream in(kAssets / name, std::ios::binary);
        unsigned char head[3] = {};
        in.read(reinterpret_cast<char*>(head), 3);
        // Reading fewer than 3 bytes also sets the fail state, so a file cut off that early stops
        // here.
        ASSERT_TRUE(in) << name << " is missing or empty";
        const bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
        // Without an ID3 tag an MP3 starts with a frame header, whose first 11 bits are set: FF FB
        // passes, because FB & E0 is E0.
        const bool frame_sync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
        EXPECT_TRUE(id3 || frame_sync) << name;
    }
    constexpr unsigned kBitsPerSecond = 80000;  // the generator's constant bit rate
    // 30 s at 80000 bits a second are 300000 bytes; nine tenths of that, 270000, is the bound,
    // which leaves room for a slightly smaller file.
    EXPECT_GT(fs::file_size(kAssets / "Hyperfun.mp3"), 30u * kBitsPerSecond / 8u * 9u / 10u)
        << "tune shorter than 30 s";
}

}  // namespace
