#include "garage/garage_scenes.h"

#include "garage/powerups_scene.h"
#include "garage/purchase_overlay.h"
#include "garage/shop_scene.h"
#include "core/scene_names.h"

#include <memory>

namespace quorvane {

void defineGarageScenes(GameContext& game) {
    using platform::Lifetime;
    auto& scenes = game.app.scenes();
    scenes.define(scene::shop1, [&game] { return std::make_unique<ShopScene>(game); }, Lifetime::untilAnotherIsBuilt);
    definePurchaseOverlays(game);
    scenes.define(scene::powerups, [&game] { return std::make_unique<PowerupsScene>(game); },
                  Lifetime::untilAnotherIsBuilt);
}

}  // namespace quorvane
