#pragma once

#include <platform/display.h>
#include <platform/input.h>
#include <platform/runtime.h>

#include <functional>
#include <memory>
#include <string>

namespace platform {

class ScrollView;

using TouchHandler = std::function<void(const TouchEvent&)>;

// A button that shows its pressed picture while a touch holds it. Its origin is its centre, so
// that it scales about the centre. onRelease runs only when the touch ends on the button.
struct ImageButtonDef {
    std::string normal;
    std::string pressed;
    float width = 0, height = 0;               // 0 = the normal picture's size
    TouchHandler onPress, onRelease, onEvent;  // onEvent hears every phase
};

class ImageButton : public Group {
public:
    ImageButton(const Runtime& runtime, ImageButtonDef def);
    float width() const override { return w_; }
    float height() const override { return h_; }
    bool containsLocal(Vec2 p) const override;
    void placeTopLeft(float left, float top) {
        x = left + w_ / 2;
        y = top + h_ / 2;
    }
    bool pressed() const { return pressed_; }
    // Press, move and end the touch outside any scroll view's takeover.
    TouchHandler onPress, onRelease, onEvent;
    // False keeps the key focus off the button (one that keys work by other means).
    bool focusable = true;

protected:
    bool handleTouch(const TouchEvent& e);
    void showPressed(bool pressed);
    const Runtime& runtime_;
    float w_, h_;
    std::shared_ptr<DisplayObject> normal_, pressedLook_;
    bool pressed_ = false;
};

// A button in the platform's one standard look: a rounded plate with a label.
struct LabelButtonDef {
    std::string label;
    std::string font = "Boncegro FF 4F";
    float width = 80, height = 50, fontSize = 20;
    Color plate = Color::rgb255(110, 78, 44), platePressed = Color::rgb255(160, 120, 70);
    Color labelColor = kWhite, labelPressed = {0, 0, 0, 0.5f};
    TouchHandler onRelease;
};

class LabelButton : public ImageButton {
public:
    LabelButton(const Runtime& runtime, LabelButtonDef def);
    std::shared_ptr<Text> label() const { return label_; }

private:
    std::shared_ptr<Text> label_;
    LabelButtonDef def_;
};

struct ScrollViewDef {
    float left = 0, top = 0, width = 100, height = 100;
    float scrollWidth = 0, scrollHeight = 0;  // size of the content; 0 = the view's
    bool horizontal = true, vertical = true;
    bool bounce = true;
    std::optional<Color> background;
    // A touch that began on a button inside takes the scroll over once it moves farther than
    // this along a scrolling direction.
    float takeoverDistance = 10;
};

class ScrollView : public Group {
public:
    ScrollView(const Runtime& runtime, ScrollViewDef def);
    Group& content() { return *content_; }
    const ScrollViewDef& def() const { return def_; }
    // The content's offset: 0 at the start, negative when scrolled on.
    Vec2 offset() const { return {content_->x, content_->y}; }
    void scrollTo(float offsetX, float offsetY, double timeMs);
    // Takes a touch over from a button inside: from now on the finger scrolls the view.
    void takeFocus(const TouchEvent& event);
    // Called by buttons inside on every move; takes over when the move is far enough.
    bool considerTakeover(const TouchEvent& event);

    float width() const override { return def_.width; }
    float height() const override { return def_.height; }
    bool containsLocal(Vec2 p) const override;
    void draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const override;
    void foldAppearance(Appearance& into) const override;
    void collectHits(Vec2 content, std::vector<std::shared_ptr<DisplayObject>>& out) override;

private:
    bool handleTouch(const TouchEvent& e);
    Vec2 clamped(Vec2 offset) const;
    const Runtime& runtime_;
    ScrollViewDef def_;
    std::shared_ptr<Rect> background_;
    std::shared_ptr<Group> content_;
    Vec2 grabOffset_{};
    Vec2 grabPoint_{};
    Subscription glide_;
};

// The scroll view a display object sits in, if any.
ScrollView* enclosingScrollView(const DisplayObject& object);

}  // namespace platform
