#pragma once
// Measurements of the spider on a flat track as long as its race, driven by its own profile:
// does it hold together, keep its body steady, and roll at the speed it is given.

#include "race/spider.h"

#include <platform/runtime.h>

#include <string>

namespace quorvane::balance {

struct SpiderProbeCase {
    std::string name;
    SpiderTuning tuning;
};

struct SpiderProbeResult {
    float widestJointGap = 0;   // units, at any pivot, over the whole run
    float fastestBodySpin = 0;  // degrees/s of the body
    float steepestTilt = 0;     // degrees of the body from level
    float farthestPart = 0;     // units from a part's centre to the body's centre
    float speedShare = 0;       // ground speed over the rear wheel's rim speed, the last 10 s
    float seconds = 0;          // from the start to x = -75000
    float legTurnShare = 0;     // the least-turning crank pin's turns over those commanded
    float widestStride = 0;     // the largest spread of the four lower legs' centres, units
};

SpiderProbeResult probeSpider(const platform::Runtime& runtime, const SpiderProbeCase& probe);

}  // namespace quorvane::balance
