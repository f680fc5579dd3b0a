#include "garage/garage_scenes.h"

#include "core/placeholder_scene.h"
#include "garage/powerups_scene.h"

namespace quorvane {

void defineGarageScenes(GameContext& game) {
    definePlaceholder(game, "shop1");
    game.app.scenes().define("powerups", [&game] { return std::make_unique<PowerupsScene>(game); });
}

}  // namespace quorvane
