#pragma once
// Scene `ads2`: a two-second pause between a finished race and the bingo that shows an
// interstitial advert at most at every second visit.

#include "core/game_context.h"

#include <platform/scene.h>
#include <platform/subscription.h>

namespace quorvane {

inline constexpr double kAdvertStepMs = 1000;
inline constexpr double kLeaveMs = 2000;

// Shows the loaded advert unless the last interlude did; otherwise asks for a new one if none
// is loaded. Counts the interludes without an advert in `interludesWithoutAd`.
void advertStep(GameContext& game);

class AdInterludeScene : public platform::Scene {
public:
    explicit AdInterludeScene(GameContext& game) : game_(game) {}
    void create(const platform::SceneParams& params) override;
    void hide(platform::Phase phase) override;

private:
    void leave();

    GameContext& game_;
    platform::Subscription advertTimer_, leaveTimer_;
};

}  // namespace quorvane
