/*
 * Drives the computer opponents through their timed speed profiles. start() gives each racer its
 * first entry and sets a one-second timer; its ticks advance the shared clock and hand all racers
 * the entry it returns, until stop() cancels it.
 */
#include "race/opponents.h"

#include <algorithm>

namespace quorvane {

SpeedProfile paced(const SpeedProfile& profile, int percent) {
    SpeedProfile result{};
    // Multiplied before the integer division: 15 at 50 percent gives 750 / 100 = 7.
    std::transform(profile.begin(), profile.end(), result.begin(),
                   [percent](int speed) { return speed * percent / 100; });
    return result;
}

bool Opponents::Entry::racing() const {
    return std::any_of(profile.begin(), profile.end(), [](int speed) { return speed != 0; });
}

void Opponents::setSpeeds(int entry) {
    // Entries count from 1; at() throws for one outside 1 to 9.
    for (Entry& e : racers_) e.racer->drive(e.profile.at(static_cast<std::size_t>(entry - 1)));
}

void Opponents::start(platform::Scheduler& scheduler, platform::Random& random) {
    for (Entry& e : racers_) e.racer->start(scheduler, random, e.profile.front());
    paceTimer_ = scheduler.every(1000, [this] { setSpeeds(clock_.tick()); });
}

void Opponents::stop() {
    for (Entry& e : racers_) e.racer->stop();
    paceTimer_.cancel();
}

}  // namespace quorvane
