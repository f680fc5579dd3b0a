// The drag race's ghost file as the race reads it, both as the standing ghost and as a new
// record's ghost staged beside it when a kill came before it was put in place. Besides not
// crashing: a file taken as a ghost is a whole run of the record asked for, it encodes back to
// the very bytes it came from, and a staged file is gone after the load, in place or dropped.

#include "fuzz_support.h"

#include "race/ghost_run.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <sstream>

namespace {

using namespace quorvane;
using quorvane_fuzz::require;

// The record of the seeds in fuzz/corpus/ghost_file.
constexpr long long kRecordMs = 35500;

bool finite(const RigPose& pose) {
    for (const PartPose& part : pose) {
        if (!std::isfinite(part.x) || !std::isfinite(part.y) || !std::isfinite(part.rotation)) return false;
    }
    return true;
}

void requireWholeRun(const GhostRun& run, const std::string& bytes) {
    require(run.recordMs == kRecordMs, "the ghost is of the record asked for");
    require(!run.frames.empty() && run.frames.size() <= kMaxGhostFrames, "a ghost has frames, and not too many");
    for (const RigPose& pose : run.frames) require(finite(pose), "every pose is a finite number");
    require(encodeGhost(run) == bytes, "the ghost encodes back to its file");
}

// The input as the standing ghost.
void standing(const platform::JsonStore& store, const std::string& bytes) {
    std::ostringstream log;
    const auto run = loadGhost(store, kRecordMs, log);
    if (!run) {
        const std::string lines = log.str();
        require(std::count(lines.begin(), lines.end(), '\n') <= 1, "one line at most for no ghost");
        return;
    }
    require(log.str().empty(), "a ghost taken says nothing");
    requireWholeRun(*run, bytes);
}

// The input staged beside the ghost of an older record: the load takes it if it is a ghost of
// the record asked for, and the older one otherwise, which is of another record: no ghost.
void staged(const platform::JsonStore& store, const std::string& bytes) {
    const GhostRun older{kRecordMs + 1, std::vector<RigPose>(1)};
    require(store.saveBytes(kGhostFile, encodeGhost(older)), "the standing ghost is written");
    std::ostringstream log;
    const auto run = loadGhost(store, kRecordMs, log);
    require(store.loadBytes(kNextGhostFile, std::size_t{1} << 30).status == platform::LoadStatus::missing,
            "the staged ghost is gone after the load");
    if (run) requireWholeRun(*run, bytes);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);  // the store's diagnostics
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::JsonStore& store = quorvane_fuzz::scratchStore();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    quorvane_fuzz::writeInput(kGhostFile, data, size);
    standing(store, bytes);
    quorvane_fuzz::writeInput(kNextGhostFile, data, size);
    staged(store, bytes);
    return 0;
}
