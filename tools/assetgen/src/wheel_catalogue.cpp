// Rims, front wheels and the axle pieces: race images and shop sheets from one table each.
#include <array>
#include <string_view>

#include "families.hpp"
#include "wheels.hpp"

namespace assetgen {
namespace {

// One wheel: the name of its image and the look that draw_wheel turns into it. Size isn't stored
// here, since make_kind sets one for a whole table.
struct WheelItem {
    std::string_view file;
    WheelLook look;
};

constexpr Rgb kTyre = rgb(0x33302e);
constexpr Rgb kChrome = rgb(0xc9d1d9);
// Serves as the rim colour of some looks and as the detail colour of the cross ones, so a new
// value shows in both places.
constexpr Rgb kGold = rgb(0xf2b632);

// Item n of the shop is entry n (counting from 1).
constexpr std::array<WheelItem, 30> kRims{{
    {"X0velg0.png", {Motif::spokes, kTyre, kChrome, rgb(0xaab4bd)}},
    {"X1velg1.png", {Motif::gold_spokes, rgb(0x4a3b2a), kGold, rgb(0xffcf40)}},
    {"X1velg4.png", {Motif::spiral, kTyre, kChrome, rgb(0x7fd3ff)}},
    {"X1velg5.png", {Motif::lotus, rgb(0x5a2d0c), rgb(0xff9f1c), rgb(0xffd166)}},
    {"Q2velg1.png", {Motif::feathers, rgb(0x5b3a1e), rgb(0x2bb3a6), rgb(0x8d5524)}},
    {"X1velg3.png", {Motif::wood, rgb(0x4e3620), rgb(0x8d6e4a), rgb(0xc8955c)}},
    {"X1velg2.png", {Motif::buffalo, rgb(0x1d1d1d), rgb(0x3b3b3b), rgb(0x2a2a2a)}},
    {"X2velg3.png", {Motif::shield, rgb(0x3e342c), rgb(0x9e9e9e), rgb(0x7b1f1f)}},
    {"X2velg1.png", {Motif::studs, kTyre, rgb(0xb71c1c), rgb(0xe04848)}},
    {"X2velg4.png", {Motif::triskele, rgb(0x1f3b24), rgb(0x6a994e), rgb(0x2d6a4f)}},
    {"X2velg6.png", {Motif::petals, rgb(0x3a0d0d), rgb(0xff2400), rgb(0xd90429)}},
    {"X2velg5.png", {Motif::cross, rgb(0x1a2a4a), rgb(0x274c9c), kGold}},
    {"Q6velg2.png", {Motif::wagon, rgb(0x545454), rgb(0x707070), rgb(0x9c6b3c)}},
    {"X2velg2.png", {Motif::quartered, rgb(0x2d1b12), kGold, rgb(0xc62828)}},
    {"X3velg5.png", {Motif::rising_sun, rgb(0x2b2b2b), rgb(0xf5f5f5), rgb(0xe53935)}},
    {"X3velg4.png", {Motif::peace, rgb(0x4a148c), rgb(0x7cb342), rgb(0xffeb3b)}},
    {"X3velg3.png", {Motif::shuriken, kTyre, rgb(0x424242), rgb(0xb0bec5)}},
    {"X3velg2.png", {Motif::bones, rgb(0x1b1b1b), rgb(0x5d4037), rgb(0xf1e9d2)}},
    {"X3velg1.png", {Motif::twister, rgb(0x263238), rgb(0x00acc1), rgb(0x80deea)}},
    {"X3velg6.png", {Motif::flames, rgb(0x3b0a05), rgb(0xff6f00), rgb(0xff9800)}},
    {"X4velg5.png", {Motif::icicles, rgb(0x4f6d7a), rgb(0xa8e6ff), rgb(0x5fc3f0)}},
    {"X4velg1.png", {Motif::chains, rgb(0x2f2f2f), rgb(0x757575), rgb(0xcfcfcf)}},
    {"X4velg4.png", {Motif::snowflake, rgb(0x37474f), rgb(0x90caf9), rgb(0xffffff)}},
    {"X4velg3.png", {Motif::bauble, rgb(0x1b3d1b), rgb(0x2e7d32), rgb(0xd81b60)}},
    {"X4velg2.png", {Motif::turbine, rgb(0x212121), rgb(0x9e9e9e), rgb(0xe0e0e0)}},
    {"X5velg5.png", {Motif::sparks, rgb(0x1a1030), rgb(0x7e57c2), rgb(0xffee58)}},
    {"X5velg1.png", {Motif::racing, rgb(0x151515), rgb(0xd50000), rgb(0xeeeeee)}},
    {"X5velg2.png", {Motif::lightning, rgb(0x0d2b52), rgb(0x1e88e5), rgb(0xffeb3b)}},
    {"X5velg3.png", {Motif::dollar, rgb(0x4e342e), kGold, rgb(0xffc107)}},
    {"X5velg4.png", {Motif::diamonds, rgb(0x1a1a1a), rgb(0xe0e0e0), rgb(0x80f0ff)}},
}};

// Stands outside kRims because make_kind puts every table entry on the sheet; this rim gets a
// single image only.
constexpr WheelItem kOpponentRim{"velg7.png", {Motif::spokes, rgb(0x2e2e2e), rgb(0x6d7780), rgb(0x55606a)}};

// The position in the table decides the cell on the sheet, and the digits in the file names don't
// follow it: X1voorwiel4.png comes second. An entry whose motif also occurs in kRims repeats that
// rim's colours, X2voorwiel2.png apart, so a matching pair has to be changed in both tables.
constexpr std::array<WheelItem, 21> kFrontWheels{{
    {"X0voorwiel0.png", {Motif::spokes, kTyre, kChrome, rgb(0xaab4bd)}},
    {"X1voorwiel4.png", {Motif::spiral, kTyre, kChrome, rgb(0x7fd3ff)}},
    {"X1voorwiel2.png", {Motif::wood, rgb(0x4e3620), rgb(0x8d6e4a), rgb(0xc8955c)}},
    {"X1voorwiel1.png", {Motif::rowel, rgb(0x5b3a1e), rgb(0xb0884c), rgb(0xd7c28a)}},
    {"X1voorwiel3.png", {Motif::buffalo, rgb(0x1d1d1d), rgb(0x3b3b3b), rgb(0x2a2a2a)}},
    {"X2voorwiel1.png", {Motif::bolts, rgb(0x2b2b2b), rgb(0x8c9399), rgb(0x6b737a)}},
    {"X2voorwiel2.png", {Motif::spiral, rgb(0x37474f), rgb(0x78909c), rgb(0xb0bec5)}},
    {"X2voorwiel5.png", {Motif::studs, kTyre, rgb(0xb71c1c), rgb(0xe04848)}},
    {"X2voorwiel3.png", {Motif::quartered, rgb(0x2d1b12), kGold, rgb(0xc62828)}},
    {"X2voorwiel4.png", {Motif::cross, rgb(0x1a2a4a), rgb(0x274c9c), kGold}},
    {"X3voorwiel2.png", {Motif::peace, rgb(0x4a148c), rgb(0x7cb342), rgb(0xffeb3b)}},
    {"X3voorwiel1.png", {Motif::shuriken, kTyre, rgb(0x424242), rgb(0xb0bec5)}},
    {"X3voorwiel6.png", {Motif::flames, rgb(0x3b0a05), rgb(0xff6f00), rgb(0xff9800)}},
    {"X4voorwiel1.png", {Motif::chains, rgb(0x2f2f2f), rgb(0x757575), rgb(0xcfcfcf)}},
    {"X4voorwiel3.png", {Motif::snowflake, rgb(0x37474f), rgb(0x90caf9), rgb(0xffffff)}},
    {"X4voorwiel2.png", {Motif::turbine, rgb(0x212121), rgb(0x9e9e9e), rgb(0xe0e0e0)}},
    {"X5voorwiel5.png", {Motif::racing, rgb(0x151515), rgb(0xd50000), rgb(0xeeeeee)}},
    {"X5voorwiel2.png", {Motif::beam, rgb(0x0a0a0a), rgb(0x212121), rgb(0xfff59d)}},
    {"X5voorwiel1.png", {Motif::lightning, rgb(0x0d2b52), rgb(0x1e88e5), rgb(0xffeb3b)}},
    {"X5voorwiel4.png", {Motif::dollar, rgb(0x4e342e), kGold, rgb(0xffc107)}},
    {"X5voorwiel3.png", {Motif::diamonds, rgb(0x1a1a1a), rgb(0xe0e0e0), rgb(0x80f0ff)}},
}};

// Repeats the look of kOpponentRim, so a change to one has to be made in the other for the two
// wheels to match.
constexpr WheelItem kOpponentFrontWheel{"voorwiel1.png", {Motif::spokes, rgb(0x2e2e2e), rgb(0x6d7780), rgb(0x55606a)}};

// Saves one image per table entry, one for the opponent and a sheet of the whole table, all
// through the same draw lambda, so a wheel looks alike in its own image and on the sheet. N is
// deduced from the table, so the sheet's cell count follows its length.
template <std::size_t N>
void make_kind(const AssetDir& out, const std::array<WheelItem, N>& items, const WheelItem& opponent, int size,
               std::string_view sheet, int columns) {
    const double r = size / 2.0;
    // Every wheel is centred on (r, r) of its own square, which on the sheet needs the context's
    // origin at the corner of the cell being drawn. The radius stops half a pixel short of the
    // edge: 49.5 for size 100, 19.5 for size 40.
    auto draw = [&](cairo_t* cr, const WheelItem& item) { draw_wheel(cr, r, r, r - 0.5, item.look); };
    for (const WheelItem& item : items) {
        save_frame(out, item.file, size, size, 0, [&](cairo_t* cr, int) { draw(cr, item); });
    }
    save_frame(out, opponent.file, size, size, 0, [&](cairo_t* cr, int) { draw(cr, opponent); });
    // i counts from 0, so shop item n is drawn for i = n - 1. The opponent's wheel isn't in items
    // and can't shift the numbering.
    save_sheet(out, sheet, size, size, static_cast<int>(N), columns,
               [&](cairo_t* cr, int i) { draw(cr, items[static_cast<std::size_t>(i)]); });
}

// The six-pointed star comes out as a hexagonal nut: 3.9 / 4.5 is about 0.867, the cosine of 30
// degrees, which puts the inner points on the middles of a hexagon's sides. The coordinates are
// fixed for a 20 x 20 image.
void draw_axle(cairo_t* cr, Rgb c) {
    circle(cr, 10, 10, 8.5);
    fill_ink(cr, c, 2);
    star(cr, 10, 10, 4.5, 3.9, 6, 0);
    fill_flat(cr, darker(c), 1.2);
}

}  // namespace

// The sizes also choose the level of detail: draw_wheel gives the rims, at scale 0.99, an extra
// ring that the front wheels, at 0.39, go without. The column counts are set by hand: 30 rims in
// 15 columns fill two rows, 21 front wheels in 21 columns fill one.
void make_wheels(const AssetDir& out) {
    make_kind(out, kRims, kOpponentRim, 100, "velgsheet.png", 15);
    make_kind(out, kFrontWheels, kOpponentFrontWheel, 40, "voorwielsheet.png", 21);
    save_frame(out, "as1.png", 20, 20, 0, [](cairo_t* cr, int) { draw_axle(cr, rgb(0xb0b8c0)); });
    save_frame(out, "as2.png", 20, 20, 0, [](cairo_t* cr, int) { draw_axle(cr, rgb(0x8a929a)); });
}

}  // namespace assetgen
