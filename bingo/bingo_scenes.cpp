#include "bingo/bingo_scenes.h"

#include "bingo/ad_interlude_scene.h"
#include "bingo/bingo_scene.h"
#include "core/define_scene.h"
#include "core/scene_names.h"

#include <iostream>

namespace quorvane {

void defineBingoScenes(GameContext& game) {
    using platform::Lifetime;
    // Every interlude starts both its timers afresh; the bingo after it is built afresh, with the
    // balls of the race just finished.
    defineScene<AdInterludeScene>(game, scene::ads2, Lifetime::oneVisit);
    defineScene<BingoScene>(game, scene::bingo, Lifetime::untilAnotherIsBuilt);
    // For scripted runs: "goto SCENE" switches at once.
    game.app.addScriptCommand("goto", [&game](const std::vector<std::string>& words) {
        if (words.size() != 1) {
            std::cerr << "script: goto needs one scene name\n";
            return;
        }
        game.app.scenes().gotoScene(words.front());
    });
}

}  // namespace quorvane
