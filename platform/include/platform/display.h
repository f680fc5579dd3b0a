#pragma once

#include <platform/affine.h>
#include <platform/appearance.h>
#include <platform/color.h>
#include <platform/geometry.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FirstDraws;
class Group;
class Renderer;
struct TouchEvent;

// Base of everything on screen. (x, y) is where the anchor point sits in the parent's
// coordinates; the anchor is a fraction of the object's size (0.5, 0.5 = centre). Rotation is
// in degrees clockwise about the anchor; a negative scale mirrors. Parents own their children.
class DisplayObject : public Transformable, public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override = default;

    float x = 0, y = 0;
    float rotation = 0;
    float xScale = 1, yScale = 1;
    float alpha = 1;
    bool visible = true;
    float anchorX = 0.5f, anchorY = 0.5f;
    Color fill = kWhite;  // fill colour of shapes, tint of images and sprites, colour of text
    Color stroke = kBlack;
    float strokeWidth = 0;
    std::string name;  // for lookups by tests and tools
    // A frame drawn over the rim of what shows through its window: it hides nothing from the focus.
    bool seeThrough = false;

    // Called front-most first with touches that hit the object (or that it has the focus of);
    // returning true stops the search for another receiver.
    std::function<bool(const TouchEvent&)> onTouch;

    virtual float width() const { return 0; }
    virtual float height() const { return 0; }
    virtual void setSize(float /*w*/, float /*h*/) {}

    Group* parent() const { return parent_; }
    void removeSelf();
    void toFront();
    void toBack();
    void setPosition(float px, float py) {
        x = px;
        y = py;
    }
    void setScale(float s) { xScale = yScale = s; }

    void setTransform(float px, float py, float rotationDegrees) override;

    // Shown means visible with some opacity, all the way up; only shown objects take touches.
    bool isShown() const;
    Affine localTransform() const;
    Affine contentTransform() const;  // local to content coordinates, through every parent
    Vec2 contentToLocal(Vec2 content) const;

    virtual void draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const = 0;
    // Whether drawn it would cover every pixel of the renderer's target (its clip) opaquely, so
    // that nothing drawn before it can show.
    virtual bool hidesAllBehind(const Renderer& /*renderer*/, const Affine& /*parentTransform*/,
                                float /*parentAlpha*/) const {
        return false;
    }
    // Does ahead of the first draw what it would do: decodes and uploads pictures, hidden ones too
    // (they show whole when they show), and renders texts where `shown` (a hidden text may yet
    // change before it shows).
    virtual void readyAhead(FirstDraws& /*work*/, bool /*shown*/) const {}
    // Folds in everything that draw() reads; a hidden object folds in only that it is hidden.
    virtual void foldAppearance(Appearance& into) const;
    // Point in the object's own coordinates (0..width, 0..height for leaf objects).
    virtual bool containsLocal(Vec2 p) const { return p.x >= 0 && p.y >= 0 && p.x <= width() && p.y <= height(); }
    // Appends the objects under a content point that can take touches, front-most first.
    virtual void collectHits(Vec2 content, std::vector<std::shared_ptr<DisplayObject>>& out);

protected:
    virtual Affine anchorOffset() const { return Affine::translate(-anchorX * width(), -anchorY * height()); }
    bool drawable(float parentAlpha) const { return visible && alpha * parentAlpha > 0; }
    // The place, turn, scale, opacity and colours; false (and nothing more to fold) when hidden.
    bool foldCommon(Appearance& into) const;

private:
    friend class Group;
    Group* parent_ = nullptr;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

// Children in back-to-front order. A group's own origin is its (x, y); it has no size or anchor.
class Group : public DisplayObject {
public:
    ~Group() override { clear(); }  // a child someone else still holds must not point back here
    template <typename T>
    std::shared_ptr<T> add(std::shared_ptr<T> child) {
        insert(child);
        return child;
    }
    void insert(DisplayPtr child);                       // at the front
    void insertAt(std::size_t index, DisplayPtr child);  // 0 = at the back
    void remove(DisplayObject* child);
    void clear();
    const std::vector<DisplayPtr>& children() const { return children_; }
    std::size_t indexOf(const DisplayObject* child) const;
    DisplayPtr findByName(const std::string& childName) const;  // depth first

    float width() const override;
    float height() const override;
    // Children hidden behind a later one's opaque cover are not drawn: their pictures are not
    // decoded for it either.
    void draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const override;
    void readyAhead(FirstDraws& work, bool shown) const override;
    void foldAppearance(Appearance& into) const override;
    bool containsLocal(Vec2 p) const override;
    void collectHits(Vec2 content, std::vector<std::shared_ptr<DisplayObject>>& out) override;

protected:
    Affine anchorOffset() const override { return {}; }

private:
    friend class DisplayObject;
    std::vector<DisplayPtr> children_;
};

class Rect : public DisplayObject {
public:
    Rect(float w, float h) : w_(w), h_(h) {}
    float width() const override { return w_; }
    float height() const override { return h_; }
    void setSize(float w, float h) override {
        w_ = w;
        h_ = h;
    }
    void draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const override;
    bool hidesAllBehind(const Renderer& renderer, const Affine& parentTransform, float parentAlpha) const override;

private:
    float w_, h_;
};

class Circle : public DisplayObject {
public:
    explicit Circle(float radius) : radius_(radius) {}
    float radius() const { return radius_; }
    float width() const override { return 2 * radius_; }
    float height() const override { return 2 * radius_; }
    void setSize(float w, float /*h*/) override { radius_ = w / 2; }
    void draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const override;
    bool containsLocal(Vec2 p) const override;

private:
    float radius_;
};

struct Texture;

// An image file, or a picture made at run time (a capture). The size defaults to the picture's.
class Image : public DisplayObject {
public:
    Image(std::shared_ptr<Texture> texture, float w, float h) : texture_(std::move(texture)), w_(w), h_(h) {}
    float width() const override { return w_; }
    float height() const override { return h_; }
    void setSize(float w, float h) override {
        w_ = w;
        h_ = h;
    }
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const override;
    void readyAhead(FirstDraws& work, bool shown) const override;
    void foldAppearance(Appearance& into) const override;

private:
    std::shared_ptr<Texture> texture_;
    float w_, h_;
};

enum class TextAlign { left, center, right };

// A rendered text's size in pixels; zero where nothing renders.
struct TextSize {
    int width = 0, height = 0;
};

// Text in a named font. With a wrapping width the text breaks into lines within that width.
class FontLibrary;

class Text : public DisplayObject {
public:
    Text(const FontLibrary& fonts, std::string text, std::string font, float size)
        : fonts_(fonts), text_(std::move(text)), font_(std::move(font)), size_(size) {}
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const std::string& font() const { return font_; }
    float fontSize() const { return size_; }
    void setFontSize(float size);
    // An outline of `width` units around the letters, drawn behind them; 0 = none.
    void setOutline(float width, Color colour = kBlack);
    void setAlign(TextAlign align);
    TextAlign align() const { return align_; }
    void setWrapWidth(float width);  // 0 = one line
    float width() const override;
    float height() const override;
    void draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const override;
    void readyAhead(FirstDraws& work, bool shown) const override;
    void foldAppearance(Appearance& into) const override;

private:
    void changed();
    void render() const;
    TextSize renderedSize() const;
    const FontLibrary& fonts_;
    std::string text_;
    std::string font_;
    float size_;
    TextAlign align_ = TextAlign::center;
    float wrapWidth_ = 0;
    float outlineWidth_ = 0;
    Color outlineColour_ = kBlack;
    // Rendered lazily, again whenever the text or its layout changes.
    mutable std::shared_ptr<Texture> rendered_, outline_;
    mutable bool dirty_ = true;
    mutable std::optional<TextSize> measured_;  // while dirty: the size it will render at
};

// An image sheet of equal frames, numbered from 1, left to right and row by row.
struct SpriteSheet {
    std::shared_ptr<Texture> texture;
    int frameWidth = 0;
    int frameHeight = 0;
    int frameCount = 0;
};

struct SpriteSequence {
    std::string name;
    int start = 1;         // first frame
    int count = 1;         // frames in the sequence
    double timeMs = 1000;  // for the whole sequence
    int loopCount = 0;     // 0 = loop without end
};

class Clock;

class Sprite : public DisplayObject {
public:
    Sprite(SpriteSheet sheet, std::vector<SpriteSequence> sequences, const Clock& clock);
    float width() const override { return static_cast<float>(sheet_.frameWidth); }
    float height() const override { return static_cast<float>(sheet_.frameHeight); }
    void setSequence(const std::string& sequence);
    void play();
    void pause();
    void setFrame(int frameInSequence);  // 1-based, within the current sequence
    int frame() const;                   // current frame within the sequence, 1-based
    int sheetFrame() const;              // current frame of the sheet, 1-based
    bool isPlaying() const { return playing_; }
    void draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const override;
    void readyAhead(FirstDraws& work, bool shown) const override;
    void foldAppearance(Appearance& into) const override;

private:
    int frameAt(double nowMs) const;
    SpriteSheet sheet_;
    std::vector<SpriteSequence> sequences_;
    const Clock& clock_;
    std::size_t current_ = 0;
    bool playing_ = false;
    double startedMs_ = 0;
    int pausedFrame_ = 1;
};

}  // namespace platform
