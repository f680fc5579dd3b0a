#include "garage/shop_kinds.h"

#include "core/item_names.h"
#include "core/level_catalogue.h"

#include <algorithm>

namespace quorvane {
namespace {

std::vector<int> column(const PartKindInfo& info, Stat which) {
    std::vector<int> list;
    for (int n = 1; n <= info.hoeveelheid(); ++n) list.push_back(info.stat(which, n));
    return list;
}

int equippedStat(const SaveRecord& record, PartKind kind, Stat which) {
    return partKind(kind).stat(which, equippedItem(record, kind));
}

KindRecord recordOf(const PartKindInfo& info, SaveRecord& record) {
    KindRecord r;
    r.info = &info;
    for (int n = 1; n <= info.hoeveelheid(); ++n) r.teksten.emplace_back(shopListName(info.kind, n));
    r.teksten.resize(r.teksten.size() + kEmptyRows);
    r.vrij = &ownedFlags(record, info.kind);
    r.outfit = equippedItem(record, info.kind);
    r.speed = info.stat(Stat::speed, r.outfit);
    r.grip = info.stat(Stat::frictie, r.outfit);
    r.gewicht = info.stat(Stat::gewicht, r.outfit);
    r.kosten = info.stat(Stat::kosten, r.outfit);
    r.speedtobuy = column(info, Stat::speed);
    r.griptobuy = column(info, Stat::frictie);
    r.gewichttobuy = column(info, Stat::gewicht);
    r.kostentobuy = column(info, Stat::kosten);
    r.suretobuy = info.suretobuy;
    r.shopnr = info.shopnr();
    r.hoeveelheid = info.hoeveelheid();
    r.hoeveelknoppen = info.hoeveelknoppen;
    for (const PartKindInfo& other : partKindTable()) {
        if (other.kind == info.kind) continue;
        r.totaalspeed += equippedStat(record, other.kind, Stat::speed);
        r.totaalfrictie += equippedStat(record, other.kind, Stat::frictie);
        r.totaalgewicht += equippedStat(record, other.kind, Stat::gewicht);
    }
    return r;
}

}  // namespace

bool KindRecord::owns(int item) const {
    return item >= 1 && static_cast<std::size_t>(item) <= vrij->size() && at1(*vrij, item) == 1;
}

int KindRecord::knobRows(int levels) const {
    return hoeveelknoppen.at(static_cast<std::size_t>(std::clamp(levels, 1, kAreaCount)) - 1);
}

bool KindRecord::locked(int row, int levels) const {
    return row > knobRows(levels) && row <= hoeveelheid;
}

std::optional<int> KindRecord::areasToChoose(int row) const {
    for (int levels = 1; levels <= kAreaCount; ++levels) {
        if (knobRows(levels) >= row) return levels;
    }
    return std::nullopt;
}

std::string unlockHint(const KindRecord& kind, int row) {
    const auto areas = kind.areasToChoose(row);
    const auto slot = areas ? slotOpening(*areas) : std::nullopt;
    const auto id = slot ? idOfSlot(*slot) : std::nullopt;
    const LevelRecord* level = id ? levelById(*id) : nullptr;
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
