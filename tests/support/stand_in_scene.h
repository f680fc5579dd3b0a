#pragma once
// An empty screen under a real screen's name, for tests of the start-up and the back key that
// need the names to exist but none of the screens behind them.

#include "core/game_context.h"

#include <platform/scene.h>

#include <memory>
#include <string>

namespace quorvane_test {

inline void defineStandIn(quorvane::GameContext& game, const std::string& name) {
    game.app.scenes().define(name, [] { return std::make_unique<platform::Scene>(); });
}

}  // namespace quorvane_test
