#include "race/opponents.h"

namespace quorvane {

void Opponents::setSpeeds(int entry) {
    for (Racer& racer : racers_) {
        racer.rig.motor->setMotorSpeed(static_cast<float>(racer.profile.at(static_cast<std::size_t>(entry - 1))));
    }
}

void Opponents::start(platform::Scheduler& scheduler, platform::Random& random) {
    for (std::size_t q = 0; q < racers_.size() && q < startTimers_.size(); ++q) {
        const double delay = random.uniform(1, 600);
        startTimers_.at(q) = scheduler.after(delay, [this, q] {
            Racer& racer = racers_.at(q);
            racer.rig.motor->setMotorSpeed(static_cast<float>(racer.profile.front()));
        });
    }
    tegenstandertimer_ = scheduler.every(1000, [this] { setSpeeds(clock_.tick()); });
}

void Opponents::stop() {
    for (auto& timer : startTimers_) timer.cancel();
    tegenstandertimer_.cancel();
}

}  // namespace quorvane
