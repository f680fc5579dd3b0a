#pragma once
// Reading a level back from its file in the data folder, as the career race does.

#include "core/level_record.h"

#include <platform/json_store.h>

namespace quorvane {

// The record in "levelstructure<id>.json"; the built-in record of `id` (with a diagnostic line)
// when the file is missing, undecodable or damaged. `id` must be one of the 21 career ids.
LevelRecord loadLevelFile(const platform::JsonStore& store, int id);

}  // namespace quorvane
