#pragma once
// A computer opponent as the race sees it, whatever it is built of: it stands somewhere on the
// track, starts at the signal, takes the next speed of its profile every second, and is drawn.

#include <platform/display.h>
#include <platform/random.h>
#include <platform/scheduler.h>

#include <memory>

namespace quorvane {

class Racer {
public:
    virtual ~Racer() = default;

    // The x the standings compare with the player's rear wheel: smaller is farther on.
    virtual float x() const = 0;
    // The start signal, with entry 1 of the racer's profile.
    virtual void start(platform::Scheduler& scheduler, platform::Random& random, int firstSpeed) = 0;
    // A step of the profile clock: the speed the racer drives at from now on.
    virtual void drive(int speed) = 0;
    // Cancels the racer's own timers.
    virtual void stop() = 0;
    // Holds a racer that has dropped off the end of the ground where it is.
    virtual void freezeIfFallenOff() = 0;
    // Every part, in drawing order.
    virtual std::shared_ptr<platform::Group> view() const = 0;
};

}  // namespace quorvane
