/*
 * Routes each touch to the object that holds its focus, or else to the objects under it until one
 * accepts. A touch is known by its id from its first phase to its last, and later phases of an
 * unknown id are ignored. Focus is held weakly, so an object that has gone simply no longer
 * receives the touch.
 */
#include <platform/input.h>

#include <algorithm>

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
    // Moved before the old object is told, so that its handler already finds the new focus in
    // place.
    setFocus(event.id, to);
    if (old && old != to && old->onTouch) {
        TouchEvent cancelled = event;
        cancelled.phase = TouchPhase::cancelled;
        old->onTouch(cancelled);
    }
}

bool TouchRouter::fingerDown() const {
    return std::any_of(active_.begin(), active_.end(), [](const auto& touch) { return !touch.second.held; });
}

void TouchRouter::dispatch(TouchEvent event) {
    if (event.phase == TouchPhase::began) {
        // Held touches do not count as fingers, so they never keep a real one out.
        if (!multitouch_ && fingerDown()) return;
        active_[event.id] = {event.x, event.y, {}};
    }
    auto it = active_.find(event.id);
    if (it == active_.end()) return;  // the rest of a touch that was never let in, or cancelled
    event.xStart = it->second.xStart;
    event.yStart = it->second.yStart;
    auto target = it->second.focus.lock();
    // A last phase forgets the touch first: what it sets off may cancel every touch (a new
    // screen), and this one has ended already.
    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) active_.erase(it);

    if (target) {
        if (target->onTouch) target->onTouch(event);
        return;
    }
    std::vector<std::shared_ptr<DisplayObject>> hits;
    root_.collectHits({event.x, event.y}, hits);
    for (const auto& hit : hits) {
        // Asked again for each hit, as the handler of an earlier one may have hidden it.
        if (hit->isShown() && hit->onTouch && hit->onTouch(event)) break;
    }
}

void TouchRouter::beginHeld(const TouchEvent& event, const std::shared_ptr<DisplayObject>& target) {
    active_[event.id] = {event.x, event.y, target, true};
    if (target->onTouch) target->onTouch(event);
}

void TouchRouter::cancelAll() {
    ++generation_;
    // Taken out first, so that handlers find no active touch and may begin new ones without
    // disturbing this loop. Only start positions are stored, so the cancelled event reports them
    // as the current ones too.
    auto touches = std::move(active_);
    active_.clear();
    for (auto& [id, touch] : touches) {
        if (auto target = touch.focus.lock(); target && target->onTouch) {
            target->onTouch({id, TouchPhase::cancelled, touch.xStart, touch.yStart, touch.xStart, touch.yStart});
        }
    }
}

}  // namespace platform
