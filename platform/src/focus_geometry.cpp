/*
 * Measures buttons and scroll views as boxes in content units, and from these tells what covers a
 * button, which of two objects is in front and how far apart two boxes lie. Local corners go
 * through the object's content transform first, so position and scale are already in the numbers
 * compared. Nothing is remembered between calls; scrollIntoView alone moves anything, by the
 * difference between boundsOf and windowOf.
 */
#include "focus_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::focus_geometry {
namespace {

constexpr float kScrollMargin = 8;

// A picture hides a button when it lies over the button's centre and is no smaller than it;
// smaller ones on top are the button's own decorations.
bool hides(const DisplayObject& object, const Box& box) {
    if (!object.containsLocal(object.contentToLocal(box.centre()))) return false;
    const Affine t = object.contentTransform();
    // The determinant turns the local area into the drawn one: a 100 by 50 picture at scale 2
    // counts 2 * 2 * 5000 = 20000. abs() is for mirrored objects.
    const float area = std::abs(t.a * t.d - t.b * t.c) * object.width() * object.height();
    return area >= (box.right - box.left) * (box.bottom - box.top);
}

// The chain of child indices from the root down to the object.
std::vector<std::size_t> drawPath(const DisplayObject& object) {
    std::vector<std::size_t> path;
    for (const DisplayObject* o = &object; o->parent(); o = o->parent()) path.push_back(o->parent()->indexOf(o));
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

Box boundsOf(const ImageButton& button) {
    const Affine t = button.contentTransform();
    const float w = button.width() / 2, h = button.height() / 2;
    Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
            std::numeric_limits<float>::lowest()};
    // A button's origin is its centre. Under a rotation any of the four corners may be the
    // outermost.
    for (const Vec2 corner : {Vec2{-w, -h}, Vec2{w, -h}, Vec2{-w, h}, Vec2{w, h}}) {
        const Vec2 p = t.apply(corner);
        box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x), std::max(box.bottom, p.y)};
    }
    return box;
}

Box windowOf(const ScrollView& view) {
    const Affine t = view.contentTransform();
    const Vec2 a = t.apply({0, 0}), b = t.apply({view.width(), view.height()});
    // A view wholly beyond the screen comes out reversed, such as left 500 and right 480, and
    // inSight then finds no centre inside.
    return {std::max(0.0f, std::min(a.x, b.x)), std::max(0.0f, std::min(a.y, b.y)),
            std::min(kScreenWidth, std::max(a.x, b.x)), std::min(kScreenHeight, std::max(a.y, b.y))};
}

bool isWithin(const DisplayObject& object, const DisplayObject& ancestor) {
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

// Texts are labels, and a frame shows what lies in its window. `skip` is the focus ring.
const DisplayObject* coverOver(const DisplayObject& object, const Box& box, const DisplayObject& owner,
                               const DisplayObject& skip, bool& reachedOwner) {
    // Set before the other tests, so that a hidden owner ends the search too. The whole recursion
    // shares the flag, which must start false: once set, the loops above stop, as what remains
    // lies behind the owner.
    if (&object == &owner) reachedOwner = true;
    if (reachedOwner || &object == &skip || !object.visible || object.alpha <= 0) return nullptr;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        for (auto it = group->children().rbegin(); it != group->children().rend() && !reachedOwner; ++it) {
            if (const DisplayObject* cover = coverOver(**it, box, owner, skip, reachedOwner)) return cover;
        }
        return nullptr;
    }
    if (object.seeThrough || dynamic_cast<const Text*>(&object)) return nullptr;
    return hides(object, box) ? &object : nullptr;
}

bool drawnInFront(const DisplayObject& a, const DisplayObject& b) {
    // Compared index by index: {0, 2} is in front of {0, 1, 5}, and a child, its path being
    // longer, in front of its parent. Both need the same root.
    return drawPath(a) > drawPath(b);
}

// Negative where the boxes overlap along the direction. A slanted `unit` goes by its x alone.
float gapAlong(const Box& from, const Box& to, Vec2 unit) {
    if (unit.x > 0) return to.left - from.right;
    if (unit.x < 0) return from.left - to.right;
    if (unit.y > 0) return to.top - from.bottom;
    return from.top - to.bottom;
}

float gapBetween(float lowA, float highA, float lowB, float highB) {
    return std::max({0.0f, lowB - highA, lowA - highB});
}

void scrollIntoView(const ImageButton& button) {
    ScrollView* view = enclosingScrollView(button);
    if (!view) return;
    const Box window = windowOf(*view);
    const Box box = boundsOf(button);
    auto shift = [](float low, float high, float windowLow, float windowHigh) {
        // A button at 300 to 340 in a window from 0 to 320 gives 320 - 8 - 340 = -28.
        if (low < windowLow + kScrollMargin) return windowLow + kScrollMargin - low;
        if (high > windowHigh - kScrollMargin) return windowHigh - kScrollMargin - high;
        return 0.0f;
    };
    const float dx = view->def().horizontal ? shift(box.left, box.right, window.left, window.right) : 0;
    const float dy = view->def().vertical ? shift(box.top, box.bottom, window.top, window.bottom) : 0;
    if (dx == 0 && dy == 0) return;
    view->scrollTo(view->offset().x + dx, view->offset().y + dy, 0);  // at once: the ring stays on it
}

bool inSight(const ImageButton& button) {
    const Vec2 c = boundsOf(button).centre();
    Box window{0, 0, kScreenWidth, kScreenHeight};
    if (const ScrollView* view = enclosingScrollView(button)) window = windowOf(*view);
    return c.x >= window.left && c.x <= window.right && c.y >= window.top && c.y <= window.bottom;
}

}  // namespace platform::focus_geometry
