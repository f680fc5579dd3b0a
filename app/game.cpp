#include "app/game.h"

#include "bingo/bingo_scenes.h"
#include "core/placeholder_scene.h"
#include "menus/menu_scenes.h"
#include "race/race_scenes.h"

namespace quorvane {

void defineAllScenes(GameContext& game) {
    defineMenuScenes(game);
    defineRaceScenes(game);
    defineBingoScenes(game);
    for (const char* name : {"shop1", "powerups"}) definePlaceholder(game, name);  // the garage comes later
}

}  // namespace quorvane
