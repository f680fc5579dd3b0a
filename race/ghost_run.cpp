/*
 * Records a race as one pose per frame, stores it as bytes and plays it back as a half-transparent
 * rider. A run is tied to the record time it was ridden in, and loading refuses one whose time
 * differs. A new run is first staged beside the standing ghost and takes its place only once the
 * record itself is saved; loading finishes or drops a staging that was cut short. Recording,
 * encoding and drawing all rely on the same order of kDrawnParts.
 */
#include "race/ghost_run.h"

#include <platform/clock.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace quorvane {
namespace {

constexpr std::string_view kTag = "QGHR";
constexpr std::uint16_t kVersion = 1;
// Tag, version, part count, record time and frame count, 20 bytes in all. It must match the fields
// encodeGhost writes, as decodeGhost works out the expected size from it.
constexpr std::size_t kHeaderBytes = 4 + 2 + 2 + 8 + 4;
constexpr std::size_t kFrameBytes = kDrawnParts.size() * 3 * 4;
constexpr std::size_t kMaxGhostBytes = kHeaderBytes + kMaxGhostFrames * kFrameBytes;
constexpr float kGhostAlpha = 0.5f;

// Writes the low byte first whatever the machine's own order, so the version 1 becomes the bytes
// 1, 0. The type of the value sets how many bytes are written, which is why callers cast to a
// fixed width.
template <typename T>
void put(std::string& out, T value) {
    const auto bits = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xff));
}

void putFloat(std::string& out, float value) {
    put(out, std::bit_cast<std::uint32_t>(value));
}

// Reads little-endian values in order; past the end it reads zeros, which the size check before
// it rules out.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    template <typename T>
    T take() {
        // Each byte goes through unsigned char first; a plain char of 128 or more could be
        // negative and would spill ones into the higher bits.
        std::uint64_t bits = 0;
        for (std::size_t i = 0; i < sizeof(T) && at_ < bytes_.size(); ++i, ++at_)
            bits |= std::uint64_t{static_cast<unsigned char>(bytes_[at_])} << (8 * i);
        return static_cast<T>(bits);
    }
    float takeFloat() { return std::bit_cast<float>(take<std::uint32_t>()); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

DecodedGhost damaged(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

}  // namespace

// The rig must have a body for each drawn part, as the pointer is used unchecked. A pose's index
// is the part's place in kDrawnParts.
RigPose poseOf(const Rig& rig) {
    RigPose pose;
    for (std::size_t i = 0; i < kDrawnParts.size(); ++i) {
        const auto* body = rig.bodyOf(kDrawnParts[i]);
        const platform::Vec2 at = body->position();
        pose[i] = {at.x, at.y, body->angleDegrees()};
    }
    return pose;
}

std::string encodeGhost(const GhostRun& run) {
    std::string out(kTag);
    put(out, kVersion);
    put(out, static_cast<std::uint16_t>(kDrawnParts.size()));
    put(out, static_cast<std::int64_t>(run.recordMs));
    put(out, static_cast<std::uint32_t>(run.frames.size()));
    for (const RigPose& pose : run.frames) {
        for (const PartPose& part : pose) {
            for (const float value : {part.x, part.y, part.rotation}) putFloat(out, value);
        }
    }
    return out;
}

// The order of the checks matters: the header's size is tested before its fields are read, and the
// frame count is bounded before it sizes the list. The total must match exactly, so both a cut-off
// run and one with bytes left over are refused.
DecodedGhost decodeGhost(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes || bytes.substr(0, kTag.size()) != kTag) return damaged("not a ghost run");
    Reader in(bytes.substr(kTag.size()));
    if (const auto version = in.take<std::uint16_t>(); version != kVersion)
        return damaged("format version " + std::to_string(version) + " is unknown");
    if (in.take<std::uint16_t>() != kDrawnParts.size()) return damaged("the part count is wrong");
    GhostRun run;
    run.recordMs = in.take<std::int64_t>();
    const std::uint32_t count = in.take<std::uint32_t>();
    if (run.recordMs <= 0) return damaged("the record time is not positive");
    if (count == 0 || count > kMaxGhostFrames) return damaged(std::to_string(count) + " frames");
    if (bytes.size() != kHeaderBytes + count * kFrameBytes) {
        return damaged(std::to_string(bytes.size()) + " bytes where " + std::to_string(count) + " frames take " +
                       std::to_string(kHeaderBytes + count * kFrameBytes));
    }
    run.frames.resize(count);
    for (RigPose& pose : run.frames) {
        for (PartPose& part : pose) {
            // Values in braces are evaluated from left to right, so x, y and rotation are read in
            // the order they were written; function arguments would not promise that.
            part = {in.takeFloat(), in.takeFloat(), in.takeFloat()};
            if (!std::isfinite(part.x) || !std::isfinite(part.y) || !std::isfinite(part.rotation))
                return damaged("a pose that is not a finite number");
        }
    }
    return {std::move(run), {}};
}

// The standing ghost stays untouched here; settleGhost must follow once it is known whether the
// record was saved.
bool stageGhost(const platform::JsonStore& store, const GhostRun& run) {
    return store.saveBytes(kNextGhostFile, encodeGhost(run));
}

// True only when the staged run has become the ghost. If the record was not saved, the staged run
// is dropped and the old ghost stays, since it still belongs to the old record.
bool settleGhost(const platform::JsonStore& store, bool staged, bool recordSaved) {
    if (!recordSaved) {
        store.remove(kNextGhostFile);
        return false;
    }
    if (staged && store.rename(kNextGhostFile, kGhostFile)) return true;
    // The standing ghost belongs to a record that is gone; a staged one left over is put in
    // place by the next load.
    if (!staged) store.remove(kGhostFile);
    return false;
}

namespace {

// A ghost staged when a kill came before it was settled: in place if its record was saved.
void settleStaged(const platform::JsonStore& store, long long recordMs) {
    const platform::BytesResult staged = store.loadBytes(kNextGhostFile, kMaxGhostBytes);
    if (staged.status == platform::LoadStatus::missing) return;
    const DecodedGhost decoded = decodeGhost(staged.bytes);
    // A matching time shows that the record was saved before the kill, so the run belongs to it.
    // Otherwise, or if the rename fails, the staged run is removed.
    if (decoded.run && decoded.run->recordMs == recordMs && store.rename(kNextGhostFile, kGhostFile)) return;
    store.remove(kNextGhostFile);
}

}  // namespace

std::optional<GhostRun> loadGhost(const platform::JsonStore& store, long long recordMs, std::ostream& log) {
    // Must come before the load below, as it may put a newer ghost in place.
    settleStaged(store, recordMs);
    const platform::BytesResult loaded = store.loadBytes(kGhostFile, kMaxGhostBytes);
    if (loaded.status == platform::LoadStatus::missing) {
        log << "ghost: " << kGhostFile << " is missing; no ghost\n";
        return std::nullopt;
    }
    if (loaded.status != platform::LoadStatus::ok) return std::nullopt;  // the store has said why
    DecodedGhost decoded = decodeGhost(loaded.bytes);
    if (!decoded.run) {
        log << "ghost: " << kGhostFile << ": " << decoded.problem << "; no ghost\n";
        return std::nullopt;
    }
    if (decoded.run->recordMs != recordMs) {
        log << "ghost: " << kGhostFile << " is the run of " << decoded.run->recordMs << " ms, not of the record "
            << recordMs << " ms; no ghost\n";
        return std::nullopt;
    }
    return std::move(decoded.run);
}

// Without a run to show, view_ stays null, which the other methods take to mean no ghost. The
// parts are inserted in the order of kDrawnParts, so showFrame can match children to poses by
// index.
std::vector<platform::DisplayPtr> GhostRider::build(const platform::Runtime& runtime, const RigLook& look) {
    if (!shown_) return {};
    view_ = std::make_shared<platform::Group>();
    view_->name = "ghost";
    view_->alpha = kGhostAlpha;
    for (const RigPart part : kDrawnParts) view_->insert(partLook(runtime, look, part));
    showFrame(0);
    return {view_};
}

void GhostRider::frame(const Rig& player) {
    // Recording stops at the limit that decodeGhost accepts, so a longer race keeps its first
    // frames and can still be loaded.
    if (recording_ && recorded_.size() < kMaxGhostFrames) recorded_.push_back(poseOf(player));
    if (view_) showFrame(frame_);
    // Counted up after showing, so between calls the frame on screen is frame_ - 1.
    ++frame_;
}

float GhostRider::rearXAt(std::size_t index) const {
    constexpr auto kRear =
        static_cast<std::size_t>(std::find(kDrawnParts.begin(), kDrawnParts.end(), RigPart::rim) - kDrawnParts.begin());
    return shown_->frames[index][kRear].x;
}

std::optional<float> GhostRider::rearX() const {
    // A visible ghost after the first frame also means that frame_ - 1 lies within the run, which
    // rearXAt does not check.
    if (!view_ || !view_->visible || frame_ == 0) return std::nullopt;
    return rearXAt(frame_ - 1);
}

// Both ride towards smaller x; the run's frames are 1/30 s apart.
std::optional<double> GhostRider::secondsAhead(float x) const {
    // Finds the frame in which the ghost reaches x and compares it with the present one. If the
    // ghost at frame 90 had first reached x at frame 60, it is (90 - 60) / 30 = 1 second ahead. If
    // it will get there at frame 105, the result is -0.5, the player being ahead. Should its run
    // end short of x, the last frame stands in.
    if (!rearX()) return std::nullopt;
    const std::size_t now = frame_ - 1;
    std::size_t then = now;
    if (rearXAt(now) <= x) {
        while (then > 0 && rearXAt(then - 1) <= x) --then;
    } else {
        while (then + 1 < shown_->frames.size() && rearXAt(then) > x) ++then;
    }
    return (static_cast<double>(now) - static_cast<double>(then)) / platform::Clock::kFramesPerSecond;
}

// Past its finishing frame the ghost has gone: waiting at the line it would haunt the photo.
void GhostRider::showFrame(std::size_t index) {
    // The frame number keeps growing after the run's end, so this test also keeps the lookup below
    // within the frames.
    view_->visible = index < shown_->frames.size();
    if (!view_->visible) return;
    const RigPose& pose = shown_->frames[index];
    const auto& parts = view_->children();
    for (std::size_t i = 0; i < pose.size(); ++i) parts.at(i)->setTransform(pose[i].x, pose[i].y, pose[i].rotation);
}

}  // namespace quorvane
