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
    int acterstand;
    const std::array<int, 9>& speed;
    RigLook look;
};

std::array<OpponentFields, 3> opponentsOf(const LevelRecord& l) {
    return {{
        {l.Q1acterstand, l.Q1speed, {l.Q1velg, l.Q1voorwiel, l.Q1oarm, l.Q1barm, l.Q1hoofd, l.Q1torso, l.Q1kar}},
        {l.Q2acterstand, l.Q2speed, {l.Q2velg, l.Q2voorwiel, l.Q2oarm, l.Q2barm, l.Q2hoofd, l.Q2torso, l.Q2kar}},
        {l.Q3acterstand, l.Q3speed, {l.Q3velg, l.Q3voorwiel, l.Q3oarm, l.Q3barm, l.Q3hoofd, l.Q3torso, l.Q3kar}},
    }};
}

int copies(double length, double perCopy) {
    return static_cast<int>(std::ceil(length / perCopy));
}

}  // namespace

RaceConfig careerConfig(const LevelRecord& level, int slot, platform::Random& random) {
    RaceConfig c;
    c.slot = slot;
    c.length = level.length;
    c.distanceShown = level.prijzengeld[4];
    const auto& bc = level.backcolor;
    c.scenery = {{static_cast<float>(bc[0]), static_cast<float>(bc[1]), static_cast<float>(bc[2]), 1},
                 level.finish,
                 level.scroll,
                 level.background,
                 level.startbenen,
                 level.startbody,
                 copies(level.length * 2.0, 3625),
                 copies(level.length, 900)};
    c.title = level.introtext;
    std::copy_n(level.prijzengeld.begin(), 4, c.prizeMoney.begin());
    c.prizeBalls = level.prijzenbingo;
    c.winText = level.wintext;
    c.loseText = level.verliestext;
    c.startSound = level.startmuziek;
    c.icyTrack = isIcySlot(slot);
    int q = 1;
    for (const OpponentFields& fields : opponentsOf(level)) {
        RigDef rig;
        rig.look = fields.look;
        rig.offset = static_cast<float>(fields.acterstand);
        rig.balanceDensity = static_cast<float>(level.levelbalans + 0.01 * random.uniform(1, 5));
        rig.maxTorque = q == 3 ? kStrongOpponentTorque : kOpponentTorque;
        rig.limbsTouchGround = true;
        const RacerMaker make = [rig](platform::physics::World& world, const platform::Runtime& runtime) {
            return std::make_unique<WheelchairRacer>(buildRig(world, runtime, rig));
        };
        c.opponents.push_back({make, fields.speed});
        ++q;
    }
    c.rules = std::make_shared<PlaceRules>();
    c.winSteps = {[slot](SaveRecord& record) { at1(record.levelsgehaald, slot) = 1; },
                  [slot](SaveRecord& record) { record.levels = levelsAfterWin(slot, record.levels); }};
    return c;
}

}  // namespace quorvane
