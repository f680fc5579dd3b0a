#include "core/ui/fit_text.h"

#include <algorithm>
#include <iostream>
#include <string>

namespace quorvane {
namespace {

constexpr float kSmallest = 1;
constexpr float kStep = 0.5f;  // text renders at two pixels a unit: half a unit is one font pixel
// Far beyond any text a screen of the game shows: a longer one comes from a damaged file.
constexpr std::size_t kLongestText = 1000;

bool fits(const platform::Text& text, float width, float height) {
    return text.width() <= width && (height <= 0 || text.height() <= height);
}

// Cuts a text beyond kLongestText bytes at a letter's start, with one line on the console.
void cutToSaneLength(platform::Text& text) {
    const std::string& whole = text.text();
    if (whole.size() <= kLongestText) return;
    std::size_t end = kLongestText;
    while (end > 0 && (static_cast<unsigned char>(whole[end]) & 0xC0) == 0x80) --end;  // inside a letter
    std::cerr << "text: a text of " << whole.size() << " bytes cut to " << end << ": " << whole.substr(0, 40)
              << "...\n";
    text.setText(whole.substr(0, end) + "...");
}

}  // namespace

void fitText(platform::Text& text, float size, float width, float height) {
    cutToSaneLength(text);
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
