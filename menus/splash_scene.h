#pragma once
// The title picture with a loading bar for six seconds, then a fade to the main menu.

#include "core/game_context.h"

#include <platform/scene.h>

namespace quorvane {

class SplashScene : public platform::Scene {
public:
    explicit SplashScene(GameContext& game) : game_(game) {}
    void create(const platform::SceneParams& params) override;

private:
    void nextscreen();
    GameContext& game_;
};

}  // namespace quorvane
