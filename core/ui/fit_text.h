#pragma once
// Numbers and lines that must stay inside their place on a picture, whatever they hold.

#include <platform/display.h>

namespace quorvane {

// Gives the text its font size, then lowers the size until the text is at most `width` wide
// and, if `height` is above 0, at most `height` high. A wrapped text keeps its wrapping width
// and fits the height. A text still too large at the smallest size is scaled down. A text of
// more than a thousand bytes (only a damaged file holds one) is cut there first, with a line on
// the console: fitting costs a rendering of the whole text at each size tried.
void fitText(platform::Text& text, float size, float width, float height = 0);

}  // namespace quorvane
