/*
 * Writes the save record and tracks a failed write's notice, which goes from none to due to shown.
 */
#include "core/game_context.h"

#include <platform/json_store.h>

namespace quorvane {

bool GameContext::save() {
    const bool saved = !storedRecordKept_ && app.store().save(kSettingsFile, toJson(myGameSettings));
    if (saved) {
        saveNotice_ = SaveNotice::none;
        return true;
    }
    // A notice already shown is not made due again by further failures.
    if (saveNotice_ == SaveNotice::none) saveNotice_ = SaveNotice::due;
    saveBanner_.tell();
    return false;
}

void GameContext::keepStoredRecordUntouched() {
    storedRecordKept_ = true;
}

bool GameContext::takeSaveNotice() {
    if (saveNotice_ != SaveNotice::due) return false;
    saveNotice_ = SaveNotice::shown;
    return true;
}

}  // namespace quorvane
