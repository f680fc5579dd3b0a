#include "first_draws.h"

#include <platform/assets.h>
#include <platform/display.h>
#include <platform/renderer.h>

namespace platform {
namespace {
// Text is rendered at twice its size so that it stays sharp in a 960 x 640 window.
constexpr float kTextPixelScale = 2.0f;
}  // namespace

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}

void Text::setAlign(TextAlign align) {
    align_ = align;
    changed();
}

void Text::setFontSize(float size) {
    if (size == size_) return;
    size_ = size;
    changed();
}

void Text::setOutline(float width, Color colour) {
    outlineWidth_ = width;
    outlineColour_ = colour;
    changed();
}

void Text::setWrapWidth(float width) {
    wrapWidth_ = width;
    changed();
}

void Text::changed() {
    dirty_ = true;
    measured_.reset();
}

void Text::render() const {
    if (!dirty_) return;
    rendered_ = fonts_.render(text_, font_, size_, wrapWidth_, align_, kTextPixelScale);
    outline_ = outlineWidth_ > 0
                   ? fonts_.render(text_, font_, size_, wrapWidth_, align_, kTextPixelScale, outlineWidth_)
                   : nullptr;
    dirty_ = false;
}

// A line is measured without rendering it: a fit tries sizes that are never drawn, and a
// headless run draws few of the texts it lays out. Wrapped lines are where the renderer breaks them.
TextSize Text::renderedSize() const {
    if (dirty_ && wrapWidth_ <= 0 && text_.find('\n') == std::string::npos) {
        if (!measured_) measured_ = fonts_.measureLine(text_, font_, size_, kTextPixelScale);
        return *measured_;
    }
    render();
    return rendered_ ? TextSize{rendered_->width, rendered_->height} : TextSize{};
}

float Text::width() const {
    if (wrapWidth_ > 0) return wrapWidth_;
    return static_cast<float>(renderedSize().width) / kTextPixelScale;
}

float Text::height() const {
    const int pixels = renderedSize().height;
    return pixels > 0 ? static_cast<float>(pixels) / kTextPixelScale : size_;
}

void Text::foldAppearance(Appearance& into) const {
    if (!foldCommon(into)) return;
    into.add(text_);
    into.add(font_);
    for (const float v : {size_, wrapWidth_, outlineWidth_}) into.add(v);
    into.add(static_cast<int>(align_));
    into.add(outlineColour_);
}

void Text::readyAhead(FirstDraws& work, bool shown) const {
    if (!shown) return;
    if (dirty_) work.text([this] { render(); });
    if (dirty_) return;
    if (rendered_) work.picture(*rendered_);
    if (outline_) work.picture(*outline_);
}

void Text::draw(Renderer& renderer, const Affine& parentTransform, float parentAlpha) const {
    if (!drawable(parentAlpha)) return;
    render();
    if (!rendered_) return;
    const float w = static_cast<float>(rendered_->width) / rendered_->pixelScale;
    const float h = static_cast<float>(rendered_->height) / rendered_->pixelScale;
    // A wrapped text box is wider than its rendered lines: place the lines by alignment.
    float offset = 0;
    if (wrapWidth_ > 0) {
        if (align_ == TextAlign::center) offset = (wrapWidth_ - w) / 2;
        if (align_ == TextAlign::right) offset = wrapWidth_ - w;
    }
    const Affine at = parentTransform * localTransform() * Affine::translate(offset, 0);
    if (outline_) {
        // The outlined letters are larger by the outline on every side.
        Color ring = outlineColour_;
        ring.a *= parentAlpha * alpha;
        const float ow = static_cast<float>(outline_->width) / outline_->pixelScale;
        const float oh = static_cast<float>(outline_->height) / outline_->pixelScale;
        renderer.texturedQuad(at * Affine::translate(-(ow - w) / 2, -(oh - h) / 2), *outline_, 0, 0,
                              static_cast<float>(outline_->width), static_cast<float>(outline_->height), ow, oh, ring);
    }
    Color tint = fill;
    tint.a *= parentAlpha * alpha;
    renderer.texturedQuad(at, *rendered_, 0, 0, static_cast<float>(rendered_->width),
                          static_cast<float>(rendered_->height), w, h, tint);
}

}  // namespace platform
