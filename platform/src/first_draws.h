#pragma once

#include "frame_share.h"

#include <functional>

namespace platform {

class DisplayObject;
struct Texture;

// What the first draws of a display tree would do, done ahead of them a frame's share at a time:
// a scene built at once, behind a cover or a fade, shows without a frame that stalls.
class FirstDraws {
public:
    // Walks `root` in drawing order until the frame's share is spent.
    void readyAhead(const DisplayObject& root, FrameShare& share);
    bool spent() const { return share_->spent(); }
    // Decodes and uploads a picture whose pixels need not be waited for: not while the decoder's
    // thread still has it in hand.
    void picture(const Texture& picture);
    void text(const std::function<void()>& render);

private:
    FrameShare* share_ = nullptr;  // during readyAhead
    Pace pictures_, texts_;        // per pixel; per text
};

}  // namespace platform
