/*
 * Shows the title with a bar that fills by the clock alone, then moves on to the menu. The bar's
 * tween and the timer start together in create and do not wait for each other.
 */
#include "menus/splash_scene.h"

#include "core/ui/ui_style.h"
#include "core/scene_names.h"

#include <platform/tween.h>

namespace quorvane {
namespace {

constexpr float kBarY = 95;
constexpr float kFrameWidth = 60, kFrameHeight = 10;
constexpr float kBarWidth = 55, kBarHeight = 5;
constexpr float kBarOpacity = 0.7f;
// The bar is full 200 ms before kSplashMs ends.
constexpr double kFillMs = 5800;
constexpr double kSplashMs = 6000;
constexpr double kFadeMs = 400;

std::shared_ptr<platform::Rect> barRect(float w, float h, platform::Color colour, float x) {
    auto rect = std::make_shared<platform::Rect>(w, h);
    rect->fill = colour;
    rect->alpha = kBarOpacity;
    rect->setPosition(x, kBarY);
    return rect;
}

}  // namespace

void SplashScene::create(const platform::SceneParams&) {
    auto& runtime = game_.app.runtime();
    auto title = view().add(runtime.newImage("splashscreen.png"));
    title->setScale(0.5f);
    title->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight / 2);

    const float centre = platform::App::kContentWidth / 2;
    const float frameLeft = centre - kFrameWidth / 2;
    view().insert(barRect(kFrameWidth, kFrameHeight, platform::kBlack, centre));
    view().insert(barRect(kBarWidth, kBarHeight, platform::kWhite, centre));
    auto fill = view().add(barRect(kBarWidth * 0.01f, kBarHeight, kDarkRed, frameLeft + 2));
    fill->name = "splash.fill";

    platform::TweenDef grow;
    grow.timeMs = kFillMs;
    // The bar is placed by its centre, so x has to move while the width grows. It starts 0.55 wide
    // at 212 and ends 55 wide at 240, which keeps its left edge near 212.
    grow.width = kBarWidth;
    grow.x = centre;
    untilHide() += game_.app.tweens().to(fill, std::move(grow));
    untilHide() += game_.app.scheduler().after(kSplashMs, [this] { nextscreen(); });
}

void SplashScene::nextscreen() {
    game_.app.scenes().gotoScene(scene::menu, kFadeMs);
}

}  // namespace quorvane
