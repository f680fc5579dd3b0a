#pragma once
// A screen that is not built yet: it shows its name, and the back key leads on as the table says.

#include "core/game_context.h"

#include <platform/scene.h>

namespace quorvane {

class PlaceholderScene : public platform::Scene {
public:
    explicit PlaceholderScene(GameContext& game) : game_(game) {}
    void create(const platform::SceneParams& params) override;

private:
    GameContext& game_;
};

// Defines `name` as a placeholder unless a real scene of that name is defined already.
void definePlaceholder(GameContext& game, const std::string& name);

}  // namespace quorvane
