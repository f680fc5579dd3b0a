/*
 * Shows a title and starts two timers: the first runs the advert step, the later one moves on to
 * the bingo. What the advert step decides rests on counters in the game's globals, not in the
 * scene, so it carries over from one visit to the next.
 */
#include "bingo/ad_interlude_scene.h"

#include "core/ui/ui_style.h"
#include "core/scene_names.h"

#include <platform/services.h>

namespace quorvane {
namespace {

constexpr const char* kAdType = "interstitial";

}  // namespace

void advertStep(GameContext& game) {
    Globals& g = game.globals;
    if (g.interludesWithoutAd >= 1 && g.adLoaded) {
        game.app.ads().show(kAdType, g.interstitialAppID);
        g.interludesWithoutAd = 0;
        g.adLoaded = false;
        return;
    }
    // With an advert loaded and the count at 0, this visit only raises it to 1; the next one shows
    // the advert and resets it.
    g.interludesWithoutAd += 1;
    if (!g.adLoaded) game.app.ads().load(kAdType, g.interstitialAppID, false);
}

void AdInterludeScene::create(const platform::SceneParams&) {
    auto title = view().add(game_.app.runtime().newText("Bingo", kMainFont, 60));
    title->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight / 2);
    title->setOutline(3, kDarkBrown);  // white alone is lost on the light race colours
    auto& scheduler = game_.app.scheduler();
    advertTimer_ = scheduler.after(kAdvertStepMs, [this] { advertStep(game_); });
    leaveTimer_ = scheduler.after(kLeaveMs, [this] { leave(); });
}

void AdInterludeScene::hide(platform::Phase phase) {
    if (phase != platform::Phase::will) return;
    // Both callbacks use `this`, so they are stopped before the scene goes.
    advertTimer_.cancel();
    leaveTimer_.cancel();
}

void AdInterludeScene::leave() {
    game_.app.scenes().gotoScene(scene::bingo);
}

}  // namespace quorvane
