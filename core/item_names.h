#pragma once

// Display names of the part items, by item number (1-based), without leading or trailing blanks;
// never written to "outfitdata.json".
// Both throw std::out_of_range for an item number outside 1..itemCount(kind).

#include <string_view>

#include "core/outfit_catalogue.h"

namespace quorvane {

std::string_view itemName(PartKind kind, int n);      // full name, as the confirmations show it
std::string_view shopListName(PartKind kind, int n);  // shorter form of the shop's list

}  // namespace quorvane
