#include "garage/garage_scenes.h"

#include "garage/powerups_scene.h"
#include "garage/purchase_overlay.h"
#include "garage/shop_scene.h"
#include "core/scene_names.h"

#include <memory>

namespace quorvane {

void defineGarageScenes(GameContext& game) {
    game.app.scenes().define(scene::shop1, [&game] { return std::make_unique<ShopScene>(game); });
    definePurchaseOverlays(game);
    game.app.scenes().define(scene::powerups, [&game] { return std::make_unique<PowerupsScene>(game); });
}

}  // namespace quorvane
