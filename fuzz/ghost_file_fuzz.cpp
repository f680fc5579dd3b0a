// The drag race's ghost file as the race reads it. Besides not crashing: a file taken as a ghost
// is a whole run of the record asked for, and it encodes back to the very bytes it came from.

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

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);  // the store's diagnostics
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::JsonStore& store = quorvane_fuzz::scratchStore();
    quorvane_fuzz::writeInput(kGhostFile, data, size);
    std::ostringstream log;
    const auto run = loadGhost(store, kRecordMs, log);
    if (!run) {
        const std::string lines = log.str();
        require(std::count(lines.begin(), lines.end(), '\n') <= 1, "one line at most for no ghost");
        return 0;
    }
    require(log.str().empty(), "a ghost taken says nothing");
    require(run->recordMs == kRecordMs, "the ghost is of the record asked for");
    require(!run->frames.empty() && run->frames.size() <= kMaxGhostFrames, "a ghost has frames, and not too many");
    for (const RigPose& pose : run->frames) require(finite(pose), "every pose is a finite number");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    require(encodeGhost(*run) == bytes, "the ghost encodes back to its file");
    return 0;
}
