/*
 * Shows one frame of a sprite sheet at a time, chosen by the clock. No frame counter advances:
 * while playing, the frame is worked out from the time since startedMs_, and while paused it is
 * pausedFrame_. The methods that change the sequence, the frame or the play state keep these two
 * in step, and drawing, measuring the appearance and pausing all ask for the frame in the same
 * way.
 */
#include "first_draws.h"

#include <platform/clock.h>
#include <platform/display.h>
#include <platform/renderer.h>

#include <algorithm>
#include <cmath>

namespace platform {

Sprite::Sprite(SpriteSheet sheet, std::vector<SpriteSequence> sequences, const Clock& clock)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences)), clock_(clock) {
    // With no sequences given, one runs through the whole sheet, so sequences_[current_] exists in
    // every method.
    if (sequences_.empty()) sequences_.push_back({"default", 1, std::max(sheet_.frameCount, 1), 1000, 0});
}

// Starts the sequence from its first frame, even if it is the current one, and leaves playing or
// paused as it was. An unknown name changes nothing.
void Sprite::setSequence(const std::string& sequence) {
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name == sequence) {
            current_ = i;
            pausedFrame_ = 1;
            startedMs_ = clock_.nowMs();
            return;
        }
    }
}

void Sprite::play() {
    if (playing_) return;
    // Go on from the frame it stands at.
    const auto& seq = sequences_[current_];
    // Sets the start back by the frames already shown. At frame 3 of 8 in 800 ms it lies 200 ms
    // ago, and frameAt() gives 3 again.
    startedMs_ = clock_.nowMs() - (pausedFrame_ - 1) * seq.timeMs / std::max(seq.count, 1);
    playing_ = true;
}

void Sprite::pause() {
    // Read before playing_ is cleared, because afterwards frame() returns the old pausedFrame_.
    pausedFrame_ = frame();
    playing_ = false;
}

void Sprite::setFrame(int frameInSequence) {
    const auto& seq = sequences_[current_];
    // Both values are set, so the frame holds whether the sprite is paused or playing.
    pausedFrame_ = std::clamp(frameInSequence, 1, std::max(seq.count, 1));
    startedMs_ = clock_.nowMs() - (pausedFrame_ - 1) * seq.timeMs / std::max(seq.count, 1);
}

int Sprite::frameAt(double nowMs) const {
    if (!playing_) return pausedFrame_;
    const auto& seq = sequences_[current_];
    const int count = std::max(seq.count, 1);
    const double perFrame = seq.timeMs / count;
    // The 1e-9 keeps a quotient rounded to just under a whole number from showing the frame
    // before. A frame lasts at least 1 ms here, which also rules out dividing by zero.
    auto index = static_cast<long long>(std::floor((nowMs - startedMs_) / std::max(perFrame, 1.0) + 1e-9));
    // Four frames looped twice stop at index 7, which is frame 4, so the last frame stays. A
    // loopCount of 0 runs on without end.
    if (seq.loopCount > 0) index = std::min<long long>(index, static_cast<long long>(count) * seq.loopCount - 1);
    return static_cast<int>(index % count) + 1;
}

int Sprite::frame() const {
    return frameAt(clock_.nowMs());
}

int Sprite::sheetFrame() const {
    // Both numbers count from 1: frame 3 of a sequence starting at 5 is sheet frame 7.
    return sequences_[current_].start + frame() - 1;
}

void Sprite::foldAppearance(Appearance& into) const {
    if (!foldCommon(into)) return;
    into.add(static_cast<const void*>(sheet_.texture.get()));
    into.add(sheetFrame());
    if (playing_) into.markAnimated();
}

void Sprite::readyAhead(FirstDraws& work, bool) const {
    if (sheet_.texture) work.picture(*sheet_.texture);
}

void Sprite::draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const {
    if (!drawable(parentAlpha) || !sheet_.texture || sheet_.frameWidth <= 0) return;
    const int columns = std::max(sheet_.texture->width / sheet_.frameWidth, 1);
    // From here the index counts from 0, row by row. With 4 columns, index 5 is column 1 of row 1.
    const int index = std::clamp(sheetFrame(), 1, std::max(sheet_.frameCount, 1)) - 1;
    const auto fw = static_cast<float>(sheet_.frameWidth), fh = static_cast<float>(sheet_.frameHeight);
    Color tint = fill;
    tint.a *= parentAlpha * alpha;
    renderer.texturedQuad(parentTransform * localTransform(), *sheet_.texture, static_cast<float>(index % columns) * fw,
                          static_cast<float>(index / columns) * fh, fw, fh, fw, fh, tint);
}

}  // namespace platform
