#include "menus/level_select_layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quorvane {

const LevelButtonLayout& buttonLayout(int id) {
    const auto* it = std::ranges::find(kLevelButtons, id, &LevelButtonLayout::id);
    if (it == kLevelButtons.end()) throw std::out_of_range("no level button for id " + std::to_string(id));
    return *it;
}

}  // namespace quorvane
