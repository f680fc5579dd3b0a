#include <platform/input.h>

namespace platform {

void TouchRouter::setFocus(int touchId, const std::shared_ptr<DisplayObject>& object) {
    auto it = active_.find(touchId);
    if (it != active_.end()) it->second.focus = object;
}

std::shared_ptr<DisplayObject> TouchRouter::focus(int touchId) const {
    auto it = active_.find(touchId);
    return it == active_.end() ? nullptr : it->second.focus.lock();
}

void TouchRouter::transferFocus(const TouchEvent& event, const std::shared_ptr<DisplayObject>& to) {
    auto old = focus(event.id);
    setFocus(event.id, to);
    if (old && old != to && old->onTouch) {
        TouchEvent cancelled = event;
        cancelled.phase = TouchPhase::cancelled;
        old->onTouch(cancelled);
    }
}

void TouchRouter::dispatch(TouchEvent event) {
    if (event.phase == TouchPhase::began) {
        if (!multitouch_ && !active_.empty()) return;
        active_[event.id] = {event.x, event.y, {}};
    }
    auto it = active_.find(event.id);
    if (it == active_.end()) return;  // the rest of a touch that was never let in
    event.xStart = it->second.xStart;
    event.yStart = it->second.yStart;
    const bool last = event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled;

    if (auto target = it->second.focus.lock()) {
        if (target->onTouch) target->onTouch(event);
    } else {
        std::vector<std::shared_ptr<DisplayObject>> hits;
        root_.collectHits({event.x, event.y}, hits);
        for (const auto& hit : hits) {
            if (hit->isShown() && hit->onTouch && hit->onTouch(event)) break;
        }
    }
    if (last) active_.erase(event.id);
}

void TouchRouter::cancelAll() {
    auto touches = std::move(active_);
    active_.clear();
    for (auto& [id, touch] : touches) {
        if (auto target = touch.focus.lock(); target && target->onTouch) {
            target->onTouch({id, TouchPhase::cancelled, touch.xStart, touch.yStart, touch.xStart, touch.yStart});
        }
    }
}

}  // namespace platform
