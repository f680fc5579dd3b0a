#include "bingo/bingo_scenes.h"

#include "core/placeholder_scene.h"

namespace quorvane {

void defineBingoScenes(GameContext& game) {
    for (const char* name : {"ads2", "bingo"}) definePlaceholder(game, name);
}

}  // namespace quorvane
