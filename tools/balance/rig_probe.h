#pragma once
// Measurements of one rig on a flat track, outside any race: does it stand, reach the speed it
// is given, pitch over when it brakes, and hold its joints together.

#include "core/rig/rig.h"

#include <platform/runtime.h>

#include <string>

namespace quorvane::balance {

struct RigProbeCase {
    std::string name;
    float balanceDensity;  // 0.19 for the lightest outfit, 1 for the heaviest
    float commandDegPerSec;
    float maxTorque = 1000;
    float elbowUpperDeg = RigTuning{}.elbowUpperDeg;
};

struct RigProbeResult {
    float restAngleDeg = 0;       // the chair's angle once settled (positive = nose down)
    float settleSeconds = 0;      // until the chair turns slower than 5 degrees/s
    float speedShare = 0;         // rolling speed over the commanded speed, the last 2 s of 8
    float wheelieDeg = 0;         // the chair's steepest nose-up angle while speeding up
    bool pitchedOnBrake = false;  // the fall rule fired after a stop from the commanded speed
    float maxStretch = 0;         // the largest gap at any pivot or distance joint, units
};

RigProbeResult probeRig(const platform::Runtime& runtime, const RigProbeCase& probe);

// The flat track the probes drive on: its top at y = 300, reaching `length` units to the left
// of x = 0 and 500 past either end.
void buildProbeGround(platform::physics::World& world, float length);

}  // namespace quorvane::balance
