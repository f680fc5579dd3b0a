#pragma once

#include <platform/geometry.h>

namespace quorvane {

// The rider has pitched forward onto his face: his head's centre is less than 45 units above the
// ground's centre line, ahead of the rear wheel, and the rear wheel is still short of the finish.
inline bool hasFallen(platform::Vec2 head, float rearX, float length) {
    return head.y > 260 && head.x < rearX && rearX > -length;
}

}  // namespace quorvane
