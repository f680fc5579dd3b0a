#pragma once

#include <platform/geometry.h>

#include <box2d/b2_math.h>

#include <numbers>

namespace platform::physics {

// The one place where the game's units meet Box2D's. The game speaks in content units (screen
// pixels, y down), degrees clockwise on screen and degrees per second; Box2D in metres, radians
// and radians per second. Box2D's positive angle turns +x towards +y, which in a y-down world is
// clockwise on screen, so angles keep their sign and only change scale.
class UnitScale {
public:
    explicit constexpr UnitScale(float unitsPerMetre) : unitsPerMetre_(unitsPerMetre) {}

    constexpr float metres(float units) const { return units / unitsPerMetre_; }
    constexpr float units(float metres) const { return metres * unitsPerMetre_; }
    b2Vec2 metres(Vec2 units) const { return {metres(units.x), metres(units.y)}; }
    Vec2 units(b2Vec2 metres) const { return {units(metres.x), units(metres.y)}; }

    static constexpr float radians(float degrees) { return degrees * kRadiansPerDegree; }
    static constexpr float degrees(float radians) { return radians / kRadiansPerDegree; }

private:
    static constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
    float unitsPerMetre_;
};

}  // namespace platform::physics
