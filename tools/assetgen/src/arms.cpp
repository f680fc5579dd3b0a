// Arm outfits: upper arm, lower arm and torso (with the legs) of every outfit look.
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "families.hpp"
#include "rider_pose.hpp"

namespace assetgen {
namespace {

// The style picks the cloth pattern in texture and the extra details in the three draw functions.
// The switches in texture and draw_torso name each style and have no default, so a new one needs a
// case in both, and a compiler that warns on unhandled enum values will point to them.
enum class Style {
    cardigan,
    suit,
    argyle,
    bling,
    checks,
    fringe,
    chainmail,
    armour,
    royal,
    kimono,
    ninja,
    bones,
    knit,
    santa,
    captain,
    racing,
    muscle,
    fur
};

// The colours have fixed jobs: cloth fills the sleeve and body, hand is used by draw_hand, and
// pants colours the legs in draw_torso. What trim does depends on the style: stripes, cuffs, bones
// or belt, for example. Two looks may share a style and differ by colour alone, as the two suits
// do.
struct Look {
    Style style;
    Rgb cloth;
    Rgb trim;
    Rgb hand;
    Rgb pants;
};

// It stands above the looks because several of them use it as their trim, and the draw functions
// also use it directly for buttons, the chain and shoulder caps. A change here therefore reaches
// more than one outfit.
constexpr Rgb kGold = rgb(0xf2b632);

// The values follow the member order of Look: style, cloth, trim, hand, pants. Four of the five
// have the same type, so swapping two colours still compiles and only shows in the picture.
constexpr Look kCardigan{Style::cardigan, rgb(0xc98f3f), rgb(0x8a5a2b), kSkin, rgb(0x6b7a8f)};
// The white trim does more than colour the cuffs: draw_torso compares it with kWhite to choose the
// tie and the buttons.
constexpr Look kBlueSuit{Style::suit, rgb(0x2f5fb3), rgb(0xffffff), kSkin, rgb(0x24467f)};
constexpr Look kRedSuit{Style::suit, rgb(0xc62828), kGold, kSkin, rgb(0x7f1d1d)};
constexpr Look kGreenJumper{Style::argyle, rgb(0x5b8c3a), rgb(0xe8d36a), kSkin, rgb(0x5d4a3a)};
constexpr Look kBling{Style::bling, rgb(0x1e1e1e), kGold, kSkin, rgb(0x1e1e1e)};
constexpr Look kBull{Style::checks, rgb(0xc0392b), rgb(0x6d3d1f), rgb(0x8d5a2b), rgb(0x3b5b92)};
constexpr Look kBuffalo{Style::fringe, rgb(0xc8a06a), rgb(0x8a6436), kSkin, rgb(0x7a5632)};
constexpr Look kChainmail{Style::chainmail, rgb(0x9ea7ad), rgb(0x5f6b73), rgb(0x6d4c33), rgb(0x5b4636)};
constexpr Look kArmour{Style::armour, rgb(0xcfd8dc), rgb(0xe0b03a), rgb(0xb0bec5), rgb(0x78909c)};
constexpr Look kRoyal{Style::royal, rgb(0x6a1b9a), rgb(0xf5f5f5), kSkin, rgb(0x4a148c)};
constexpr Look kKimono{Style::kimono, rgb(0x283e8c), rgb(0xe53935), kSkin, rgb(0x1a2a5c)};
constexpr Look kNinja{Style::ninja, rgb(0x262626), rgb(0x5a5a5a), rgb(0x262626), rgb(0x1c1c1c)};
constexpr Look kBones{Style::bones, rgb(0x1a1a1a), rgb(0xf1ead6), rgb(0xf1ead6), rgb(0x1a1a1a)};
constexpr Look kKnit{Style::knit, rgb(0x1e88e5), rgb(0xffffff), rgb(0xe53935), rgb(0x5d4037)};
constexpr Look kSanta{Style::santa, rgb(0xc62828), rgb(0xffffff), rgb(0x1b1b1b), rgb(0x7f1d1d)};
constexpr Look kCaptain{Style::captain, rgb(0x1a237e), kGold, rgb(0xffffff), rgb(0x1a237e)};
constexpr Look kRacing{Style::racing, rgb(0xd50000), rgb(0xffffff), rgb(0x212121), rgb(0x263238)};
// The cloth is the skin colour, so the arms and chest come out bare without a separate drawing
// path for them.
constexpr Look kMuscle{Style::muscle, kSkin, rgb(0xd4a017), kSkin, rgb(0x8d5524)};
constexpr Look kFur{Style::fur, rgb(0xf06292), rgb(0xfce4ec), rgb(0xfce4ec), rgb(0x6a1b4d)};

// The file name has two uses: make_part writes the image under it, and find looks the part up by
// it when an outfit is drawn into a sheet.
struct Part {
    std::string_view file;
    Look look;
};

// Every image of each arm part, drawn once; outfits may share an image.
constexpr std::array<Part, 17> kUpperArms{{
    {"barm1.png", kCardigan},
    {"barm2.png", kBlueSuit},
    {"barm3.png", kRedSuit},
    {"barm4.png", kGreenJumper},
    {"Q4barm1.png", kBling},
    {"X1barm1.png", kBull},
    {"X1barm2.png", kBuffalo},
    {"Q6barm3.png", kChainmail},
    {"X2barm2.png", kArmour},
    {"Q6barm1.png", kRoyal},
    {"X3barm3.png", kKimono},
    {"barmzwart.png", kNinja},
    {"X3barm2.png", kBones},
    {"X4barm3.png", kKnit},
    {"X4barm2.png", kCaptain},
    {"X5barm3.png", kMuscle},
    {"X5barm1.png", kFur},
}};
// Each of the 19 looks has a lower arm, while the upper arms and the torsos have 17 entries each.
// The Santa and racing outfits borrow barm3.png, and the Santa and royal ones borrow torso3.png.
// The array size is written out, so it must change together with the rows.
constexpr std::array<Part, 19> kLowerArms{{
    {"oarm1.png", kCardigan}, {"oarm2.png", kBlueSuit}, {"oarm3.png", kRedSuit},   {"oarm4.png", kGreenJumper},
    {"Q4oarm1.png", kBling},  {"X1oarm1.png", kBull},   {"X1oarm2.png", kBuffalo}, {"X2oarm1.png", kChainmail},
    {"X2oarm2.png", kArmour}, {"Q6oarm1.png", kRoyal},  {"X3oarm3.png", kKimono},  {"X3oarm1.png", kNinja},
    {"X3oarm2.png", kBones},  {"X4oarm3.png", kKnit},   {"oarm18.png", kSanta},    {"X4oarm2.png", kCaptain},
    {"X5oarm2.png", kRacing}, {"X5oarm3.png", kMuscle}, {"X5oarm1.png", kFur},
}};
constexpr std::array<Part, 17> kTorsos{{
    {"torso1.png", kCardigan},
    {"torso2.png", kBlueSuit},
    {"torso3.png", kRedSuit},
    {"torso4.png", kGreenJumper},
    {"Q4torso1.png", kBling},
    {"X1torso1.png", kBull},
    {"X1torso2.png", kBuffalo},
    {"X2torso1.png", kChainmail},
    {"X2torso2.png", kArmour},
    {"X3torso3.png", kKimono},
    {"torsozwart.png", kNinja},
    {"X3torso2.png", kBones},
    {"X4torso3.png", kKnit},
    {"X4torso2.png", kCaptain},
    {"X5torso2.png", kRacing},
    {"X5torso3.png", kMuscle},
    {"X5torso1.png", kFur},
}};

// An outfit refers to its parts by file name rather than by index, so the part tables can be
// reordered freely apart from their first entry, which find uses as its fallback. A renamed file
// has to be renamed here too.
struct Outfit {
    std::string_view upper, lower, torso;
};

// Shop order: item n is entry n.
constexpr std::array<Outfit, 18> kOutfits{{
    {"barm1.png", "oarm1.png", "torso1.png"},
    {"barm2.png", "oarm2.png", "torso2.png"},
    {"barm3.png", "oarm3.png", "torso3.png"},
    {"Q4barm1.png", "Q4oarm1.png", "Q4torso1.png"},
    {"X1barm1.png", "X1oarm1.png", "X1torso1.png"},
    {"X1barm2.png", "X1oarm2.png", "X1torso2.png"},
    {"Q6barm3.png", "X2oarm1.png", "X2torso1.png"},
    {"X2barm2.png", "X2oarm2.png", "X2torso2.png"},
    {"Q6barm1.png", "Q6oarm1.png", "torso3.png"},
    {"X3barm3.png", "X3oarm3.png", "X3torso3.png"},
    {"barmzwart.png", "X3oarm1.png", "torsozwart.png"},
    {"X3barm2.png", "X3oarm2.png", "X3torso2.png"},
    {"X4barm3.png", "X4oarm3.png", "X4torso3.png"},
    {"barm3.png", "oarm18.png", "torso3.png"},
    {"X4barm2.png", "X4oarm2.png", "X4torso2.png"},
    {"barm3.png", "X5oarm2.png", "X5torso2.png"},
    {"X5barm3.png", "X5oarm3.png", "X5torso3.png"},
    {"X5barm1.png", "X5oarm1.png", "X5torso1.png"},
}};

// Searches from the front, so the first of two equal names would win. The result refers into the
// table that was passed in, which must outlive it; the tables used here are namespace constants.
template <std::size_t N>
const Look& find(const std::array<Part, N>& parts, std::string_view file) {
    for (const Part& p : parts) {
        if (p.file == file) return p.look;
    }
    // A name that is not in the table gives the first entry, the cardigan in all three tables, and
    // no error. A misspelt outfit name therefore shows up only as a cardigan in the sheet.
    return parts[0].look;
}

// Texture over the current clip, in the cloth's own pattern.
void texture(cairo_t* cr, const Look& l, double w, double h) {
    // The patterns cover the whole w by h area and may run past it, so the caller must have
    // clipped to the limb or body first. The cloth must be filled already, since these marks only
    // go on top of it.
    switch (l.style) {
        case Style::cardigan:
            for (double y = 4; y < h; y += 7) stroke_line(cr, {0, y}, {w, y + 2}, darker(l.cloth, 0.12), 1.5);
            break;
        case Style::argyle:
            // The diagonals move h to the right on their way down, so they start at -h; starting
            // at 0 would leave the lower left corner bare. On the torso, with w 112 and h 70, x
            // runs from -70 up to below 182.
            for (double x = -h; x < w + h; x += 14) {
                stroke_line(cr, {x, 0}, {x + h, h}, l.trim, 1.4);
                stroke_line(cr, {x + h, 0}, {x, h}, darker(l.cloth, 0.25), 1.4);
            }
            break;
        case Style::checks:
            for (double x = 0; x < w; x += 10) cairo_rectangle(cr, x, 0, 4, h);
            for (double y = 0; y < h; y += 10) cairo_rectangle(cr, 0, y, w, 4);
            // The upright and level bars share one path and one fill, so the squares where they
            // cross get the 0.55 alpha once and do not turn darker.
            fill_only(cr, darker(l.cloth, 0.35), 0.55);
            break;
        case Style::chainmail:
            for (double y = 0; y < h; y += 4.5) {
                // Every other row moves right by 2.5, half the ring spacing, so the rings
                // interlock. Row y 0 starts at x 0, row 4.5 gives an index of 1 and starts at 2.5,
                // and row 9 starts at 0 again.
                for (double x = (static_cast<int>(y / 4.5) % 2) * 2.5; x < w; x += 5) {
                    circle(cr, x, y, 1.8);
                }
            }
            set_colour(cr, darker(l.cloth, 0.45));
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
            break;
        case Style::armour:
            for (double y = 10; y < h; y += 14) stroke_line(cr, {0, y}, {w, y}, darker(l.cloth, 0.4), 1.6);
            // Uses the same steps as the dark seams above, so each seam gets a white edge two
            // units below it and reads as a plate catching the light.
            for (double y = 10; y < h; y += 14) stroke_line(cr, {0, y + 2}, {w, y + 2}, kWhite, 1.2);
            break;
        case Style::kimono:
            for (double y = 6; y < h; y += 12) {
                for (double x = 4; x < w; x += 12) {
                    circle(cr, x + (static_cast<int>(y) % 24 ? 6 : 0), y, 2.5);
                }
            }
            fill_only(cr, lighter(l.cloth, 0.35));
            break;
        case Style::ninja:
            // Each line drops by half of w from left to right. Starting at -w brings in lines from
            // above the area, without which the top right corner would stay plain.
            for (double y = -w; y < h; y += 9) stroke_line(cr, {0, y}, {w, y + w * 0.5}, l.trim, 2);
            break;
        case Style::knit:
            for (double y = 6; y < h; y += 16) {
                for (double x = 6; x < w; x += 14) star(cr, x, y, 4, 1.5, 6, 0);
            }
            fill_only(cr, l.trim);
            break;
        case Style::fur:
        case Style::santa:
            for (double y = 3; y < h; y += 6) {
                // The shift alternates between rows: y 3 gives 3 * 0.25 = 0.75, y 9 gives 2.25,
                // and y 15 wraps round to 0.75. This keeps the tufts from lining up in columns.
                for (double x = 2; x < w; x += 6) circle(cr, x + std::fmod(y, 12.0) * 0.25, y, 1.3);
            }
            fill_only(cr, lighter(l.cloth, 0.3), 0.8);
            break;
        case Style::racing:
            // The stripe is upright in image space, so it runs down the torso but crosses the
            // lower arm, which lies flat, as a band.
            cairo_rectangle(cr, w * 0.35, 0, w * 0.12, h);
            fill_only(cr, l.trim);
            break;
        case Style::bling:
            for (double x : {w * 0.3, w * 0.62}) {
                cairo_rectangle(cr, x, 0, 3, h);
                cairo_rectangle(cr, 0, x, w, 3);
            }
            fill_only(cr, l.trim);
            break;
        // These styles keep plain cloth here. Whatever else marks them, such as bones, fringe or a
        // tie, is drawn by the part functions, which know the shape they are working on.
        case Style::fringe:
        case Style::suit:
        case Style::royal:
        case Style::bones:
        case Style::captain:
        case Style::muscle:
            break;
    }
}

// The arm hangs straight down as a 23 by 87 capsule centred on the shoulder's x; the radius of
// 11.5 is half the width, which makes the ends round. Cloth, pattern and details are painted
// inside a clip, the outline goes over them, and the fringe comes last because it sticks out.
void draw_upper_arm(cairo_t* cr, const Look& l) {
    using namespace pose;
    const double x = kUpperArmShoulder.x - 11.5;
    rounded_rect(cr, x, 1, 23, 87, 11.5);
    {
        // This inner scope limits the clip. If the clip were still active for the outline below,
        // the outer half of that 2.2 wide stroke would be cut away.
        Saved keep(cr);
        // The preserving form keeps the path, so the cloth fill can use the same shape. The ink
        // width of 0 leaves the outline for later, when the pattern can no longer cover it.
        cairo_clip_preserve(cr);
        fill_ink(cr, l.cloth, 0);
        rounded_rect(cr, x, 1, 23, 87, 11.5);
        cairo_clip(cr);
        texture(cr, l, kUpperArmW, kUpperArmH);
        if (l.style == Style::muscle) {
            ellipse(cr, kUpperArmShoulder.x - 3, 45, 7, 16);
            fill_only(cr, lighter(l.cloth, 0.3));
            cairo_rectangle(cr, x, 22, 23, 7);
            fill_only(cr, l.trim);
        }
        if (l.style == Style::bones) {
            // The bone is placed by a literal x of 19.5, as is the armour's shoulder plate below,
            // so neither follows kUpperArmShoulder if that point is moved.
            stroke_line(cr, {19.5, 12}, {19.5, 80}, l.trim, 5);
            circle(cr, 19.5, 12, 5);
            circle(cr, 19.5, 80, 5);
            fill_only(cr, l.trim);
        }
        if (l.style == Style::armour) {
            ellipse(cr, 19.5, 9, 14, 10);
            fill_ink(cr, l.cloth, 1.5);
        }
        if (l.style == Style::royal || l.style == Style::captain) {
            // The cap is one unit wider than the arm on either side, so that it fills the full
            // width; the clip trims it to the rounded shoulder.
            rounded_rect(cr, x - 1, 0, 25, 11, 5);
            fill_ink(cr, l.style == Style::royal ? l.trim : kGold, 1.5);
        }
    }
    rounded_rect(cr, x, 1, 23, 87, 11.5);
    set_colour(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    if (l.style == Style::fringe) {
        // The strands start on the arm's right edge and end five units outside it, which is why
        // they are drawn after the clip has ended. With y from 10 to 80 there are 15 of them.
        for (double y = 10; y < 84; y += 5) stroke_line(cr, {x + 23, y}, {x + 28, y + 4}, l.trim, 2);
    }
}

// Draws the palm and then a smaller ellipse seven units higher as the thumb, both placed from
// kLowerArmHand. It expects the arm and cuff to be painted already, because it covers their ends.
void draw_hand(cairo_t* cr, const Look& l) {
    using namespace pose;
    ellipse(cr, kLowerArmHand.x + 2, kLowerArmHand.y, 8.5, 9.5);
    fill_ink(cr, l.hand, 2);
    ellipse(cr, kLowerArmHand.x + 3, kLowerArmHand.y - 7, 5, 3.2);
    fill_ink(cr, l.hand, 1.5);
    // The finger lines follow the hand point in y only. Their x range of 2.5 to 7 is fixed, so
    // moving the hand sideways means changing it here as well.
    for (double y : {-3.0, 1.0, 5.0})
        stroke_line(cr, {2.5, kLowerArmHand.y + y}, {7, kLowerArmHand.y + y}, darker(l.hand, 0.35), 1);
}

// The forearm lies flat, a capsule from x 18 to 84 centred on the elbow's height, with the hand at
// its left end. The order matters: hanging sleeve, arm, outline, cuff, then the hand over all of
// them.
void draw_lower_arm(cairo_t* cr, const Look& l) {
    using namespace pose;
    const double y = kLowerArmElbow.y;
    if (l.style == Style::kimono) {
        // The sleeve is painted before the arm so that the arm hides its top edge. Only that edge
        // follows the elbow; the hem stays at y 36 to 37.
        polygon(cr, {{30, y}, {82, y}, {78, 36}, {36, 37}});
        fill_ink(cr, darker(l.cloth, 0.1), 2);
    }
    rounded_rect(cr, 18, y - 10, 66, 20, 10);
    {
        Saved keep(cr);
        cairo_clip_preserve(cr);
        fill_ink(cr, l.cloth, 0);
        // The fill has used up the path, so the shape is built again for the clip. Its numbers
        // must match those of the fill and the outline, or the pattern and the ink edge would
        // drift apart.
        rounded_rect(cr, 18, y - 10, 66, 20, 10);
        cairo_clip(cr);
        texture(cr, l, kLowerArmW, kLowerArmH);
        if (l.style == Style::bones) {
            stroke_line(cr, {24, y - 3}, {76, y - 3}, l.trim, 3.2);
            stroke_line(cr, {24, y + 3}, {76, y + 3}, l.trim, 3.2);
        }
        if (l.style == Style::muscle) {
            ellipse(cr, 52, y - 3, 18, 5);
            fill_only(cr, lighter(l.cloth, 0.3));
        }
    }
    rounded_rect(cr, 18, y - 10, 66, 20, 10);
    set_colour(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    // Ninja and bones have no cuff, so the sleeve runs straight into the hand. For the ninja the
    // hand also has the cloth's colour.
    const bool has_cuff = l.style != Style::ninja && l.style != Style::bones;
    if (has_cuff) {
        // Fluffy and royal cuffs are 11 wide and the rest 7. The cuff starts at x 15, three units
        // beyond the arm's end, and is one unit taller than the arm on both sides, so it covers
        // the outline there.
        const double cuff_w = l.style == Style::santa || l.style == Style::fur || l.style == Style::royal ? 11 : 7;
        rounded_rect(cr, 15, y - 11, cuff_w, 22, 4);
        fill_ink(cr,
                 l.style == Style::cardigan || l.style == Style::argyle || l.style == Style::checks
                     ? darker(l.cloth, 0.15)
                     : l.trim,
                 2);
    }
    // The bracelet spans x 20 to 26 and the cuff 15 to 22, so it has to come after the cuff to lie
    // over their shared two units.
    if (l.style == Style::bling) {
        rounded_rect(cr, 20, y - 10, 6, 20, 2);
        fill_ink(cr, kGold, 1.5);
    }
    if (l.style == Style::fringe) {
        for (double x = 26; x < 80; x += 5) stroke_line(cr, {x, y + 10}, {x + 3, y + 16}, l.trim, 2);
    }
    draw_hand(cr, l);
}

// Torso, seat and legs, designed upright around the hip and tilted into place.
void draw_torso(cairo_t* cr, const Look& l) {
    using namespace pose;
    // The named object spans the whole function, so the coordinates below, including the collar at
    // the end, belong to the upright design and not to the finished image.
    Tilt tilt(cr, kTorsoHip, kSettleTilt);
    const Rgb legs = l.pants;
    // For the muscle look this is the same value as its pants, so legs and feet read as one piece;
    // the other looks get dark brown shoes.
    const Rgb shoe = l.style == Style::muscle ? rgb(0x8d5524) : rgb(0x3e2723);
    // The far leg comes first, in a darker shade, and the near leg is painted over it. Each is a
    // thigh and a thinner shin meeting at the knee, at 24, 46 and at 18, 52. The body drawn later
    // hides the open hip ends.
    stroke_ink_line(cr, {62, 44}, {24, 46}, darker(legs, 0.25), 17);
    stroke_ink_line(cr, {24, 46}, {30, 86}, darker(legs, 0.25), 13);
    stroke_ink_line(cr, {58, 47}, {18, 52}, legs, 18);
    stroke_ink_line(cr, {18, 52}, {22, 90}, legs, 14);
    ellipse(cr, 16, 93, 13, 6.5);
    fill_ink(cr, shoe, 2);
    ellipse(cr, 25, 88, 12, 6);
    fill_ink(cr, darker(shoe, 0.1), 2);

    // Fill, clip and outline must follow exactly the same curve, and each of them uses up the
    // path, so the shape is kept in one place and called three times. It clears the path first, so
    // no leftover points can join it.
    auto body = [cr] {
        cairo_new_path(cr);
        cairo_move_to(cr, 34, 14);
        cairo_curve_to(cr, 42, 4, 58, 2, 76, -2);
        cairo_curve_to(cr, 96, -4, 104, 14, 102, 32);
        cairo_curve_to(cr, 101, 46, 96, 56, 84, 57);
        cairo_line_to(cr, 48, 58);
        cairo_curve_to(cr, 24, 58, 14, 44, 18, 28);
        cairo_curve_to(cr, 22, 20, 28, 16, 34, 12);
        cairo_close_path(cr);
    };
    body();
    {
        Saved keep(cr);
        fill_ink(cr, l.cloth, 0);
        body();
        cairo_clip(cr);
        // The size is given in the upright design's units instead of kTorsoW and kTorsoH. It
        // reaches past the body's right side, a little over 100, and its lowest edge at 58.
        texture(cr, l, 112, 70);
        // The details go on top of the pattern and are still clipped to the body, so shapes may
        // overshoot its edge. The chest is on the left: buttons sit near x 44 to 52, the spine
        // near 90.
        switch (l.style) {
            case Style::suit:
            case Style::captain:
                polygon(cr, {{38, 14}, {54, 12}, {46, 40}});
                fill_flat(cr, kWhite, 1.5);
                if (l.style == Style::suit) {
                    polygon(cr, {{45, 15}, {49, 15}, {50, 32}, {46, 36}, {43, 31}});
                    // The trim tells the two suits apart. A trim equal to kWhite gives a red tie;
                    // any other, such as the red suit's gold, gives a nearly black one. The
                    // buttons below use the same test, which also makes the captain's gold.
                    fill_flat(cr, l.trim == kWhite ? rgb(0xd32f2f) : rgb(0x1b1b1b), 1.2);
                }
                for (double y : {30.0, 40.0, 50.0}) {
                    circle(cr, 52, y, 2.2);
                    fill_flat(cr, l.trim == kWhite ? rgb(0x263238) : kGold, 1);
                }
                if (l.style == Style::captain) {
                    rounded_rect(cr, 64, -6, 24, 8, 3);
                    fill_ink(cr, l.trim, 1.5);
                    for (double y : {44.0, 48.0}) stroke_line(cr, {30, y}, {100, y}, l.trim, 1.5);
                }
                break;
            case Style::bling:
                // Cairo's y axis points down, so angles from 0.2 to 2.2 trace the lower part of
                // the circle and the chain hangs. Its lowest point is 14 + 16 = 30, where the
                // medallion centred at 46, 31 covers it.
                cairo_arc(cr, 48, 14, 16, 0.2, 2.2);
                set_colour(cr, kGold);
                cairo_set_line_width(cr, 3.5);
                cairo_stroke(cr);
                circle(cr, 46, 31, 6);
                fill_ink(cr, kGold, 1.5);
                label(cr, "$", 46, 31, 9, rgb(0x1e1e1e), 0);
                stroke_line(cr, {90, -4}, {94, 56}, kWhite, 3);
                break;
            case Style::checks:
                // The waistcoat covers only the back part of the body, so the checked shirt stays
                // visible on the chest.
                polygon(cr, {{60, -6}, {96, -2}, {102, 56}, {66, 58}, {70, 20}});
                fill_ink(cr, l.trim, 1.5);
                break;
            case Style::fringe:
                for (double x = 34; x < 98; x += 5) stroke_line(cr, {x, 28}, {x + 2, 36}, l.trim, 2);
                break;
            case Style::armour:
                ellipse(cr, 50, 24, 18, 20);
                fill_only(cr, kWhite, 0.35);
                // Like the other belts in this switch, the band runs to x 106 or 108, beyond the
                // body, and relies on the clip to end it at the edge.
                cairo_rectangle(cr, 28, 42, 80, 6);
                fill_flat(cr, l.trim, 1.2);
                break;
            case Style::chainmail:
                cairo_rectangle(cr, 28, 44, 80, 6);
                // The belt repeats the value of this look's hand colour as a literal, so changing
                // the gloves does not change the belt.
                fill_flat(cr, rgb(0x6d4c33), 1.2);
                break;
            case Style::kimono:
                polygon(cr, {{40, 10}, {52, 10}, {66, 44}, {58, 46}});
                fill_flat(cr, kWhite, 1.2);
                // The sash goes over the white collar band, whose lower end at y 44 to 46 it
                // hides.
                cairo_rectangle(cr, 26, 38, 80, 10);
                fill_flat(cr, l.trim, 1.5);
                break;
            case Style::ninja:
                cairo_rectangle(cr, 26, 40, 80, 7);
                fill_flat(cr, rgb(0x8b0000), 1.2);
                break;
            case Style::bones:
                stroke_line(cr, {86, -2}, {92, 52}, l.trim, 5);
                // Five ribs, at y 8 to 40, start near the spine and end eight units lower at the
                // chest. Each is stroked on its own over the spine.
                for (double y = 8; y < 42; y += 8) {
                    cairo_move_to(cr, 88, y);
                    cairo_curve_to(cr, 70, y - 4, 48, y, 36, y + 8);
                    set_colour(cr, l.trim);
                    cairo_set_line_width(cr, 3.6);
                    cairo_stroke(cr);
                }
                ellipse(cr, 70, 52, 18, 5);
                fill_only(cr, l.trim);
                break;
            case Style::knit:
                cairo_rectangle(cr, 20, 50, 90, 8);
                fill_only(cr, l.trim);
                break;
            case Style::santa:
            case Style::royal:
                break;
            case Style::racing:
                label(cr, "7", 66, 26, 18, kWhite, 2.5);
                break;
            case Style::muscle:
                ellipse(cr, 44, 22, 10, 8);
                fill_only(cr, lighter(l.cloth, 0.3));
                // The pelt leaves the chest bare on the left. The spots follow it because they
                // would vanish under its fill.
                polygon(cr, {{60, -8}, {100, 4}, {100, 60}, {50, 60}, {70, 30}});
                fill_ink(cr, rgb(0xe8b04a), 1.5);
                for (const Pt& p : {Pt{76, 20}, Pt{88, 36}, Pt{70, 46}, Pt{90, 10}}) {
                    circle(cr, p.x, p.y, 3.2);
                    fill_only(cr, rgb(0x5d3a1a));
                }
                break;
            case Style::fur:
                // All 8 rows of 10 hairs are gathered into one path and stroked once below. Each
                // hair is 8 long, the same as the row step, so the rows join up.
                for (double y = 0; y < 60; y += 8) {
                    for (double x = 30; x < 104; x += 8) {
                        cairo_move_to(cr, x, y);
                        cairo_curve_to(cr, x + 2, y + 3, x - 2, y + 5, x + 1, y + 8);
                    }
                }
                set_colour(cr, darker(l.cloth, 0.2));
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
                break;
            case Style::cardigan:
            case Style::argyle:
                for (double y : {26.0, 36.0, 46.0}) {
                    circle(cr, 44, y, 2.2);
                    fill_flat(cr, l.trim, 1);
                }
                break;
        }
    }
    body();
    set_colour(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    if (l.style == Style::santa || l.style == Style::fur || l.style == Style::royal) {
        // The collar follows the neckline after the outline has been drawn, so it covers the ink
        // there, and outside the clip, so its full width of 8 shows.
        cairo_move_to(cr, 38, 14);
        cairo_curve_to(cr, 46, 2, 62, -4, 80, -4);
        stroke_inked(cr, l.style == Style::fur ? l.trim : kWhite, 8);
    }
}

// Writes one file for each table entry. The draw function must match w and h, as it paints in that
// image's own coordinates. The frame index is ignored, since every part is a single picture.
template <std::size_t N>
void make_part(const AssetDir& out, const std::array<Part, N>& parts, int w, int h,
               void (*draw)(cairo_t*, const Look&)) {
    for (const Part& p : parts) {
        save_frame(out, p.file, w, h, 0, [&](cairo_t* cr, int) { draw(cr, p.look); });
    }
}

}  // namespace

// The sheets are drawn afresh from the looks and do not read the single images back, so the two
// halves do not depend on each other's order. Frame i of all three sheets belongs to outfit i,
// which lets one index pick a matching set.
void make_arms(const AssetDir& out) {
    using namespace pose;
    make_part(out, kUpperArms, kUpperArmW, kUpperArmH, draw_upper_arm);
    make_part(out, kLowerArms, kLowerArmW, kLowerArmH, draw_lower_arm);
    make_part(out, kTorsos, kTorsoW, kTorsoH, draw_torso);
    // Passing the count as the number of columns too puts all 18 frames in one row, so frame i
    // begins at i times the frame width.
    const int n = static_cast<int>(kOutfits.size());
    // Returns a copy of the entry, which is harmless for the names taken from it: they are views
    // of string literals and outlive the copy.
    auto outfit = [](int i) { return kOutfits[static_cast<std::size_t>(i)]; };
    save_sheet(out, "barmsheet.png", kUpperArmW, kUpperArmH, n, n,
               [&](cairo_t* cr, int i) { draw_upper_arm(cr, find(kUpperArms, outfit(i).upper)); });
    save_sheet(out, "oarmsheet.png", kLowerArmW, kLowerArmH, n, n,
               [&](cairo_t* cr, int i) { draw_lower_arm(cr, find(kLowerArms, outfit(i).lower)); });
    save_sheet(out, "torsosheet.png", kTorsoW, kTorsoH, n, n,
               [&](cairo_t* cr, int i) { draw_torso(cr, find(kTorsos, outfit(i).torso)); });
}

}  // namespace assetgen
