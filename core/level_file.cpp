/*
 * Loads a level through the platform store and falls back on the built-in record if loading fails;
 * a table that loads but is damaged is left to levelFromJson.
 */
#include "core/level_file.h"

#include "core/level_catalogue.h"

#include <iostream>

namespace quorvane {

LevelRecord loadLevelFile(const platform::JsonStore& store, int id) {
    const platform::LoadResult loaded = store.load(levelFileName(id));
    if (loaded.status != platform::LoadStatus::ok) {
        std::cerr << "level " << id << ": no readable " << levelFileName(id) << ", using the built-in level\n";
        return *levelById(id);
    }
    return levelFromJson(loaded.table, id);
}

}  // namespace quorvane
