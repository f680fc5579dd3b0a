#pragma once
// The definition of an image button by its two pictures; its size is the normal picture's
// unless given.

#include <platform/widgets.h>

#include <string>
#include <utility>

namespace quorvane {

inline platform::ImageButtonDef buttonLooks(std::string normal, std::string pressed, float width = 0,
                                            float height = 0) {
    platform::ImageButtonDef def;
    def.normal = std::move(normal);
    def.pressed = std::move(pressed);
    def.width = width;
    def.height = height;
    return def;
}

}  // namespace quorvane
