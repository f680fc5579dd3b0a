// How the shop's preview rider stands: the widest gap at any pivot or distance joint, where the
// chair is and how it lies after 3 s (when the hub is fixed) and after 60 s, and how fast the
// wheels turn at the end.
//
//   build-<you>/garage/tools/preview_probe
//
// Markdown on standard output.

#include "garage/preview_rider.h"

#include <platform/app.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

namespace physics = platform::physics;

struct Pose {
    platform::Vec2 at;
    float angle;
};

Pose chairPose(const quorvane::PreviewRider& rider) {
    return {rider.rig().chair->position(), rider.rig().chair->angleDegrees()};
}

}  // namespace

int main() {
    platform::AppConfig config;
    config.headless = true;
    config.assetDir = QUORVANE_ASSET_DIR;
    config.dataDir = std::filesystem::temp_directory_path();
    platform::App app(config);
    quorvane::PreviewRider rider(app.runtime(), {1, 1, 1, 1, 1, 9, 1});
    const Pose built = chairPose(rider);
    rider.run();
    constexpr int kFps = 30;
    float widest = 0, widestAfterFix = 0, fastestChairAfterFix = 0, fastestTurnAfterFix = 0;
    Pose fixedAt{};
    for (int frame = 1; frame <= 60 * kFps; ++frame) {
        rider.stepFrame();
        const float gap = rider.world().widestJointGap();
        widest = std::max(widest, gap);
        if (frame == 3 * kFps) {
            rider.fixHub();
            fixedAt = chairPose(rider);
        }
        if (frame > 3 * kFps) {
            widestAfterFix = std::max(widestAfterFix, gap);
            const platform::Vec2 v = rider.rig().chair->linearVelocity();
            fastestChairAfterFix = std::max(fastestChairAfterFix, std::hypot(v.x, v.y));
            fastestTurnAfterFix =
                std::max(fastestTurnAfterFix, std::abs(rider.rig().chair->angularVelocityDegPerSec()));
        }
    }
    const Pose end = chairPose(rider);
    std::printf("| chair | x | y | angle |\n|---|---|---|---|\n");
    for (const auto& [name, pose] :
         {std::pair{"built", built}, std::pair{"at 3 s", fixedAt}, std::pair{"at 60 s", end}}) {
        std::printf("| %s | %.2f | %.2f | %.2f° |\n", name, pose.at.x, pose.at.y, pose.angle);
    }
    std::printf("\nwidest joint gap: %.3f units (after the hub is fixed: %.3f)\n", widest, widestAfterFix);
    std::printf("fastest chair after the hub is fixed: %.3f units/s, %.3f degrees/s\n", fastestChairAfterFix,
                fastestTurnAfterFix);
    std::printf("wheels at 60 s: rear %.0f°/s, front %.0f°/s\n", rider.rig().rearWheel->angularVelocityDegPerSec(),
                rider.rig().frontWheel->angularVelocityDegPerSec());
    return 0;
}
