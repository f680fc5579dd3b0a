#include "core/game_context.h"

#include <platform/json_store.h>

namespace quorvane {

void GameContext::save() const {
    app.store().save(kSettingsFile, toJson(myGameSettings));
}

}  // namespace quorvane
