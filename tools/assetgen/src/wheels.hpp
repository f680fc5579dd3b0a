// Wheel looks shared by the rims and the front wheels that carry the same name.
#pragma once

#include "canvas.hpp"

namespace assetgen {

enum class Motif {
    spokes,
    gold_spokes,
    spiral,
    lotus,
    feathers,
    wood,
    buffalo,
    shield,
    studs,
    triskele,
    petals,
    cross,
    wagon,
    quartered,
    rising_sun,
    peace,
    shuriken,
    bones,
    twister,
    flames,
    icicles,
    chains,
    snowflake,
    bauble,
    turbine,
    sparks,
    racing,
    lightning,
    dollar,
    diamonds,
    rowel,
    bolts,
    beam
};

struct WheelLook {
    Motif motif;
    Rgb tyre;
    Rgb rim;
    Rgb detail;
};

// Draws a wheel of radius `r` centred on (cx, cy).
void draw_wheel(cairo_t* cr, double cx, double cy, double r, const WheelLook& look);

}  // namespace assetgen
