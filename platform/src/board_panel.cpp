/*
 * Builds a black, 85 percent opaque sheet together with a key subscription, and takes both down
 * again on close.
 */
#include "board_panel.h"

namespace platform {

Group& BoardPanel::open() {
    group_ = std::make_shared<Group>();
    group_->name = "leaderboard";
    auto back = std::make_shared<Rect>(480.0f, 320.0f);
    back->anchorX = back->anchorY = 0;
    back->fill = {0, 0, 0, 0.85f};
    back->onTouch = [this](const TouchEvent& e) {
        if (e.phase == TouchPhase::ended) close();
        return true;
    };
    group_->insert(back);
    layer_.insert(group_);
    keys_ = listenKeys_([this](const KeyEvent& key) {
        // Closing on the down phase would cancel the listener before the matching up arrived.
        if (key.phase == KeyPhase::up) close();
        return true;
    });
    return *group_;
}

void BoardPanel::close() {
    // A repeated close does nothing.
    if (!group_) return;
    group_->removeSelf();
    group_.reset();
    keys_.cancel();
}

}  // namespace platform
