/*
 * Looks up a level button's layout by id; the returned reference stays valid, since the table
 * lives as long as the program.
 */
#include "menus/level_select_layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quorvane {

const LevelButtonLayout& buttonLayout(int id) {
    const auto* it = std::find_if(std::begin(kLevelButtons), std::end(kLevelButtons),
                                  [id](const LevelButtonLayout& b) { return b.id == id; });
    // kNoLevel has no entry either, so callers must skip it first.
    if (it == kLevelButtons.end()) throw std::out_of_range("no level button for id " + std::to_string(id));
    return *it;
}

}  // namespace quorvane
