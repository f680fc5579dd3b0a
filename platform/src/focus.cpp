#include <platform/focus.h>

#include "focus_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

using namespace focus_geometry;

constexpr int kKeyTouchId = -7;  // apart from fingers (0 and up) and the mouse (-1)
constexpr float kRingPadding = 3;
constexpr float kRingWidth = 6;  // the dark outer line; the yellow one runs inside it
constexpr float kRingInset = kRingWidth / 2;
constexpr float kRowHeight = 24;  // tops this close read as one row
// The sideways gap counts this many times the gap ahead: the focus keeps to its line.
constexpr float kAcrossWeight = 3;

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

std::shared_ptr<Rect> ringLine(Color colour, float width) {
    auto line = std::make_shared<Rect>(0, 0);
    line->anchorX = line->anchorY = 0;
    line->fill = kClear;
    line->stroke = colour;
    line->strokeWidth = width;
    return line;
}

TouchEvent keyTouchOf(const ImageButton& button, TouchPhase phase, double ageMs = 0) {
    const Vec2 c = boundsOf(button).centre();
    return {kKeyTouchId, phase, c.x, c.y, c.x, c.y, ageMs};
}

}  // namespace

void touchAtCentre(ImageButton& button, TouchPhase phase, double ageMs) {
    if (button.onTouch) button.onTouch(keyTouchOf(button, phase, ageMs));
}

FocusNavigator::FocusNavigator(Group& stage, Group& ringLayer, TouchRouter& touches)
    : stage_(stage), touches_(touches), ring_(std::make_shared<Group>()) {
    ring_->name = "focusring";
    ring_->visible = false;
    ring_->insert(ringLine(Color::rgb255(40, 24, 8), kRingWidth));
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

// A button counts when a touch at its centre would reach it and no picture hides it; in a scroll
// view, when a touch on the view's visible part would reach the view, which scrolls the button
// into sight, and no picture hides that part.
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
        box = {std::clamp(box.left, window.left, window.right), std::clamp(box.top, window.top, window.bottom),
               std::clamp(box.right, window.left, window.right), std::clamp(box.bottom, window.top, window.bottom)};
        if (box.left >= box.right || box.top >= box.bottom) box = {point.x, point.y, point.x + 1, point.y + 1};
    } else if (point.x < 0 || point.y < 0 || point.x > kScreenWidth || point.y > kScreenHeight) {
        return false;
    }
    std::vector<std::shared_ptr<DisplayObject>> hits;
    stage_.collectHits(point, hits);
    const auto first =
        std::find_if(hits.begin(), hits.end(), [](const auto& hit) { return hit->isShown() && hit->onTouch; });
    if (first == hits.end()) return false;
    if (first->get() != &button && !(view && isWithin(**first, *view))) {
        if (blocker) *blocker = first->get();
        return false;
    }
    bool reachedOwner = false;
    // What a list holds is its own affair (its pages lie under its buttons); what lies over the list counts.
    const DisplayObject& owner = view ? static_cast<const DisplayObject&>(*view) : button;
    const DisplayObject* cover = coverOver(stage_, box, owner, *ring_, reachedOwner);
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
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&](const auto& a, const auto& b) { return readingKey(a) < readingKey(b); });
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
        touches_.beginHeld(keyTouchOf(*target, TouchPhase::began), target);
        return;
    }
    const auto target = pressed_.lock();
    pressed_.reset();
    // Cancelled with the screen it began on, the touch is no longer the button's.
    if (target && touches_.focus(kKeyTouchId) == target) touches_.dispatch(keyTouchOf(*target, TouchPhase::ended));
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
        const auto seen = std::find_if(buttons.begin(), buttons.end(), [](const auto& b) { return inSight(*b); });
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
    return *std::min_element(buttons.begin(), buttons.end(),
                             [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
}

void FocusNavigator::placeRing() {
    const auto button = focused();
    ring_->visible = shown_ && button;
    if (!ring_->visible) return;
    // Around the button, but inside the screen, so that a button at its edge keeps all four sides.
    const Box box = boundsOf(*button);
    const float left = std::max(box.left - kRingPadding, kRingInset);
    const float top = std::max(box.top - kRingPadding, kRingInset);
    const float right = std::min(box.right + kRingPadding, kScreenWidth - kRingInset);
    const float bottom = std::min(box.bottom + kRingPadding, kScreenHeight - kRingInset);
    for (const auto& line : ring_->children()) {
        line->setPosition(left, top);
        line->setSize(std::max(0.0f, right - left), std::max(0.0f, bottom - top));
    }
}

}  // namespace platform
