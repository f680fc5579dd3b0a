#include "garage/garage_scenes.h"

#include "core/placeholder_scene.h"

namespace quorvane {

void defineGarageScenes(GameContext& game) {
    definePlaceholder(game, "shop1");
    definePlaceholder(game, "powerups");
}

}  // namespace quorvane
