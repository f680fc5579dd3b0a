#include "core/placeholder_scene.h"

#include "core/ui/ui_style.h"

namespace quorvane {

void PlaceholderScene::create(const platform::SceneParams&) {
    game_.app.setBackground(platform::kBlack);
    auto title = game_.app.runtime().newText(sceneName(), kMainFont, 40);
    title->setPosition(240, 140);
    view().insert(title);
    auto hint = game_.app.runtime().newText("Coming soon - press back", kMainFont, 15);
    hint->setPosition(240, 190);
    view().insert(hint);
}

void definePlaceholder(GameContext& game, const std::string& name) {
    // A scene already defined wins, so real scenes must come first; the factory below refers to
    // game, which must outlive it.
    if (game.app.scenes().isDefined(name)) return;
    game.app.scenes().define(name, [&game] { return std::make_unique<PlaceholderScene>(game); });
}

}  // namespace quorvane
