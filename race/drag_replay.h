#pragma once
// Runs a recorded drag race again, on the game's own race, frame by frame with the run's
// inputs: what the online leaderboard does to check a submitted time.

#include "core/drag_run.h"

#include <platform/app.h>

#include <optional>
#include <string>

namespace quorvane {

struct ReplayVerdict {
    std::optional<long long> timeMs;  // the time the replay finished in
    std::string problem;              // why it did not finish
};

// `app` is a headless engine kept for replays, showing no scene of its own; each replay builds
// its race in a context of its own and leaves the engine as it found it. The player's record is
// not touched: the replay's race writes nothing.
ReplayVerdict replayDragRun(platform::App& app, const DragRun& run);

// A submitted time stands when the replay finished in that very time.
std::string replayRefusal(const ReplayVerdict& verdict, long long claimedMs);

}  // namespace quorvane
