#include "app/game.h"

#include "bingo/bingo_scenes.h"
#include "garage/garage_scenes.h"
#include "menus/menu_scenes.h"
#include "race/race_scenes.h"

namespace quorvane {

void defineAllScenes(GameContext& game) {
    defineMenuScenes(game);
    defineRaceScenes(game);
    defineBingoScenes(game);
    defineGarageScenes(game);
}

}  // namespace quorvane
