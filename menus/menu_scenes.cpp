/*
 * Registers the menu scenes under their names, each with a lifetime that decides how long a built
 * scene is kept.
 */
#include "menus/menu_scenes.h"

#include "menus/assist_scene.h"
#include "menus/level_select_scene.h"
#include "menus/main_menu_scene.h"
#include "menus/options_scene.h"
#include "menus/splash_scene.h"
#include "core/define_scene.h"
#include "core/scene_names.h"

#include <memory>

namespace quorvane {
void defineMenuScenes(GameContext& game) {
    using platform::Lifetime;
    defineScene<SplashScene>(game, scene::splash, Lifetime::kept);
    // A kept menu can be shown again without create() running, so whatever has to restart at each
    // visit belongs in its show().
    defineScene<MainMenuScene>(game, scene::menu, Lifetime::untilAnotherIsBuilt);
    defineScene<LevelSelectScene>(game, scene::levelselect, Lifetime::untilAnotherIsBuilt);
    defineScene<OptionsScene>(game, scene::opties, Lifetime::untilAnotherIsBuilt);
    // Built afresh at every visit, so that it always shows the stored choices.
    defineScene<AssistScene>(game, scene::assist, Lifetime::oneVisit);
}

}  // namespace quorvane
