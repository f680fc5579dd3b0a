// The features a head is drawn from: the catalogue heads and the opponents both use them.
#pragma once

#include "canvas.hpp"

namespace assetgen {

enum class Hat {
    none,
    cowboy,
    sheriff,
    feathers,
    straw,
    bicorne,
    robin,
    hood,
    crown,
    coolie,
    topknot,
    headband,
    santa,
    ushanka,
    parka,
    captain,
    fedora,
    panama,
    helmet,
    knight,
    beanie,
    cap,
    sunhat,
    jester,
    viking,
    pimp,
    bowler,
    beret
};
enum class Hair { bald, combover, wild, long_hair, braids, slick, tonsure, afro };
enum class Beard { none, stubble, full, long_beard, goatee, moustache, handlebar, fu_manchu, sideburns };
enum class Eyes { plain, round_glasses, square_glasses, shades, monocle, patch, weepy, angry, squint };
enum class Mouth { grin, teeth, gold_tooth, frown, open, cigar, pipe, rose, tongue };
enum class Special { none, skull, frozen };

struct HeadLook {
    Rgb skin;
    Rgb hair;
    Rgb hat_colour;
    Rgb accent;
    Hat hat;
    Hair hair_style;
    Beard beard;
    Eyes eyes;
    Mouth mouth;
    double nose;  // 1 is the standard big nose
    Special special = Special::none;
};

// Draws a head in its 135 x 135 image, face to the left, tilted for the settled race pose.
void draw_head(cairo_t* cr, const HeadLook& look);

}  // namespace assetgen
