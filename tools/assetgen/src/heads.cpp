// The 24 shop heads and the 63 opponent heads (three per progress slot, themed by area).
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "families.hpp"
#include "head_look.hpp"
#include "rider_pose.hpp"

namespace assetgen {
namespace {

// Turns two kinds of tables into head images: a fixed list that spells out each shop head, and a
// set of area wardrobes from which the opponents are worked out by arithmetic. Nothing is random,
// so the same tables give the same looks on each run, and reordering or resizing a list changes
// opponents already drawn from it. For an opponent, the slot chooses a wardrobe, slot and rider
// together give a running index, and that index steps through the wardrobe's lists to fill one
// HeadLook. Both kinds end in draw_head, which gets the finished look and knows nothing of slots
// or shop items.
constexpr Rgb kGrey = rgb(0xd8d8d8);
constexpr Rgb kWhiteHair = rgb(0xf5f5f5);
constexpr Rgb kTan = rgb(0xdba77a);
constexpr Rgb kBrownSkin = rgb(0xa86b45);
constexpr Rgb kPale = rgb(0xf9d9c0);

// The table's order matters twice: it is the shop order, and it also sets each head's place in the
// combined sheet. Add or move an entry only together with whatever counts on those positions.
struct ShopHead {
    std::string_view file;
    // Filled by position, so values must follow HeadLook's member order. Entries that stop at the
    // nose size get Special::none from the default; only the skull and the frozen head name a
    // special.
    HeadLook look;
};

// Shop order: item n is entry n.
const std::array<ShopHead, 24> kShopHeads{{
    {"X0hoofd0.png",
     {kSkin, kGrey, kInk, kInk, Hat::none, Hair::bald, Beard::none, Eyes::round_glasses, Mouth::grin, 1.0}},
    {"X1hoofd7.png",
     {kPale, kGrey, rgb(0x8d6e63), rgb(0x4e342e), Hat::cowboy, Hair::bald, Beard::moustache, Eyes::weepy, Mouth::frown,
      1.0}},
    {"X1hoofd6.png",
     {kTan, kWhiteHair, rgb(0x3e2723), rgb(0xc62828), Hat::cowboy, Hair::bald, Beard::stubble, Eyes::squint,
      Mouth::gold_tooth, 1.1}},
    {"X1hoofd3.png",
     {kTan, rgb(0x9e9e9e), rgb(0x2e7d32), rgb(0xffeb3b), Hat::headband, Hair::long_hair, Beard::goatee, Eyes::patch,
      Mouth::teeth, 0.9}},
    {"X1hoofd4.png",
     {kSkin, kGrey, rgb(0x5d4037), rgb(0x212121), Hat::sheriff, Hair::bald, Beard::handlebar, Eyes::angry, Mouth::cigar,
      1.0}},
    {"X1hoofd1.png",
     {kBrownSkin, rgb(0xbdbdbd), rgb(0x8d6e63), rgb(0xd84315), Hat::feathers, Hair::braids, Beard::none, Eyes::squint,
      Mouth::frown, 1.15}},
    {"X1hoofd5.png",
     {kTan, kWhiteHair, rgb(0xe6c15a), rgb(0xc62828), Hat::straw, Hair::bald, Beard::full, Eyes::plain, Mouth::grin,
      0.95}},
    {"X1hoofd2.png",
     {kPale, kGrey, rgb(0x1a237e), rgb(0xffd54f), Hat::bicorne, Hair::bald, Beard::sideburns, Eyes::patch, Mouth::grin,
      1.1}},
    {"X2hoofd3.png",
     {rgb(0xf7b89a), rgb(0x9e9e9e), kInk, kInk, Hat::none, Hair::tonsure, Beard::none, Eyes::plain, Mouth::open, 1.2}},
    {"X2hoofd1.png",
     {kSkin, rgb(0x8d6e63), rgb(0x388e3c), rgb(0xd32f2f), Hat::robin, Hair::bald, Beard::full, Eyes::plain,
      Mouth::teeth, 1.0}},
    {"X2hoofd4.png",
     {kPale, kWhiteHair, rgb(0x6d4c41), kInk, Hat::hood, Hair::bald, Beard::goatee, Eyes::square_glasses, Mouth::grin,
      1.05}},
    {"X2hoofd2.png",
     {kSkin, kWhiteHair, kInk, kInk, Hat::crown, Hair::long_hair, Beard::long_beard, Eyes::plain, Mouth::grin, 1.0}},
    {"X3hoofd3.png",
     {rgb(0xf3d3a6), kWhiteHair, rgb(0xe3c16f), kInk, Hat::coolie, Hair::bald, Beard::fu_manchu, Eyes::round_glasses,
      Mouth::grin, 0.85}},
    {"X3hoofd4.png",
     {rgb(0xf3d3a6), rgb(0x424242), kInk, rgb(0xd32f2f), Hat::topknot, Hair::slick, Beard::fu_manchu, Eyes::squint,
      Mouth::frown, 0.9}},
    {"X3hoofd1.png",
     {rgb(0xf3d3a6), rgb(0x616161), kWhite, rgb(0xd32f2f), Hat::headband, Hair::bald, Beard::goatee, Eyes::angry,
      Mouth::teeth, 0.9}},
    {"X3hoofd2.png",
     {kSkin, kGrey, rgb(0x4a148c), kInk, Hat::none, Hair::bald, Beard::none, Eyes::plain, Mouth::teeth, 1.0,
      Special::skull}},
    {"X4hoofd3.png",
     {rgb(0xb3e5fc), kWhiteHair, kInk, kInk, Hat::none, Hair::wild, Beard::full, Eyes::squint, Mouth::open, 1.0,
      Special::frozen}},
    {"X4hoofd4.png",
     {kPale, kWhiteHair, rgb(0x00897b), rgb(0xf5f5f5), Hat::parka, Hair::bald, Beard::stubble, Eyes::plain, Mouth::grin,
      1.1}},
    {"X4hoofd1.png",
     {kPale, kWhiteHair, kInk, kInk, Hat::santa, Hair::bald, Beard::long_beard, Eyes::round_glasses, Mouth::grin, 1.0}},
    {"X4hoofd2.png",
     {kSkin, kWhiteHair, rgb(0x1a237e), kInk, Hat::captain, Hair::bald, Beard::full, Eyes::squint, Mouth::pipe, 1.1}},
    {"X5hoofd4.png",
     {kTan, rgb(0xcfcfcf), rgb(0xd32f2f), kInk, Hat::headband, Hair::long_hair, Beard::long_beard, Eyes::angry,
      Mouth::teeth, 1.0}},
    {"X5hoofd1.png",
     {kBrownSkin, kWhiteHair, rgb(0xf3e5ab), rgb(0x212121), Hat::panama, Hair::bald, Beard::goatee, Eyes::shades,
      Mouth::gold_tooth, 1.0}},
    {"X5hoofd2.png",
     {kTan, kGrey, rgb(0xd4a017), rgb(0xc62828), Hat::helmet, Hair::bald, Beard::full, Eyes::angry, Mouth::frown, 1.0}},
    {"X5hoofd3.png",
     {kSkin, rgb(0x9e9e9e), kInk, kInk, Hat::none, Hair::slick, Beard::moustache, Eyes::plain, Mouth::rose, 0.95}},
}};

// What an area's old racers wear; opponents step through the lists at different strides.
struct AreaWardrobe {
    // Spans let lists of different lengths share one type, but they own nothing: the arrays behind
    // them must outlive the wardrobe, which the namespace-scope constants here do. No list may be
    // empty, because pick divides by its length.
    std::span<const Hat> hats;
    std::span<const Hair> hair;
    std::span<const Beard> beards;
    std::span<const Eyes> eyes;
    std::span<const Mouth> mouths;
    // This span and the two after it have the same type, so swapping them in an initialiser still
    // compiles and merely gives wrong colours.
    std::span<const Rgb> hat_colours;
    std::span<const Rgb> accents;
    std::span<const Rgb> skins;
};

// A value listed twice comes up on two of the list's positions, which is how a feature is made
// more common without separate weights. Bald fills two of these six places.
constexpr std::array kAllHair{Hair::bald, Hair::combover, Hair::wild, Hair::slick, Hair::bald, Hair::long_hair};
constexpr std::array kAllBeards{Beard::none,    Beard::moustache, Beard::full,      Beard::goatee,
                                Beard::stubble, Beard::handlebar, Beard::sideburns, Beard::long_beard};
constexpr std::array kAllEyes{Eyes::plain, Eyes::round_glasses, Eyes::squint, Eyes::square_glasses,
                              Eyes::angry, Eyes::monocle,       Eyes::plain};
constexpr std::array kAllMouths{Mouth::grin, Mouth::teeth,  Mouth::open,      Mouth::frown,
                                Mouth::grin, Mouth::tongue, Mouth::gold_tooth};
constexpr std::array kSkins{kSkin, kPale, kTan, kBrownSkin, rgb(0xf3d3a6), rgb(0xe0ac69)};

// Only slot 1 reads this list. Its running indices are 4, 5 and 6, which modulo 3 give 1, 2 and 0,
// so its riders wear the sunhat, no hat and the cap, one each.
constexpr std::array kSunnyHats{Hat::cap, Hat::sunhat, Hat::none};
constexpr std::array kSunnyColours{rgb(0x1e88e5), rgb(0xfff176), rgb(0xff7043)};
constexpr std::array kWestHats{Hat::cowboy, Hat::sheriff, Hat::straw, Hat::cowboy, Hat::feathers, Hat::bowler};
constexpr std::array kWestColours{rgb(0x8d6e63), rgb(0x3e2723), rgb(0xbcaaa4), rgb(0x6d4c41), rgb(0xa1887f)};
constexpr std::array kCastleHats{Hat::knight, Hat::crown, Hat::hood, Hat::jester, Hat::robin, Hat::none, Hat::viking};
constexpr std::array kCastleColours{rgb(0x9e9e9e), rgb(0x6a1b9a), rgb(0x2e7d32), rgb(0xc62828), rgb(0x795548)};
constexpr std::array kChinaHats{Hat::coolie, Hat::topknot, Hat::headband, Hat::cap, Hat::none, Hat::coolie};
constexpr std::array kChinaColours{rgb(0xe3c16f), rgb(0xd32f2f), rgb(0x212121), rgb(0xffb300), rgb(0x00796b)};
constexpr std::array kArcticHats{Hat::ushanka, Hat::beanie, Hat::parka, Hat::beanie, Hat::ushanka};
constexpr std::array kArcticColours{rgb(0x5d4037), rgb(0x1565c0), rgb(0xd84315), rgb(0x00897b), rgb(0x6a1b9a)};
constexpr std::array kPimpHats{Hat::pimp, Hat::fedora, Hat::none, Hat::beret, Hat::pimp, Hat::panama};
constexpr std::array kPimpColours{rgb(0x7b1fa2), rgb(0xf5f5f5), rgb(0xff4081),
                                  rgb(0xffd600), rgb(0x00bfa5), rgb(0x212121)};
// This area has its own eyes and hair in place of the shared lists; beards, mouths, accents and
// skins stay common to all areas.
constexpr std::array kPimpEyes{Eyes::shades, Eyes::monocle, Eyes::shades, Eyes::plain, Eyes::squint};
constexpr std::array kPimpHair{Hair::afro, Hair::slick, Hair::bald, Hair::afro, Hair::slick};
constexpr std::array kAccents{rgb(0xd32f2f), rgb(0xffd54f), rgb(0x212121), rgb(0xffffff), rgb(0x1e88e5)};

const AreaWardrobe kSunny{kSunnyHats, kAllHair, kAllBeards, kAllEyes, kAllMouths, kSunnyColours, kAccents, kSkins};
const AreaWardrobe kWest{kWestHats, kAllHair, kAllBeards, kAllEyes, kAllMouths, kWestColours, kAccents, kSkins};
const AreaWardrobe kCastle{kCastleHats, kAllHair, kAllBeards, kAllEyes, kAllMouths, kCastleColours, kAccents, kSkins};
const AreaWardrobe kChina{kChinaHats, kAllHair, kAllBeards, kAllEyes, kAllMouths, kChinaColours, kAccents, kSkins};
const AreaWardrobe kArctic{kArcticHats, kAllHair, kAllBeards, kAllEyes, kAllMouths, kArcticColours, kAccents, kSkins};
const AreaWardrobe kPimp{kPimpHats, kPimpHair, kAllBeards, kPimpEyes, kAllMouths, kPimpColours, kAccents, kSkins};

// The tests run from low to high and the first match wins, so each limit is the last slot of its
// area: 2 to 5, 6 to 9, 10 to 13, 14 to 17, and 18 upwards for the final return. The reference
// stays valid because the wardrobes are namespace constants.
const AreaWardrobe& wardrobe_for_slot(int slot) {
    if (slot == 1) return kSunny;
    if (slot <= 5) return kWest;
    if (slot <= 9) return kCastle;
    if (slot <= 13) return kChina;
    if (slot <= 17) return kArctic;
    return kPimp;
}

// Wraps around the end of the list, so any non-negative index works with any non-empty list. The
// length is cast to int to keep the sum signed; a negative sum would leave a negative remainder
// and index out of bounds. How many entries get visited depends on the stride: one sharing no
// factor with the length reaches them all, as stride 5 does over six skins.
template <typename T>
T pick(std::span<const T> list, int index, int stride, int offset) {
    return list[static_cast<std::size_t>((index * stride + offset) % static_cast<int>(list.size()))];
}

// Hats move one place per rider, so a slot's three riders take neighbouring entries. The slot / 2
// offset keeps areas from looping: with six hats, slots 2 and 4 would otherwise get the same
// three, but they start at entries 2 and 3 instead.
HeadLook opponent_look(int slot, int q) {
    const AreaWardrobe& w = wardrobe_for_slot(slot);
    // Gives each rider a distinct number, with q from 1 to 3: slot 1 gets 4 to 6, slot 2 gets 7 to
    // 9, and slot 21 ends at 66.
    const int i = slot * 3 + q;
    // Slot 2, rider 1 has i = 7: skin (35 + 1) % 6 = 0 is kSkin, hat (7 + 1) % 6 = 2 is straw,
    // beard (21 + 1) % 8 = 6 is sideburns, and the nose is 0.85 + 2 * 0.08 = 1.01. Noses run from
    // 0.85 to 1.17. Indices divisible by 4 get the greyer hair, the others white.
    HeadLook look{pick(w.skins, i, 5, 1),          i % 4 == 0 ? rgb(0xbdbdbd) : kWhiteHair,
                  pick(w.hat_colours, i, 3, slot), pick(w.accents, i, 2, 1),
                  pick(w.hats, i, 1, slot / 2),    pick(w.hair, i, 5, 2),
                  pick(w.beards, i, 3, 1),         pick(w.eyes, i, 4, 3),
                  pick(w.mouths, i, 5, 0),         0.85 + (i % 5) * 0.08};
    return look;
}

}  // namespace

void make_heads(const AssetDir& out) {
    const int size = pose::kHeadSize;
    for (const ShopHead& h : kShopHeads) {
        save_frame(out, h.file, size, size, 0, [&](cairo_t* cr, int) { draw_head(cr, h.look); });
    }
    // Draws the shop heads a second time, now together in one sheet, with the frame number used
    // directly as the table index.
    save_sheet(out, "hoofdsheet.png", size, size, static_cast<int>(kShopHeads.size()), 12,
               [](cairo_t* cr, int i) { draw_head(cr, kShopHeads[static_cast<std::size_t>(i)].look); });
    for (int slot = 1; slot <= 21; ++slot) {
        for (int q = 1; q <= 3; ++q) {
            // Both numbers start at 1 and are not padded, so the names run from Q1hoofd1.png to
            // Q21hoofd3.png.
            const std::string name = "Q" + std::to_string(slot) + "hoofd" + std::to_string(q) + ".png";
            const HeadLook look = opponent_look(slot, q);
            save_frame(out, name, size, size, 0, [&](cairo_t* cr, int) { draw_head(cr, look); });
        }
    }
}

}  // namespace assetgen
