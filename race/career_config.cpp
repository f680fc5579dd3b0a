/*
 * Turns one career level's record into the settings of a race: scenery, texts, prizes, three
 * opponents and what a win writes to the save. The numbered opponent fields are first gathered
 * into a list, and the loop over it gives each opponent a rig and a maker that builds the racer
 * once a physics world is at hand. The win steps are likewise functions kept for later, applied to
 * the save record passed to them.
 */
#include "race/race_config.h"

#include "race/performance.h"
#include "race/place_rules.h"
#include "race/wheelchair_racer.h"

#include <platform/random.h>

#include <algorithm>
#include <cmath>

namespace quorvane {
namespace {

constexpr float kOpponentTorque = 1000;
constexpr float kStrongOpponentTorque = 10000;  // opponent 3 drives ten times harder

struct OpponentFields {
    int offset;
    const std::array<int, 9>& speed;
    RigLook look;
};

std::array<OpponentFields, 3> opponentsOf(const LevelRecord& l) {
    return {{
        {l.Q1offset, l.Q1speed, {l.Q1rim, l.Q1frontWheel, l.Q1lowerArm, l.Q1upperArm, l.Q1head, l.Q1torso, l.Q1chair}},
        {l.Q2offset, l.Q2speed, {l.Q2rim, l.Q2frontWheel, l.Q2lowerArm, l.Q2upperArm, l.Q2head, l.Q2torso, l.Q2chair}},
        {l.Q3offset, l.Q3speed, {l.Q3rim, l.Q3frontWheel, l.Q3lowerArm, l.Q3upperArm, l.Q3head, l.Q3torso, l.Q3chair}},
    }};
}

// Rounds up, so the last piece may overshoot but no gap is left: a level of 5000 gives 10000 /
// 3625 = 2.76, so 3 copies, and 5000 / 900 = 5.56, so 6.
int copies(double length, double perCopy) {
    return static_cast<int>(std::ceil(length / perCopy));
}

}  // namespace

RaceConfig careerConfig(const LevelRecord& level, int slot, platform::Random& random) {
    RaceConfig c;
    c.slot = slot;
    c.length = level.length;
    // The fifth prizeMoney entry is the distance to show; the first four are the prizes copied
    // below.
    c.distanceShown = level.prizeMoney[4];
    const auto& bc = level.backcolor;
    c.scenery = {{static_cast<float>(bc[0]), static_cast<float>(bc[1]), static_cast<float>(bc[2]), 1},
                 level.finish,
                 level.scroll,
                 level.background,
                 level.startLegs,
                 level.startbody,
                 copies(level.length * 2.0, 3625),
                 copies(level.length, 900)};
    c.title = level.introtext;
    std::copy_n(level.prizeMoney.begin(), 4, c.prizeMoney.begin());
    c.prizeBalls = level.prizeBalls;
    c.winText = level.wintext;
    c.loseText = level.loseText;
    c.startSound = level.startSound;
    c.icyTrack = isIcySlot(slot);
    int q = 1;
    for (const OpponentFields& fields : opponentsOf(level)) {
        RigDef rig;
        rig.look = fields.look;
        rig.offset = static_cast<float>(fields.offset);
        // Drawn anew for each opponent, so the three can differ slightly within one level.
        rig.balanceDensity = static_cast<float>(level.balanceDensity + 0.01 * random.uniform(1, 5));
        rig.maxTorque = q == 3 ? kStrongOpponentTorque : kOpponentTorque;
        rig.limbsTouchGround = true;
        // Captures the rig by value, since the loop's own one is gone by the time the maker runs.
        const RacerMaker make = [rig](platform::physics::World& world, const platform::Runtime& runtime) {
            return std::make_unique<WheelchairRacer>(buildRig(world, runtime, rig));
        };
        c.opponents.push_back({make, fields.speed});
        ++q;
    }
    c.rules = std::make_shared<PlaceRules>();
    c.winSteps = {[slot](SaveRecord& record) { at1(record.levelsWon, slot) = 1; },
                  [slot](SaveRecord& record) { record.levels = levelsAfterWin(slot, record.levels); }};
    return c;
}

}  // namespace quorvane
