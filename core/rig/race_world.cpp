/*
 * Fills in the one set of physics settings that races share.
 */
#include "core/rig/race_world.h"

namespace quorvane {

platform::physics::WorldDef raceWorldDef() {
    platform::physics::WorldDef def;
    def.unitsPerMetre = 30.0f;
    // Reads unitsPerMetre, so that is set first: 1.5 * 9.8 * 30 = 441 units/s².
    def.gravity = {0.0f, 1.5f * 9.8f * def.unitsPerMetre};
    def.subStepsPerFrame = 3;
    def.velocityIterations = 8;
    def.positionIterations = 3;
    def.defaultDensity = 0.01f;
    def.defaultFriction = 0.2f;
    def.defaultBounce = 0.0f;
    return def;
}

}  // namespace quorvane
