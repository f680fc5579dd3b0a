/*
 * Runs first-draw work within a frame's share: walking the tree calls back into picture() and
 * text(), which need share_ and so work only during that walk.
 */
#include "first_draws.h"

#include <platform/display.h>
#include <platform/texture.h>

#include <chrono>

namespace platform {

void FirstDraws::readyAhead(const DisplayObject& root, FrameShare& share) {
    share_ = &share;
    root.readyAhead(*this, root.visible);
    share_ = nullptr;
}

void FirstDraws::picture(const Texture& picture) {
    const auto* pixels = picture.decoding();
    // The zero wait only asks for the state; a deferred decode is not a timeout and goes on.
    if (!pixels || pixels->wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
    share_->runIfItFits(pictures_, static_cast<double>(picture.width) * picture.height,
                        [&picture] { picture.ready(); });
}

void FirstDraws::text(const std::function<void()>& render) {
    share_->runIfItFits(texts_, 1, render);
}

}  // namespace platform
