#pragma once
// The race's screen objects around the world: the timing wheel, the drive zone, the boost
// button, the distance sign, the place text, and the cover and title of the opening.

#include "race/timing_drive.h"

#include <platform/display.h>
#include <platform/runtime.h>
#include <platform/subscription.h>
#include <platform/widgets.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace quorvane {

// The timing wheel, in the world group: it rides along 135 units ahead of the rear wheel.
struct TimingWheel {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Image> wheelShadow, plateShadow, wheel, plate;
    std::shared_ptr<platform::Circle> hitLight;  // overwiel
    // The last rating's shape over the light (star, tick, cross), by TapRating; none before it.
    std::array<std::shared_ptr<platform::Image>, 3> ratingMarks;

    static constexpr float kY = 160;
    static constexpr float kWindowRadius = 33;  // the hole in the wheel's middle where the light shows
    static constexpr float kAheadOfRearWheel = 135;

    void turnTo(int angle);  // drawn anticlockwise by the angle
    void showRating(TapRating rating);
};

TimingWheel makeTimingWheel(const platform::Runtime& runtime);

struct BoostButton {
    std::shared_ptr<platform::ImageButton> touchSquare;
    std::shared_ptr<platform::Image> frame, icon;
    std::shared_ptr<platform::Rect> bar;
    std::shared_ptr<platform::Text> left;  // boosts left

    void hide();
    static constexpr float kBarBottom = 65;
};

BoostButton makeBoostButton(const platform::Runtime& runtime, const std::string& icon, int count,
                            std::function<void()> onFire);

// The distance still to go, shown for a moment at each fifth of the track.
struct DistanceSign {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::Text> number;
    static constexpr float kRestingOffset = 300;
};

DistanceSign makeDistanceSign(const platform::Runtime& runtime);

struct OpeningCover {
    std::shared_ptr<platform::Rect> cover;
    std::shared_ptr<platform::Text> title;
    std::shared_ptr<platform::Image> explanation;  // uitleg
};

// The start card tells what the starter, known by his body's picture, does at the signal.
OpeningCover makeOpeningCover(const platform::Runtime& runtime, const std::string& title,
                              const std::string& starterBody);
const char* startCardFor(const std::string& starterBody);

std::shared_ptr<platform::Text> makePlaceText(const platform::Runtime& runtime, const std::string& start);
// `onTap` hears how long before the frame's start the touch happened.
std::shared_ptr<platform::ImageButton> makeDriveZone(const platform::Runtime& runtime,
                                                     std::function<void(double ageMs)> onTap);

}  // namespace quorvane
