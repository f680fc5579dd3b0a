#pragma once
// Where buttons are and what lies over them, for the focus: boxes in content units.

#include <platform/widgets.h>

#include <cstddef>
#include <vector>

namespace platform::focus_geometry {

inline constexpr float kScreenWidth = 480, kScreenHeight = 320;

struct Box {
    float left, top, right, bottom;
    Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
};

Box boundsOf(const ImageButton& button);
// The part of a scroll view that is on screen.
Box windowOf(const ScrollView& view);
// Its centre on screen, and in the visible part of its scroll view if it is in one.
bool inSight(const ImageButton& button);
bool isWithin(const DisplayObject& object, const DisplayObject& ancestor);
// Front to back down to `owner`: the picture or shape drawn over the centre of `box` that is
// at least as large, if any.
const DisplayObject* coverOver(const DisplayObject& object, const Box& box, const DisplayObject& owner,
                               const DisplayObject& skip, bool& reachedOwner);
bool drawnInFront(const DisplayObject& a, const DisplayObject& b);
// From the edge of `from` that faces the direction to the near edge of `to`.
float gapAlong(const Box& from, const Box& to, Vec2 unit);
// 0 where the two ranges overlap.
float gapBetween(float lowA, float highA, float lowB, float highB);
// Scrolls the least that brings the button inside the part of its view that is on screen.
void scrollIntoView(const ImageButton& button);

}  // namespace platform::focus_geometry
