/*
 * Sets the racer off after a random delay; the timer is kept so stop() can cancel it.
 */
#include "race/wheelchair_racer.h"

namespace quorvane {

void WheelchairRacer::start(platform::Scheduler& scheduler, platform::Random& random, int firstSpeed) {
    const double delay = random.uniform(1, 600);
    startTimer_ = scheduler.after(delay, [this, firstSpeed] { drive(firstSpeed); });
}

}  // namespace quorvane
