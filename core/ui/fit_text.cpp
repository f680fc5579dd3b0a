#include "core/ui/fit_text.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr float kSmallest = 1;
constexpr float kStep = 0.5f;  // text renders at two pixels a unit: half a unit is one font pixel

bool fits(const platform::Text& text, float width, float height) {
    return text.width() <= width && (height <= 0 || text.height() <= height);
}

}  // namespace

void fitText(platform::Text& text, float size, float width, float height) {
    text.setScale(1);
    text.setFontSize(size);
    while (!fits(text, width, height) && text.fontSize() > kSmallest) {
        // Width and height grow about in step with the size: jump near the fit, then step down.
        float ratio = text.width() > 0 ? width / text.width() : 1;
        if (height > 0 && text.height() > 0) ratio = std::min(ratio, height / text.height());
        const float next = std::min(text.fontSize() - kStep, text.fontSize() * ratio);
        text.setFontSize(std::max(kSmallest, next));
    }
    // Only a line of hundreds of digits is still too long at the smallest size.
    if (!fits(text, width, height)) {
        float ratio = width / text.width();
        if (height > 0) ratio = std::min(ratio, height / text.height());
        text.setScale(ratio);
    }
}

}  // namespace quorvane
