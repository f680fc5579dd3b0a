#include "menus/menu_scenes.h"

#include "menus/assist_scene.h"
#include "menus/level_select_scene.h"
#include "menus/main_menu_scene.h"
#include "menus/options_scene.h"
#include "menus/splash_scene.h"
#include "core/scene_names.h"

#include <memory>

namespace quorvane {
namespace {

template <typename SceneType>
void defineScene(GameContext& game, const char* name) {
    game.app.scenes().define(name, [&game] { return std::make_unique<SceneType>(game); });
}

}  // namespace

void defineMenuScenes(GameContext& game) {
    defineScene<SplashScene>(game, scene::splash);
    defineScene<MainMenuScene>(game, scene::menu);
    defineScene<LevelSelectScene>(game, scene::levelselect);
    defineScene<OptionsScene>(game, scene::opties);
    defineScene<AssistScene>(game, scene::assist);
}

}  // namespace quorvane
