#include "race/race_scenes.h"

#include "core/placeholder_scene.h"

namespace quorvane {

void defineRaceScenes(GameContext& game) {
    for (const char* name : {"level1", "level1metspin", "dragrace"}) definePlaceholder(game, name);
}

}  // namespace quorvane
