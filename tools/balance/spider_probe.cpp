/*
 * Drives a spider along flat ground under Opponents and condenses the run into one result. Each
 * frame goes through one lambda in the order clock, scheduler, physics; the first 2 s only let the
 * spider settle, and measuring begins once the opponents are started. Peaks are updated frame by
 * frame, while the speed and leg shares are worked out after the loop from values gathered during
 * it.
 */
#include "spider_probe.h"

#include "core/rig/race_world.h"
#include "race/opponents.h"
#include "rig_probe.h"

#include <box2d/box2d.h>
#include <platform/clock.h>
#include <platform/scheduler.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvane::balance {
namespace {

namespace physics = platform::physics;

constexpr float kLength = 75000;

}  // namespace

SpiderProbeResult probeSpider(const platform::Runtime& runtime, const SpiderProbeCase& probe) {
    physics::World world(raceWorldDef());
    world.setContinuous(false);
    buildProbeGround(world, kLength);

    platform::Clock clock;
    platform::Scheduler scheduler(clock);
    platform::Random random(1);
    auto made = std::make_unique<Spider>(world, runtime, probe.tuning);
    // Taken before the move below: that hands over ownership but leaves the Spider at the same
    // address, so the reference holds as long as opponents keeps it.
    Spider& spider = *made;
    Opponents opponents;
    opponents.add(std::move(made), kSpiderProfile);

    SpiderProbeResult r;
    std::array<double, Spider::kLegs> commanded{};
    const auto frame = [&](bool measure) {
        clock.advanceFrame();
        scheduler.runFrame();
        world.stepFrame();
        if (!measure) return;
        const float dt = 1.0f / platform::Clock::kFramesPerSecond;
        r.widestJointGap = std::max(r.widestJointGap, world.widestJointGap());
        r.fastestBodySpin = std::max(r.fastestBodySpin, std::abs(spider.body().angularVelocityDegPerSec()));
        // The remainder folds the angle into -180 to 180, so whole turns do not add to the tilt:
        // 350 becomes -10 and counts as 10.
        r.steepestTilt = std::max(r.steepestTilt, std::abs(std::remainder(spider.body().angleDegrees(), 360.0f)));
        const platform::Vec2 centre = spider.body().position();
        float left = 1e9f, right = -1e9f;
        for (const auto* part : spider.lowerLegs()) {
            left = std::min(left, part->position().x);
            right = std::max(right, part->position().x);
        }
        r.widestStride = std::max(r.widestStride, right - left);
        for (const auto& legs : {spider.lowerLegs(), spider.upperLegs()}) {
            for (const auto* part : legs) {
                const platform::Vec2 p = part->position();
                r.farthestPart = std::max(r.farthestPart, std::hypot(p.x - centre.x, p.y - centre.y));
            }
        }
        for (std::size_t n = 0; n < commanded.size(); ++n)
            commanded.at(n) += spider.crankPins().at(n)->motorSpeed() * dt;
    };
    for (int f = 0; f < 2 * platform::Clock::kFramesPerSecond; ++f) frame(false);
    const double startMs = clock.nowMs();
    std::array<float, Spider::kLegs> pinAtStart{};
    for (std::size_t n = 0; n < pinAtStart.size(); ++n) pinAtStart.at(n) = spider.crankPins().at(n)->angleDegrees();
    opponents.start(scheduler, random);
    std::vector<std::pair<float, float>> window;  // travelled and rim travel per frame
    // The 120 s limit starts after settling and ends a run that does not reach the far end;
    // seconds then reads about 120.
    while (spider.x() > -kLength && clock.nowMs() - startMs < 120000) {
        const float xBefore = spider.x();
        frame(true);
        const float rim = std::abs(spider.driveAxles()[1]->motorSpeed()) * std::numbers::pi_v<float> / 180 * 50 /
                          platform::Clock::kFramesPerSecond;
        window.emplace_back(xBefore - spider.x(), rim);
    }
    r.seconds = static_cast<float>((clock.nowMs() - startMs) / 1000);
    // A run shorter than 10 s uses all its frames, and the minimum keeps the unsigned start index
    // below from wrapping.
    const std::size_t last = std::min<std::size_t>(window.size(), 10 * platform::Clock::kFramesPerSecond);
    float rolled = 0, rim = 0;
    for (std::size_t i = window.size() - last; i < window.size(); ++i) {
        rolled += window[i].first;
        rim += window[i].second;
    }
    r.speedShare = rim > 0 ? rolled / rim : 0;
    r.legTurnShare = 1;
    for (std::size_t n = 0; n < commanded.size(); ++n) {
        // Both sides are signed degrees since the start: 900 turned of 1000 commanded gives 0.9.
        // The minimum starts at 1, so a pin that overshoots its command does not show.
        const double turned = spider.crankPins().at(n)->angleDegrees() - pinAtStart.at(n);
        r.legTurnShare = std::min(r.legTurnShare, static_cast<float>(turned / commanded.at(n)));
    }
    opponents.stop();
    return r;
}

}  // namespace quorvane::balance
