/*
 * Registers the garage's screens under their scene names, giving the shop and the power-up screen
 * the same lifetime and leaving the confirmations to their own function.
 */
#include "garage/garage_scenes.h"

#include "garage/powerups_scene.h"
#include "garage/purchase_overlay.h"
#include "garage/shop_scene.h"
#include "core/define_scene.h"
#include "core/scene_names.h"

#include <memory>

namespace quorvane {

void defineGarageScenes(GameContext& game) {
    using platform::Lifetime;
    defineScene<ShopScene>(game, scene::shop1, Lifetime::untilAnotherIsBuilt);
    definePurchaseOverlays(game);
    defineScene<PowerupsScene>(game, scene::powerups, Lifetime::untilAnotherIsBuilt);
}

}  // namespace quorvane
