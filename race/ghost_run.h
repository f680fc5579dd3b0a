#pragma once
// The ghost of the drag race: the rider of the record run, replayed half transparent in the same
// world as the player. A run is the pose of the rig's pictures in every frame from the start
// signal, kept in a file of its own beside the save record. The ghost has no bodies: it never
// touches the player or the physics.

#include "core/rig/rig.h"

#include <platform/display.h>
#include <platform/json_store.h>
#include <platform/runtime.h>

#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

// Where the picture of a part stood: what its body handed it.
struct PartPose {
    float x = 0, y = 0, rotation = 0;
    bool operator==(const PartPose&) const = default;
};

// The rig's pictures, in the order of kDrawnParts.
using RigPose = std::array<PartPose, kDrawnParts.size()>;

RigPose poseOf(const Rig& rig);

struct GhostRun {
    long long recordMs = 0;       // the record time the run set
    std::vector<RigPose> frames;  // frame 0 is the first frame of the race clock
    bool operator==(const GhostRun&) const = default;
};

// Five minutes at 30 frames a second; a run that takes longer keeps its first five minutes.
inline constexpr std::size_t kMaxGhostFrames = 5 * 60 * 30;
inline constexpr const char* kGhostFile = "dragghost.bin";
// A new record's ghost waits here until the record it belongs to is saved.
inline constexpr const char* kNextGhostFile = "dragghost.next.bin";

// A small binary file: a header with a tag, the format's version, the part count, the record
// time and the frame count, then three little-endian floats per part and frame.
std::string encodeGhost(const GhostRun& run);

struct DecodedGhost {
    std::optional<GhostRun> run;
    std::string problem;  // why there is no run
};
DecodedGhost decodeGhost(std::string_view bytes);

// A new record and its ghost are two files. The ghost is written first beside the standing
// one, the record next, and only then does the new ghost take the old one's place; whatever
// moment the game is killed at, the ghost of the stored record is found (loadGhost).
//
// Writes the new record's ghost beside the standing one; false, with the store's diagnostic,
// when it failed.
bool stageGhost(const platform::JsonStore& store, const GhostRun& run);
// After the record's save: the staged ghost takes the standing one's place, or goes if the
// record was not saved. A record saved without its ghost takes the old record's ghost away.
// True when the new record's ghost is in place.
bool settleGhost(const platform::JsonStore& store, bool staged, bool recordSaved);

// The stored ghost of the record `recordMs`, the staged one put in place first if it is that
// record's (a kill came before it was settled), or dropped if not. Nothing, with one line on
// `log`, when the file is missing, damaged, or of another record.
std::optional<GhostRun> loadGhost(const platform::JsonStore& store, long long recordMs, std::ostream& log);

// Records the player's run, and replays a stored one beside him.
class GhostRider {
public:
    // `shown`: the run to replay; nothing shows no ghost.
    explicit GhostRider(std::optional<GhostRun> shown) : shown_(std::move(shown)) {}

    // The ghost's pictures as one group, standing in its first frame, to lie behind the player;
    // none when there is nothing to replay.
    std::vector<platform::DisplayPtr> build(const platform::Runtime& runtime, const RigLook& look);
    // One frame of the race: records the player's pose until recording stops, and puts the ghost
    // in the same frame of its run; once the run is over the ghost is hidden.
    void frame(const Rig& player);
    void stopRecording() { recording_ = false; }

    // Where the ghost's rear wheel stands in this frame; none while no ghost shows.
    std::optional<float> rearX() const;
    // How long before the ghost's rear wheel was where `x` is (negative: how long until it gets
    // there, the ghost being behind); none while no ghost shows.
    std::optional<double> secondsAhead(float x) const;

    const std::vector<RigPose>& recorded() const { return recorded_; }
    std::shared_ptr<platform::Group> view() const { return view_; }

private:
    void showFrame(std::size_t index);
    float rearXAt(std::size_t index) const;

    std::optional<GhostRun> shown_;
    std::vector<RigPose> recorded_;
    std::size_t frame_ = 0;
    bool recording_ = true;
    std::shared_ptr<platform::Group> view_;
};

}  // namespace quorvane
