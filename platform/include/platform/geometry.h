#pragma once

namespace platform {

// Content units: the 480 x 320 landscape screen, x to the right, y down.
struct Vec2 {
    float x = 0;
    float y = 0;
};

// Anything a physics body can drive: positions in content units, rotation in degrees clockwise.
class Transformable {
public:
    virtual ~Transformable() = default;
    virtual void setTransform(float x, float y, float rotationDegrees) = 0;
};

}  // namespace platform
