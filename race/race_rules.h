#pragma once
// What a kind of race decides for itself: whether places are kept, what the finish pays and
// shows, and heads-up texts of its own. The race scene runs one loop for every kind and asks
// its rules at these points.

#include "core/drag_run.h"
#include "core/game_context.h"
#include "core/rig/rig.h"
#include "race/performance.h"
#include "race/result_sheet.h"

#include <platform/display.h>
#include <platform/runtime.h>
#include <platform/scheduler.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace quorvane {

struct RaceConfig;

// What the rules may reach while the race runs.
struct RaceStage {
    GameContext& game;
    const RaceConfig& config;
    const Performance& performance;
    ResultSheet& sheet;
    platform::Group& screen;            // the scene's view; its last child is drawn on top
    std::function<void()> revealSheet;  // the paper and the arrow; the boost button goes
};

struct RaceTimes {
    double raceMs = 0;  // from the start signal
    std::array<double, 4> splitsMs{};
    const DragRun* run = nullptr;  // the inputs that made the race, its time not yet set
};

class RaceRules {
public:
    virtual ~RaceRules() = default;

    // The kind's own heads-up objects, back to front; the scene layers them over the place text.
    virtual std::vector<platform::DisplayPtr> hud(const platform::Runtime&) { return {}; }
    // The kind's own world objects, back to front, drawn right behind the player's rig, which
    // wears `look`.
    virtual std::vector<platform::DisplayPtr> behindPlayer(const platform::Runtime&, const RigLook& /*look*/) {
        return {};
    }
    // The kind's own objects in the timing wheel's group, over the wheel and centred on it; they
    // go when the wheel goes.
    virtual std::vector<platform::DisplayPtr> onWheel(const platform::Runtime&) { return {}; }
    // Every frame from the start signal until the scene hides, after the world has stepped and
    // before the race clock: the finishing frame comes here before finish().
    virtual void raceFrame(const Rig& /*player*/) {}
    // Whether the per-frame standings run; without them the place text stays hidden.
    virtual bool keepsStandings() const = 0;
    // Every frame of the race clock, with the race time so far.
    virtual void raceClock(double /*raceMs*/) {}
    // The first frame past split point 1 to 4, with that point's split time; and 2000 ms later.
    virtual void splitPassed(int /*point*/, double /*splitMs*/) {}
    virtual void splitOver() {}
    // The rider fell: the kind's heads-up objects go with the others.
    virtual void fell() {}
    // The finishing frame, `plek` then final: pays, fills the sheet; returns the photo's caption.
    virtual std::string finish(RaceStage& stage, int place, const RaceTimes& times) = 0;
    // Whether finishing in `place` loses the race (a fall always does).
    virtual bool lostAt(int /*place*/) const { return false; }
    // The standings' first run after the finish.
    virtual void afterFinish(RaceStage& /*stage*/, int /*place*/) {}
};

}  // namespace quorvane
