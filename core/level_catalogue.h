#pragma once

// The built-in career levels and the map of ids, progress slots and areas.
// Slots are 1..22 (22 = the spin race, id 22, which has no record); areas are 1..8
// (7 = the spin race, 8 = the drag race, which has no level id).

#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/level_record.h"

namespace quorvane {

inline constexpr int kSpinRaceId = 22;

std::span<const int> levelWriteOrder();  // the 21 ids, in the order start-up writes their files
const LevelRecord* levelById(int id);    // built-in record; nullptr for an id without one
std::optional<int> slotOfId(int id);     // progress slot, the index in `levelsWon`
std::optional<int> idOfSlot(int slot);
std::optional<int> areaOfSlot(int slot);
std::vector<int> idsOfArea(int area);  // in slot order; {22} for area 7; empty for area 8
std::string levelFileName(int id);     // "levelstructure" + id + ".json"

// `levels` after a first place at `slot`: only ever raised.
int levelsAfterWin(int slot, int levels);
// The slot whose first place opens area `area`; none for area 1 and areas nothing opens.
std::optional<int> slotOpening(int area);

// The record a level file holds, or, when it is missing or damaged, the built-in record of
// `id` with one diagnostic line on `log`. `id` must have a record (std::out_of_range if not).
LevelRecord levelFromJson(const nlohmann::json& stored, int id, std::ostream& log = std::cerr);

}  // namespace quorvane
