#pragma once
// The physics settings of every race, chosen so that the rigs play as the game wants them to.

#include <platform/physics.h>

namespace quorvane {

// What the rig builder gives the bodies whose values the game leaves open.
struct RigTuning {
    // Mass of the 10 x 10 shoulder block. At the default density it would weigh 1 g; lighter than
    // about 0.05 kg it lets the arm chain stretch away from the torso at speed.
    float shoulderMass = 0.05f;
    // The elbow's upper limit. Built at 0, the linkage swings it from -37 to +10.6 degrees in
    // every turn of the wheel, so the 0 of the design would stop the wheel once a turn; this
    // is just past the reach.
    float elbowUpperDeg = 13.0f;
};

// The collision classes of every racer's bodies.
inline constexpr platform::physics::Filter kTrackFilter{-1, 0x0001, 0xFFFF};  // the ground, never another racer
inline constexpr platform::physics::Filter kGhostFilter{0, 0x0001, 0x0006};   // nothing

// A racer this far below the track has run off the end of the ground; Box2D loses its footing at
// the distances it then falls, so the race holds it where it is.
inline constexpr float kOutOfTheWorld = 3000;

// The world of a race. The values, measured on the rig by the balance report:
// - 30 units per metre puts the parts (10 to 240 units) at 0.3 to 8 m, where Box2D is at home.
// - One and a half times the earth's gravity, down the screen. At that scale a rear wheel is
//   3.3 m across, and under the earth's pull the grip of the ground (0.7 g) takes 8 s to bring a
//   chair to the 2000 degrees/s of the late levels, while a light rider wheelies and never gets
//   past three quarters of 1200 degrees/s. At 1.5 g every rig reaches its commanded speed in 3 to
//   5 s; a light rider still pitches forward when he stops from 1200 degrees/s, a heavy one never.
// - Default density 0.01: at 1 the head box (135 x 135) alone outweighs the rest of the rig and
//   the centre of mass falls behind the rear axle, so the rig tips over backwards at rest. At 0.01
//   the arms, head and torso weigh 0.04 to 0.2 kg, the wheels (0.44 and 0.7 kg), the chair (1 kg)
//   and the balance weight (0.4 to 2.2 kg) carry the rig, and the weight total decides how easily
//   it pitches forward.
// - Friction 0.2 and no bounce, Box2D's own defaults.
// - Three sub-steps per frame: the per-step caps on movement (2 m) and turning (90 degrees) then
//   lie at 5400 units/s and 8100 degrees/s, so a radius-20 front wheel keeps up with its chair
//   until the rear wheel turns at 3200 degrees/s, far above the profiles' 2000; the jointed chain
//   stays within 0.4 units at every speed (two sub-steps would cap the front wheel below the
//   fastest chairs; four cost a quarter more for nothing the eye can see).
platform::physics::WorldDef raceWorldDef();

}  // namespace quorvane
