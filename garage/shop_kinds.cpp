/*
 * Turns the part-kind table and the save record into the five snapshots the shop draws from, and
 * words the hint on a locked row. `loaddata` makes one record per table entry, each holding copied
 * numbers, so a later change to the save shows after another `loaddata` or where the caller
 * patches the record too. `unlockHint` works backwards from a row, through the number of open
 * areas, to the slot and its level.
 */
#include "garage/shop_kinds.h"

#include "core/item_names.h"
#include "core/level_catalogue.h"

namespace quorvane {
namespace {

std::vector<int> column(const PartKindInfo& info, Stat which) {
    std::vector<int> list;
    for (int n = 1; n <= info.itemCount(); ++n) list.push_back(info.stat(which, n));
    return list;
}

int equippedStat(const SaveRecord& record, PartKind kind, Stat which) {
    return partKind(kind).stat(which, equippedItem(record, kind));
}

KindRecord recordOf(const PartKindInfo& info, SaveRecord& record) {
    KindRecord r;
    r.info = &info;
    for (int n = 1; n <= info.itemCount(); ++n) r.rowNames.emplace_back(shopListName(info.kind, n));
    // The blank rows follow the last item, so a row number up to `itemCount()` is also an item
    // number.
    r.rowNames.resize(r.rowNames.size() + kEmptyRows);
    r.outfit = equippedItem(record, info.kind);
    r.speed = info.stat(Stat::speed, r.outfit);
    r.grip = info.stat(Stat::grip, r.outfit);
    r.weight = info.stat(Stat::weight, r.outfit);
    r.cost = info.stat(Stat::cost, r.outfit);
    r.speeds = column(info, Stat::speed);
    r.grips = column(info, Stat::grip);
    r.weights = column(info, Stat::weight);
    r.costs = column(info, Stat::cost);
    for (const PartKindInfo& other : partKindTable()) {
        // Leaving the kind itself out lets the shop add a candidate item's value to get the total
        // with it fitted.
        if (other.kind == info.kind) continue;
        r.othersSpeed += equippedStat(record, other.kind, Stat::speed);
        r.othersGrip += equippedStat(record, other.kind, Stat::grip);
        r.othersWeight += equippedStat(record, other.kind, Stat::weight);
    }
    return r;
}

}  // namespace

bool KindRecord::locked(int row, int levels) const {
    return row > selectableRows(kind(), levels) && row <= info->itemCount();
}

std::optional<int> KindRecord::areasToChoose(int row) const {
    for (int levels = 1; levels <= kAreaCount; ++levels) {
        if (selectableRows(kind(), levels) >= row) return levels;
    }
    return std::nullopt;
}

std::string unlockHint(const KindRecord& kind, int row) {
    const auto areas = kind.areasToChoose(row);
    const auto slot = areas ? slotOpening(*areas) : std::nullopt;
    const auto id = slot ? idOfSlot(*slot) : std::nullopt;
    const LevelRecord* level = id ? levelById(*id) : nullptr;
    // A missing link anywhere in the chain above ends here, so `slot` holds a value below.
    if (!level) return "Locked for now.";
    const bool onlyRace = idsOfArea(areaOfSlot(*slot).value_or(0)).size() == 1;
    return std::string("Locked: win ") + (onlyRace ? "" : "the last race of ") + level->introtext + " to unlock it.";
}

std::array<KindRecord, 5> loaddata(SaveRecord& record) {
    std::array<KindRecord, 5> records;
    for (std::size_t i = 0; i < records.size(); ++i) records[i] = recordOf(partKindTable()[i], record);
    return records;
}

}  // namespace quorvane
