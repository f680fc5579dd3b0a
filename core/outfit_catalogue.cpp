/*
 * Looks up part items and boosts by their 1-based number and exports the whole catalogue as JSON
 * lists. A lookup picks the table of the kind, lets row() check the number and then takes one
 * field. Arm items have a table of their own, since each carries three images and no grip. The
 * export merges the boost lists, the stat and image lists of each kind and the rim sizes into one
 * object; in the item lists, index i belongs to item i + 1.
 */
#include "core/outfit_catalogue.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "core/outfit_tables.h"

namespace quorvane::outfitdata {
namespace {

using outfit_tables::ArmRow;
using outfit_tables::PartRow;

// How many grip entries each kind writes: the arm, head and chair lists are longer than the
// kinds themselves, and nothing reads the surplus zeros.
struct KindInfo {
    PartKind kind;
    std::string_view prefix;
    std::size_t gripEntries;
};

// The prefix starts the JSON names: "velg" leads to "velgspeed", "velggewicht", "velgkosten",
// "velgfrictie" and "velgicon". The arm's image lists have fixed names instead.
constexpr std::array<KindInfo, 5> kKinds{{
    {PartKind::rim, "velg", 30},
    {PartKind::arm, "arm", 20},
    {PartKind::head, "hoofd", 35},
    {PartKind::frontWheel, "voorwiel", 21},
    {PartKind::chair, "kar", 45},
}};

// Rim sizes as runs of (count, value): 1, nineteen 0, nine 10, four 0, eight 10, four 0, eight 3.
constexpr std::array<std::pair<int, int>, 7> kRimSizeRuns{{{1, 1}, {19, 0}, {9, 10}, {4, 0}, {8, 10}, {4, 0}, {8, 3}}};

// Having no default label lets compilers warn when a new kind lacks a case. The arm leaves the
// switch and reaches the throw.
std::span<const PartRow> singleImageRows(PartKind kind) {
    switch (kind) {
        case PartKind::rim:
            return outfit_tables::rimRows();
        case PartKind::head:
            return outfit_tables::headRows();
        case PartKind::frontWheel:
            return outfit_tables::frontWheelRows();
        case PartKind::chair:
            return outfit_tables::chairRows();
        case PartKind::arm:
            break;
    }
    throw std::invalid_argument("arm outfits have three images, not one");
}

template <typename Row>
const Row& row(std::span<const Row> rows, int n) {
    // Tests for n below 1 first, because 0 would pass the size test and index before the table.
    // With 30 rows, 30 is the last valid number and 31 throws.
    if (n < 1 || static_cast<std::size_t>(n) > rows.size()) {
        throw std::out_of_range("item number " + std::to_string(n) + " outside 1.." + std::to_string(rows.size()));
    }
    return rows[static_cast<std::size_t>(n) - 1];
}

int armStat(Stat which, const ArmRow& r) {
    switch (which) {
        case Stat::speed:
            return r.speed;
        case Stat::grip:
            // Arm items have no grip value, so "armfrictie" comes out as twenty zeros.
            return 0;
        case Stat::weight:
            return r.weight;
        case Stat::cost:
            return r.cost;
    }
    return 0;
}

int partStat(Stat which, const PartRow& r) {
    switch (which) {
        case Stat::speed:
            return r.speed;
        case Stat::grip:
            return r.grip;
        case Stat::weight:
            return r.weight;
        case Stat::cost:
            return r.cost;
    }
    return 0;
}

template <typename Row, typename Get>
nlohmann::json column(std::span<const Row> rows, Get get) {
    // Starting from an explicit array makes an empty table come out as [] and not as null.
    auto list = nlohmann::json::array();
    for (const Row& r : rows) list.push_back(get(r));
    return list;
}

nlohmann::json statColumns(const KindInfo& kind) {
    const std::string prefix(kind.prefix);
    nlohmann::json lists;
    for (auto [which, word] :
         {std::pair{Stat::speed, "speed"}, std::pair{Stat::weight, "gewicht"}, std::pair{Stat::cost, "kosten"}}) {
        auto list = nlohmann::json::array();
        for (int n = 1; n <= itemCount(kind.kind); ++n) list.push_back(stat(kind.kind, which, n));
        lists[prefix + word] = list;
    }
    auto grip = nlohmann::json::array();
    for (std::size_t i = 0; i < kind.gripEntries; ++i) {
        const int n = static_cast<int>(i) + 1;
        // The test on n also keeps stat() from throwing past the last item: with 18 items and 20
        // entries, entries 19 and 20 are 0.
        grip.push_back(n <= itemCount(kind.kind) ? stat(kind.kind, Stat::grip, n) : 0);
    }
    lists[prefix + "frictie"] = grip;
    return lists;
}

nlohmann::json imageColumns(const KindInfo& kind) {
    if (kind.kind != PartKind::arm) {
        // The library reads a braced list of name and value pairs as an object, so this single
        // pair becomes an object with one member.
        return {{std::string(kind.prefix) + "icon",
                 column(singleImageRows(kind.kind), [](const PartRow& r) { return r.icon; })}};
    }
    const auto rows = outfit_tables::armRows();
    return {{"barmicon", column(rows, [](const ArmRow& r) { return r.images.upperArm; })},
            {"oarmicon", column(rows, [](const ArmRow& r) { return r.images.lowerArm; })},
            {"torsoicon", column(rows, [](const ArmRow& r) { return r.images.torso; })}};
}

// The seven lists run in parallel: the same index in each belongs to the same boost, so they must
// all come from the same rows.
nlohmann::json boostColumns() {
    const auto rows = outfit_tables::boostRows();
    return {{"boosttitle", column(rows, [](const Boost& b) { return b.title; })},
            {"boostdescription", column(rows, [](const Boost& b) { return b.description; })},
            {"boostcosts", column(rows, [](const Boost& b) { return b.costs; })},
            {"boostspeed", column(rows, [](const Boost& b) { return b.speed; })},
            {"boosttime", column(rows, [](const Boost& b) { return b.time; })},
            {"boostcount", column(rows, [](const Boost& b) { return b.count; })},
            {"boosticon", column(rows, [](const Boost& b) { return b.icon; })}};
}

// The runs add up to 53 entries: the first is 1, entries 2 to 20 are 0, entries 21 to 29 are 10,
// and so on.
std::vector<int> expandRimSizes() {
    std::vector<int> sizes;
    for (auto [count, value] : kRimSizeRuns) sizes.insert(sizes.end(), static_cast<std::size_t>(count), value);
    return sizes;
}

}  // namespace

int itemCount(PartKind kind) {
    // The arm has to be handled first, because singleImageRows throws for it.
    if (kind == PartKind::arm) return static_cast<int>(outfit_tables::armRows().size());
    return static_cast<int>(singleImageRows(kind).size());
}

int stat(PartKind kind, Stat which, int n) {
    if (kind == PartKind::arm) return armStat(which, row(outfit_tables::armRows(), n));
    return partStat(which, row(singleImageRows(kind), n));
}

// For the arm this throws std::invalid_argument, whatever n is; armImages is the call for that
// kind.
std::string_view icon(PartKind kind, int n) {
    return row(singleImageRows(kind), n).icon;
}

ArmImages armImages(int n) {
    return row(outfit_tables::armRows(), n).images;
}

const Boost& boost(int n) {
    return row(outfit_tables::boostRows(), n);
}

// Expanded once into a static vector, so the returned span stays valid after the call.
std::span<const int> rimSizes() {
    static const std::vector<int> sizes = expandRimSizes();
    return sizes;
}

nlohmann::json toJson() {
    nlohmann::json lists = boostColumns();
    for (const KindInfo& kind : kKinds) {
        // update() replaces a member of the same name, so the list names of all kinds must stay
        // distinct or one list would silently displace another.
        lists.update(statColumns(kind));
        lists.update(imageColumns(kind));
    }
    lists["velggrootte"] = rimSizes();
    return lists;
}

}  // namespace quorvane::outfitdata
