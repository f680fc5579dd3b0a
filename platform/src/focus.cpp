#include <platform/focus.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

constexpr int kKeyTouchId = -7;  // apart from fingers (0 and up) and the mouse (-1)
constexpr float kScreenWidth = 480, kScreenHeight = 320;
constexpr float kRingPadding = 3;
constexpr float kScrollMargin = 8;
constexpr float kRowHeight = 24;  // tops this close read as one row
// The sideways gap counts this many times the gap ahead: the focus keeps to its line.
constexpr float kAcrossWeight = 3;

struct Box {
    float left, top, right, bottom;
    Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

Box boundsOf(const ImageButton& button) {
    const Affine t = button.contentTransform();
    const float w = button.width() / 2, h = button.height() / 2;
    Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
            std::numeric_limits<float>::lowest()};
    for (const Vec2 corner : {Vec2{-w, -h}, Vec2{w, -h}, Vec2{-w, h}, Vec2{w, h}}) {
        const Vec2 p = t.apply(corner);
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    }
    return box;
}

// The part of a scroll view that is on screen, in content units.
Box windowOf(const ScrollView& view) {
    const Affine t = view.contentTransform();
    const Vec2 a = t.apply({0, 0}), b = t.apply({view.width(), view.height()});
    return {std::max(0.0f, std::min(a.x, b.x)), std::max(0.0f, std::min(a.y, b.y)),
            std::min(kScreenWidth, std::max(a.x, b.x)), std::min(kScreenHeight, std::max(a.y, b.y))};
}

bool isWithin(const DisplayObject& object, const DisplayObject& ancestor) {
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

bool covers(const DisplayObject& object, const Box& box) {
    for (const Vec2 corner :
         {Vec2{box.left, box.top}, Vec2{box.right, box.top}, Vec2{box.left, box.bottom}, Vec2{box.right, box.bottom}}) {
        if (!object.containsLocal(object.contentToLocal(corner))) return false;
    }
    return true;
}

// Front to back down to `owner`: the picture or shape drawn over all of `box`, if any. Smaller
// ones on top are the button's own decorations; texts are labels. `skip` is the focus ring.
const DisplayObject* coverOver(const DisplayObject& object, const Box& box, const DisplayObject& owner,
                               const DisplayObject& skip, bool& reachedOwner) {
    if (&object == &owner) reachedOwner = true;
    if (reachedOwner || &object == &skip || !object.visible || object.alpha <= 0) return nullptr;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (auto it = group->children().rbegin(); it != group->children().rend() && !reachedOwner; ++it) {
            if (const DisplayObject* cover = coverOver(**it, box, owner, skip, reachedOwner)) return cover;
        }
        return nullptr;
    }
    if (dynamic_cast<const Text*>(&object)) return nullptr;
    return covers(object, box) ? &object : nullptr;
}

// The chain of child indices from the root down to the object.
std::vector<std::size_t> drawPath(const DisplayObject& object) {
    std::vector<std::size_t> path;
    for (const DisplayObject* o = &object; o->parent(); o = o->parent()) path.push_back(o->parent()->indexOf(o));
    std::ranges::reverse(path);
    return path;
}

bool drawnInFront(const DisplayObject& a, const DisplayObject& b) {
    return drawPath(a) > drawPath(b);
}

void collectButtons(const Group& group, std::vector<std::shared_ptr<ImageButton>>& out) {
    for (const auto& child : group.children()) {
        if (!child->visible || child->alpha <= 0) continue;
        if (auto button = std::dynamic_pointer_cast<ImageButton>(child)) {
            if (button->focusable) out.push_back(button);
        } else if (auto inner = std::dynamic_pointer_cast<Group>(child)) {
            collectButtons(*inner, out);
        }
    }
}

// From the edge of `from` that faces the direction to the near edge of `to`.
float gapAlong(const Box& from, const Box& to, Vec2 unit) {
    if (unit.x > 0) return to.left - from.right;
    if (unit.x < 0) return from.left - to.right;
    if (unit.y > 0) return to.top - from.bottom;
    return from.top - to.bottom;
}

// 0 where the two ranges overlap.
float gapBetween(float lowA, float highA, float lowB, float highB) {
    return std::max({0.0f, lowB - highA, lowA - highB});
}

Vec2 unitOf(FocusDirection direction) {
    switch (direction) {
        case FocusDirection::up:
            return {0, -1};
        case FocusDirection::down:
            return {0, 1};
        case FocusDirection::left:
            return {-1, 0};
        case FocusDirection::right:
            return {1, 0};
    }
    return {};
}

// Scrolls the least that brings the button inside the part of its view that is on screen.
void scrollIntoView(const ImageButton& button) {
    ScrollView* view = enclosingScrollView(button);
    if (!view) return;
    const Box window = windowOf(*view);
    const Box box = boundsOf(button);
    auto shift = [](float low, float high, float windowLow, float windowHigh) {
        if (low < windowLow + kScrollMargin) return windowLow + kScrollMargin - low;
        if (high > windowHigh - kScrollMargin) return windowHigh - kScrollMargin - high;
        return 0.0f;
    };
    const float dx = view->def().horizontal ? shift(box.left, box.right, window.left, window.right) : 0;
    const float dy = view->def().vertical ? shift(box.top, box.bottom, window.top, window.bottom) : 0;
    if (dx == 0 && dy == 0) return;
    view->scrollTo(view->offset().x + dx, view->offset().y + dy, 0);  // at once: the ring stays on it
}

std::shared_ptr<Rect> ringLine(Color colour, float width) {
    auto line = std::make_shared<Rect>(0, 0);
    line->anchorX = line->anchorY = 0;
    line->fill = kClear;
    line->stroke = colour;
    line->strokeWidth = width;
    return line;
}

// Its centre on screen, and in the visible part of its scroll view if it is in one.
bool inSight(const ImageButton& button) {
    const Vec2 c = boundsOf(button).centre();
    Box window{0, 0, kScreenWidth, kScreenHeight};
    if (const ScrollView* view = enclosingScrollView(button)) window = windowOf(*view);
    return c.x >= window.left && c.x <= window.right && c.y >= window.top && c.y <= window.bottom;
}

}  // namespace

void touchAtCentre(ImageButton& button, TouchPhase phase) {
    if (!button.onTouch) return;
    const Vec2 c = boundsOf(button).centre();
    button.onTouch({kKeyTouchId, phase, c.x, c.y, c.x, c.y});
}

FocusNavigator::FocusNavigator(Group& stage, Group& ringLayer) : stage_(stage), ring_(std::make_shared<Group>()) {
    ring_->name = "focusring";
    ring_->visible = false;
    ring_->insert(ringLine(Color::rgb255(40, 24, 8), 6));
    ring_->insert(ringLine(Color::rgb255(255, 214, 64), 3));
    ringLayer.insert(ring_);
}

void FocusNavigator::hide() {
    shown_ = false;
    ring_->visible = false;
}

bool FocusNavigator::show() {
    if (shown_) return false;
    shown_ = true;
    refresh();
    return true;
}

std::shared_ptr<ImageButton> FocusNavigator::focused() const {
    return focused_.lock();
}

// A button counts when a touch at its centre would reach it and no picture is drawn over all of
// it; in a scroll view, when a touch on the view's visible part would reach the view, which
// scrolls the button into sight.
bool FocusNavigator::canReach(const ImageButton& button, const DisplayObject** blocker) const {
    if (!button.focusable || !button.onTouch || !button.isShown() || !isWithin(button, stage_)) return false;
    constexpr float kInset = 1;
    Box box = boundsOf(button);
    box = {box.left + kInset, box.top + kInset, box.right - kInset, box.bottom - kInset};
    Vec2 point = box.centre();
    const ScrollView* view = enclosingScrollView(button);
    if (view) {
        const Box window = windowOf(*view);
        if (window.left >= window.right || window.top >= window.bottom) return false;
        point = {std::clamp(point.x, window.left, window.right), std::clamp(point.y, window.top, window.bottom)};
    } else if (point.x < 0 || point.y < 0 || point.x > kScreenWidth || point.y > kScreenHeight) {
        return false;
    }
    std::vector<std::shared_ptr<DisplayObject>> hits;
    stage_.collectHits(point, hits);
    const auto first = std::ranges::find_if(hits, [](const auto& hit) { return hit->isShown() && hit->onTouch; });
    if (first == hits.end()) return false;
    if (first->get() != &button && !(view && isWithin(**first, *view))) {
        if (blocker) *blocker = first->get();
        return false;
    }
    if (view) return true;  // a list's frame is drawn over it, its window see-through
    bool reachedOwner = false;
    const DisplayObject* cover = coverOver(stage_, box, button, *ring_, reachedOwner);
    if (blocker) *blocker = cover;
    return cover == nullptr;
}

std::vector<std::shared_ptr<ImageButton>> FocusNavigator::reachable() const {
    std::vector<std::shared_ptr<ImageButton>> buttons;
    collectButtons(stage_, buttons);
    std::erase_if(buttons, [this](const auto& button) { return !canReach(*button); });
    auto readingKey = [](const auto& button) {
        const Box box = boundsOf(*button);
        return std::pair{std::floor(box.top / kRowHeight), box.left};
    };
    std::ranges::stable_sort(buttons, {}, readingKey);
    return buttons;
}

void FocusNavigator::move(FocusDirection direction) {
    if (show()) return;
    const auto from = focused();
    if (!from) return;
    const Box start = boundsOf(*from);
    const Vec2 unit = unitOf(direction);
    // Buttons in line come first: their centre within 45 degrees of the direction, or their
    // sideways gap no larger than their gap ahead. The rest of that side only when there are
    // none. Distances are gaps between edges, so that a large button beside a small one is near.
    std::shared_ptr<ImageButton> best;
    std::pair bestScore{true, std::numeric_limits<float>::max()};
    const ScrollView* fromView = enclosingScrollView(*from);
    for (const auto& candidate : reachable()) {
        if (candidate == from) continue;
        // A list scrolls to the next of its own; from outside, the way in is what shows of it.
        if (!inSight(*candidate) && enclosingScrollView(*candidate) != fromView) continue;
        const Box box = boundsOf(*candidate);
        const Vec2 d{box.centre().x - start.centre().x, box.centre().y - start.centre().y};
        const float centreAhead = d.x * unit.x + d.y * unit.y;
        const float centreAcross = std::abs(d.x * unit.y - d.y * unit.x);
        if (centreAhead < 1) continue;  // not that way at all
        const float ahead = std::max(0.0f, gapAlong(start, box, unit));
        const float across = unit.x != 0 ? gapBetween(start.top, start.bottom, box.top, box.bottom)
                                         : gapBetween(start.left, start.right, box.left, box.right);
        const bool inLine = centreAcross <= centreAhead || across <= ahead;
        const std::pair score{!inLine, ahead + kAcrossWeight * across};
        if (score < bestScore) {
            bestScore = score;
            best = candidate;
        }
    }
    if (best) focusOn(best);
}

void FocusNavigator::press(KeyPhase phase) {
    if (phase == KeyPhase::down) {
        if (show()) return;
        auto target = focused();
        if (!target) return;
        pressed_ = target;
        touchAtCentre(*target, TouchPhase::began);
        return;
    }
    if (auto target = pressed_.lock()) {
        pressed_.reset();
        touchAtCentre(*target, TouchPhase::ended);
    }
}

void FocusNavigator::focusOn(const std::shared_ptr<ImageButton>& button) {
    focused_ = button;
    scrollIntoView(*button);
    placeRing();
}

void FocusNavigator::refresh() {
    if (!shown_) return;
    const auto current = focused();
    if (!current || !canReach(*current) || !inSight(*current)) {
        focused_.reset();
        if (auto next = successor(current.get())) focusOn(next);
    }
    placeRing();
}

// Where a lost focus goes. A button that is still there but covered (a panel or an overlay came
// over it) hands it to the nearest button drawn in front of the cover, the panel's own; one
// that went (a new screen) to the first in reading order. Buttons in sight come first.
std::shared_ptr<ImageButton> FocusNavigator::successor(const ImageButton* lost) const {
    const auto buttons = reachable();
    if (buttons.empty()) return nullptr;
    if (!lost || !isWithin(*lost, stage_)) {
        const auto seen = std::ranges::find_if(buttons, [](const auto& b) { return inSight(*b); });
        return seen != buttons.end() ? *seen : buttons.front();
    }
    const DisplayObject* cover = nullptr;
    canReach(*lost, &cover);
    const Vec2 from = boundsOf(*lost).centre();
    auto rank = [&](const std::shared_ptr<ImageButton>& b) {
        const Vec2 c = boundsOf(*b).centre();
        const bool behindCover = cover && !drawnInFront(*b, *cover);
        return std::tuple{!inSight(*b), behindCover, std::hypot(c.x - from.x, c.y - from.y)};
    };
    return *std::ranges::min_element(buttons, {}, rank);
}

void FocusNavigator::placeRing() {
    const auto button = focused();
    ring_->visible = shown_ && button;
    if (!ring_->visible) return;
    const Box box = boundsOf(*button);
    for (const auto& line : ring_->children()) {
        line->setPosition(box.left - kRingPadding, box.top - kRingPadding);
        line->setSize(box.right - box.left + 2 * kRingPadding, box.bottom - box.top + 2 * kRingPadding);
    }
}

}  // namespace platform
