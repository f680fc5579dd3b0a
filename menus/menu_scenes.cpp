#include "menus/menu_scenes.h"

#include "core/placeholder_scene.h"

namespace quorvane {

void defineMenuScenes(GameContext& game) {
    for (const char* name : {"splash", "menu", "levelselect", "opties"}) definePlaceholder(game, name);
}

}  // namespace quorvane
