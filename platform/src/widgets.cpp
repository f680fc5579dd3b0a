/*
 * Provides buttons that answer to touches and a view whose content scrolls under the finger. A
 * button takes the focus of a touch when it begins, and shows its pressed look while the finger is
 * over it. As the finger moves, the button offers the touch to the scroll view around it, which
 * takes it over once the movement is long enough and then drags its content. The label button
 * reuses the picture button's touch handling and only replaces what is drawn.
 */
#include <platform/renderer.h>
#include <platform/widgets.h>

#include <algorithm>
#include <cmath>

namespace platform {

// Finds the nearest scroll view above the object, leaving out the object itself, or null if there
// is none.
ScrollView* enclosingScrollView(const DisplayObject& object) {
    for (Group* p = object.parent(); p; p = p->parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(p)) return view;
    }
    return nullptr;
}

ImageButton::ImageButton(const Runtime& runtime, ImageButtonDef def)
    : onPress(std::move(def.onPress)),
      onRelease(std::move(def.onRelease)),
      onEvent(std::move(def.onEvent)),
      runtime_(runtime) {
    w_ = def.width;
    h_ = def.height;
    if (!def.normal.empty()) {
        auto normal = runtime.newImage(def.normal);
        auto pressed = runtime.newImage(def.pressed.empty() ? def.normal : def.pressed);
        // A width or height not given is taken from the normal picture, and both pictures get the
        // same size, so the button does not change size when pressed.
        if (w_ <= 0) w_ = normal->width();
        if (h_ <= 0) h_ = normal->height();
        normal->setSize(w_, h_);
        pressed->setSize(w_, h_);
        normal_ = normal;
        pressedLook_ = pressed;
    } else {
        normal_ = std::make_shared<Group>();  // the subclass brings its own looks
        pressedLook_ = std::make_shared<Group>();
    }
    pressedLook_->visible = false;
    insert(normal_);
    insert(pressedLook_);
    name = def.normal;
    DisplayObject::onTouch = [this](const TouchEvent& e) { return handleTouch(e); };
}

bool ImageButton::containsLocal(Vec2 p) const {
    // The origin is the button's centre: a width of 100 reaches from -50 to 50, edges included.
    return std::abs(p.x) <= w_ / 2 && std::abs(p.y) <= h_ / 2;
}

void ImageButton::showPressed(bool pressed) {
    normal_->visible = !pressed;
    pressedLook_->visible = pressed;
}

bool ImageButton::handleTouch(const TouchEvent& e) {
    // Holds the button until the method returns, as the members are still used after the handlers.
    auto self = shared_from_this();  // a handler may remove the button
    switch (e.phase) {
        case TouchPhase::began:
            // Focus is set before the handlers run, so a handler that passes the touch on has the
            // last word.
            runtime_.touches.setFocus(e.id, self);
            pressed_ = true;
            showPressed(true);
            if (onPress) onPress(e);
            if (onEvent) onEvent(e);
            break;
        case TouchPhase::moved: {
            // Sliding off the button shows the normal look and sliding back the pressed one;
            // pressed_ stays true in between.
            const bool inside = containsLocal(contentToLocal({e.x, e.y}));
            showPressed(pressed_ && inside);
            if (onEvent) onEvent(e);
            // Focus is checked again because onEvent may just have given the touch away, and then
            // the view must not claim it.
            if (auto* view = enclosingScrollView(*this); view && runtime_.touches.focus(e.id) == self) {
                view->considerTakeover(e);
            }
            break;
        }
        case TouchPhase::ended: {
            // Worked out before pressed_ is cleared. A release counts only if the press began on
            // this button and the finger lifts over it.
            const bool inside = pressed_ && containsLocal(contentToLocal({e.x, e.y}));
            pressed_ = false;
            showPressed(false);
            if (inside && onRelease) onRelease(e);
            if (onEvent) onEvent(e);
            break;
        }
        // A cancelled touch resets the look but does not call onRelease.
        case TouchPhase::cancelled:
            pressed_ = false;
            showPressed(false);
            if (onEvent) onEvent(e);
            break;
    }
    return true;
}

namespace {
std::shared_ptr<Rect> plate(float w, float h, Color c) {
    auto r = std::make_shared<Rect>(w, h);
    r->fill = c;
    r->stroke = Color::rgb255(60, 40, 20);
    r->strokeWidth = 2;
    return r;
}
}  // namespace

// The empty picture names make the base class insert two empty groups, which clear() takes out
// before the plates go in. The label is inserted last, so it lies over both plates.
LabelButton::LabelButton(const Runtime& runtime, LabelButtonDef def)
    : ImageButton(runtime, ImageButtonDef{"", "", def.width, def.height, {}, std::move(def.onRelease), {}}), def_(def) {
    clear();
    normal_ = plate(def.width, def.height, def.plate);
    pressedLook_ = plate(def.width, def.height, def.platePressed);
    pressedLook_->visible = false;
    insert(normal_);
    insert(pressedLook_);
    label_ = runtime.newText(def.label, def.font, def.fontSize);
    label_->fill = def.labelColor;
    insert(label_);
    name = def.label;
    // The base handler is kept and called first, because the label's colour depends on the pressed
    // state it sets.
    auto base = DisplayObject::onTouch;
    DisplayObject::onTouch = [this, base](const TouchEvent& e) {
        const bool handled = base(e);
        label_->fill = pressed_ && normal_->visible == false ? def_.labelPressed : def_.labelColor;
        return handled;
    };
}

ScrollView::ScrollView(const Runtime& runtime, ScrollViewDef def) : runtime_(runtime), def_(def) {
    // A scroll size not given equals the view's own, which leaves that direction no room to move.
    if (def_.scrollWidth <= 0) def_.scrollWidth = def_.width;
    if (def_.scrollHeight <= 0) def_.scrollHeight = def_.height;
    x = def_.left;
    y = def_.top;
    if (def_.background) {
        background_ = std::make_shared<Rect>(def_.width, def_.height);
        background_->anchorX = background_->anchorY = 0;
        background_->fill = *def_.background;
        insert(background_);
    }
    content_ = std::make_shared<Group>();
    insert(content_);
    DisplayObject::onTouch = [this](const TouchEvent& e) { return handleTouch(e); };
}

bool ScrollView::containsLocal(Vec2 p) const {
    return p.x >= 0 && p.y >= 0 && p.x <= def_.width && p.y <= def_.height;
}

// Content outside the view's frame is cut off when drawn, so it must not be hit either. Hits in
// the content go into the list ahead of the view itself.
void ScrollView::collectHits(Vec2 point, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (!visible || alpha <= 0 || !containsLocal(contentToLocal(point))) return;
    content_->collectHits(point, out);
    out.push_back(shared_from_this());
}

void ScrollView::draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const {
    if (!drawable(parentAlpha)) return;
    const Affine t = parentTransform * Affine::translate(x, y);
    const Vec2 a = t.apply({0, 0});
    renderer.pushClip(a.x, a.y, def_.width, def_.height);
    Group::draw(renderer, parentTransform, parentAlpha);
    renderer.popClip();
}

void ScrollView::foldAppearance(Appearance& into) const {
    into.add(def_.width);  // the clip
    into.add(def_.height);
    Group::foldAppearance(into);
}

Vec2 ScrollView::clamped(Vec2 o) const {
    // A view 300 wide over content 1000 wide lets x run from -700 to 0. Content smaller than the
    // view gives a lower bound of 0, so it stays at the start and std::clamp gets its bounds in
    // order.
    const float minX = std::min(0.0f, def_.width - def_.scrollWidth);
    const float minY = std::min(0.0f, def_.height - def_.scrollHeight);
    return {std::clamp(o.x, minX, 0.0f), std::clamp(o.y, minY, 0.0f)};
}

void ScrollView::scrollTo(float offsetX, float offsetY, double timeMs) {
    const Vec2 target = clamped({offsetX, offsetY});
    // A glide still running would overwrite the new position on the next frame.
    glide_.cancel();
    if (timeMs <= 0) {
        content_->x = target.x;
        content_->y = target.y;
        return;
    }
    TweenDef glide;
    glide.timeMs = timeMs;
    glide.easing = Easing::outQuad;
    glide.x = target.x;
    glide.y = target.y;
    glide_ = runtime_.tweens.to(content_, glide);
}

// Dragging is measured from the point where the view takes the touch, not from where the finger
// first landed, so the content does not jump at a takeover.
void ScrollView::takeFocus(const TouchEvent& e) {
    runtime_.touches.transferFocus(e, shared_from_this());
    glide_.cancel();
    grabOffset_ = offset();
    grabPoint_ = {e.x, e.y};
}

bool ScrollView::considerTakeover(const TouchEvent& e) {
    const float dx = std::abs(e.x - e.xStart), dy = std::abs(e.y - e.yStart);
    // Only directions that scroll count, so moving sideways in a vertical list leaves the touch
    // with the button.
    const bool far = (def_.horizontal && dx > def_.takeoverDistance) || (def_.vertical && dy > def_.takeoverDistance);
    if (far) takeFocus(e);
    return far;
}

bool ScrollView::handleTouch(const TouchEvent& e) {
    switch (e.phase) {
        case TouchPhase::began:
            takeFocus(e);
            break;
        case TouchPhase::moved: {
            // Content at -40, grabbed at 200 and dragged to 170, moves to -70. A direction that
            // does not scroll keeps its position.
            Vec2 o{def_.horizontal ? grabOffset_.x + e.x - grabPoint_.x : content_->x,
                   def_.vertical ? grabOffset_.y + e.y - grabPoint_.y : content_->y};
            if (!def_.bounce) o = clamped(o);
            content_->x = o.x;
            content_->y = o.y;
            break;
        }
        case TouchPhase::ended:
        case TouchPhase::cancelled:
            // scrollTo() clamps, so content dragged past its edge glides back in 300 ms. Without
            // bounce it is already inside and is set at once.
            scrollTo(content_->x, content_->y, def_.bounce ? 300 : 0);
            break;
    }
    return true;
}

}  // namespace platform
