/*
 * Implements the display tree: groups own their children through shared pointers, and each child
 * points back at its parent with a raw pointer that insertAt, remove and clear keep in step. Child
 * order is drawing order, back to front, so drawing runs forwards and hit collection backwards.
 * Transforms and alpha multiply down from parent to child during a draw, while contentTransform
 * rebuilds the same chain upwards for touches. The foldAppearance methods feed what affects the
 * picture into an Appearance, by which a change can be noticed.
 */
#include <platform/display.h>

#include "first_draws.h"

#include <platform/renderer.h>

#include <algorithm>
#include <iterator>

namespace platform {

void DisplayObject::removeSelf() {
    if (parent_) parent_->remove(this);
}

void DisplayObject::toFront() {
    if (!parent_) return;
    // The parent is copied first because remove() clears parent_, and self keeps the object alive
    // while the group holds no reference to it.
    Group* group = parent_;
    auto self = shared_from_this();
    group->remove(this);
    group->insert(self);
}

void DisplayObject::toBack() {
    if (!parent_) return;
    Group* group = parent_;
    auto self = shared_from_this();
    group->remove(this);
    group->insertAt(0, self);
}

void DisplayObject::setTransform(float px, float py, float rotationDegrees) {
    x = px;
    y = py;
    rotation = rotationDegrees;
}

bool DisplayObject::isShown() const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (!o->visible || o->alpha <= 0) return false;
    }
    return true;
}

// Read from the right: a local point is shifted by the anchor, then scaled, rotated and moved to
// x, y. Scaling and rotation thus turn about the anchor point, and another order would move it.
Affine DisplayObject::localTransform() const {
    return Affine::translate(x, y) * Affine::rotateDegrees(rotation) * Affine::scale(xScale, yScale) * anchorOffset();
}

Affine DisplayObject::contentTransform() const {
    Affine t = localTransform();
    // Each parent goes on the left, so the object's own transform applies first and the outermost
    // group's last.
    for (const Group* p = parent_; p; p = p->parent_) t = p->localTransform() * t;
    return t;
}

Vec2 DisplayObject::contentToLocal(Vec2 content) const {
    return contentTransform().inverse().apply(content);
}

bool DisplayObject::foldCommon(Appearance& into) const {
    into.add(static_cast<const void*>(this));  // a replaced or reordered object shows as a change
    into.add(visible && alpha > 0);
    // A hidden object adds nothing past this point, so changes to it while hidden do not count as
    // a change of the picture.
    if (!visible || alpha <= 0) return false;
    for (const float v : {x, y, rotation, xScale, yScale, alpha, anchorX, anchorY, strokeWidth}) into.add(v);
    into.add(fill);
    into.add(stroke);
    return true;
}

void DisplayObject::foldAppearance(Appearance& into) const {
    if (!foldCommon(into)) return;
    into.add(width());
    into.add(height());
}

void DisplayObject::collectHits(Vec2 content, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!visible || alpha <= 0) return;
    if (onTouch && containsLocal(contentToLocal(content))) out.push_back(shared_from_this());
}

void Group::insert(DisplayPtr child) {
    insertAt(children_.size(), std::move(child));
}

void Group::insertAt(std::size_t index, DisplayPtr child) {
    if (!child) return;
    // Leaving the old parent may shrink this very group, so the index is clamped only afterwards.
    // Inserting a child already among three passes index 3, removal leaves two, and the clamp to 2
    // puts it last.
    if (child->parent_) child->parent_->remove(child.get());
    child->parent_ = this;
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

void Group::remove(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const DisplayPtr& c) { return c.get() == child; });
    // An object that is not a direct child is left alone. Otherwise parent_ is cleared before the
    // erase, which may destroy the child.
    if (it == children_.end()) return;
    (*it)->parent_ = nullptr;
    children_.erase(it);
}

void Group::clear() {
    for (auto& child : children_) child->parent_ = nullptr;
    children_.clear();
}

// Returns the number of children when the child is absent, so callers must compare against that.
std::size_t Group::indexOf(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return i;
    }
    return children_.size();
}

// Searches depth first: a match inside an earlier group wins over a later direct child.
DisplayPtr Group::findByName(const std::string& childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child;
        if (auto group = std::dynamic_pointer_cast<Group>(child)) {
            if (auto found = group->findByName(childName)) return found;
        }
    }
    return nullptr;
}

float Group::width() const {
    float w = 0;
    // Measures the right edge from the group's own origin, ignoring rotation and whatever lies
    // left of zero. A child at x 10, 100 wide, with anchorX 0.5 and xScale 2 gives 10 + 100 * 0.5
    // * 2 = 110. height() does the same downwards.
    for (const auto& c : children_) w = std::max(w, c->x + c->width() * (1 - c->anchorX) * std::abs(c->xScale));
    return w;
}

float Group::height() const {
    float h = 0;
    for (const auto& c : children_) h = std::max(h, c->y + c->height() * (1 - c->anchorY) * std::abs(c->yScale));
    return h;
}

void Group::draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const {
    if (!drawable(parentAlpha)) return;
    const Affine t = parentTransform * localTransform();
    const float a = parentAlpha * alpha;
    // From the last child that hides everything behind it, if one does.
    auto first = children_.rbegin();
    while (first != children_.rend() && !(*first)->hidesAllBehind(renderer, t, a)) ++first;
    // A reverse iterator's base() is one past its element, hence the step back. With children A,
    // B, C and B hiding all behind it, base() is C and drawing starts at B; with no such child it
    // starts at the first.
    const auto from = first == children_.rend() ? children_.begin() : std::prev(first.base());
    for (auto child = from; child != children_.end(); ++child) (*child)->draw(renderer, t, a);
}

void Group::readyAhead(FirstDraws& work, bool shown) const {
    for (const auto& child : children_) {
        if (work.spent()) return;
        // Hidden children are visited too, with shown false, so a child can decide for itself what
        // is worth preparing.
        child->readyAhead(work, shown && child->visible);
    }
}

// A group draws no size of its own, and working one out walks all of its children again.
void Group::foldAppearance(Appearance& into) const {
    if (!foldCommon(into)) return;
    into.add(static_cast<std::uint64_t>(children_.size()));
    for (const auto& child : children_) child->foldAppearance(into);
}

bool Group::containsLocal(Vec2 p) const {
    for (const auto& c : children_) {
        if (!c->visible || c->alpha <= 0) continue;
        // The point comes in this group's coordinates and is taken into each child's before asking
        // it, so gaps between children do not count as inside.
        if (c->containsLocal(c->localTransform().inverse().apply(p))) return true;
    }
    return false;
}

void Group::collectHits(Vec2 content, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!visible || alpha <= 0) return;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto child = *it;  // a handler may not run here, but keep the child alive regardless
        child->collectHits(content, out);
    }
    // The group follows its children, so the list runs from front to back and an inner handler
    // comes before its container's.
    if (onTouch && containsLocal(contentToLocal(content))) out.push_back(shared_from_this());
}

void Rect::draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const {
    if (!drawable(parentAlpha)) return;
    const Affine t = parentTransform * localTransform();
    Color c = fill;
    c.a *= parentAlpha * alpha;
    renderer.fillQuad(t, w_, h_, c);
    if (strokeWidth > 0) {
        Color s = stroke;
        s.a *= parentAlpha * alpha;
        renderer.strokeQuad(t, w_, h_, strokeWidth, s);
    }
}

bool Rect::hidesAllBehind(const Renderer& renderer, const Affine& parentTransform, float parentAlpha) const {
    Color c = fill;
    c.a *= parentAlpha * alpha;
    // Only the fill is considered, with its alpha already multiplied by the parents'; a stroke
    // plays no part.
    return visible && renderer.fillHidesTarget(parentTransform * localTransform(), w_, h_, c);
}

void Circle::draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const {
    if (!drawable(parentAlpha)) return;
    // The circle's local box starts at 0, 0, so its centre lies one radius in on both axes;
    // containsLocal() uses the same centre.
    const Affine t = parentTransform * localTransform() * Affine::translate(radius_, radius_);
    Color c = fill;
    c.a *= parentAlpha * alpha;
    renderer.fillCircle(t, radius_, c);
    if (strokeWidth > 0) {
        Color s = stroke;
        s.a *= parentAlpha * alpha;
        renderer.strokeCircle(t, radius_, strokeWidth, s);
    }
}

bool Circle::containsLocal(Vec2 p) const {
    const float dx = p.x - radius_, dy = p.y - radius_;
    return dx * dx + dy * dy <= radius_ * radius_;
}

void Image::foldAppearance(Appearance& into) const {
    if (!foldCommon(into)) return;
    into.add(w_);
    into.add(h_);
    // The texture's address stands for its content, so swapping the texture shows as a change but
    // altering it in place does not.
    into.add(static_cast<const void*>(texture_.get()));
}

void Image::readyAhead(FirstDraws& work, bool) const {
    if (texture_) work.picture(*texture_);
}

void Image::draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const {
    if (!drawable(parentAlpha) || !texture_) return;
    Color tint = fill;
    tint.a *= parentAlpha * alpha;
    const Affine t = parentTransform * localTransform();
    // Takes the whole texture as the source and stretches it to w_ by h_, which may differ from
    // the picture's own size.
    renderer.texturedQuad(t, *texture_, 0, 0, static_cast<float>(texture_->width), static_cast<float>(texture_->height),
                          w_, h_, tint);
    if (strokeWidth > 0) {
        Color s = stroke;
        s.a *= parentAlpha * alpha;
        renderer.strokeQuad(t, w_, h_, strokeWidth, s);
    }
}

}  // namespace platform
