/*
 * Finds an item's name or shop name from its kind and number, without the blanks around it. The
 * kind picks the catalogue table and the number its row; the views returned point at the
 * catalogue's text.
 */
#include "core/item_names.h"

#include <stdexcept>
#include <string>

#include "core/outfit_tables.h"

namespace quorvane {
namespace {

struct Names {
    std::string_view name;
    std::string_view shopName;
};

// The catalogue keeps its names as written ("Fleshless " ends in a blank); a screen shows none.
std::string_view trimmed(std::string_view name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    // For "Fleshless " the last non-blank is at 8, so 8 - 0 + 1 = 9 characters stay; blanks inside
    // a name are kept.
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

template <typename Row>
Names namesIn(std::span<const Row> rows, int n) {
    // Numbers count from 1: 0 would pass the size test and then wrap to a huge index below.
    if (n < 1 || static_cast<std::size_t>(n) > rows.size()) {
        throw std::out_of_range("item number " + std::to_string(n) + " has no name");
    }
    const Row& row = rows[static_cast<std::size_t>(n) - 1];
    return {trimmed(row.name), trimmed(row.shopName)};
}

Names names(PartKind kind, int n) {
    switch (kind) {
        case PartKind::rim:
            return namesIn(outfit_tables::rimRows(), n);
        case PartKind::arm:
            return namesIn(outfit_tables::armRows(), n);
        case PartKind::head:
            return namesIn(outfit_tables::headRows(), n);
        case PartKind::frontWheel:
            return namesIn(outfit_tables::frontWheelRows(), n);
        case PartKind::chair:
            return namesIn(outfit_tables::chairRows(), n);
    }
    // Reached only by a value that is none of the kinds above.
    throw std::invalid_argument("unknown part kind");
}

}  // namespace

std::string_view itemName(PartKind kind, int n) {
    return names(kind, n).name;
}

std::string_view shopListName(PartKind kind, int n) {
    return names(kind, n).shopName;
}

}  // namespace quorvane
