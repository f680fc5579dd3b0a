#pragma once
// The shop's record of each part kind, rebuilt from the catalogue and the save record whenever
// the shop is built and whenever it shows another kind (`loaddata`).

#include "core/part_kinds.h"
#include "core/save_record.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

struct KindRecord {
    const PartKindInfo* info = nullptr;             // the kind in the part-kind table, which the shop reads, not copies
    std::vector<std::string> rowNames;              // list row names, then three empty rows
    int speed = 0, grip = 0, weight = 0, cost = 0;  // of the equipped item
    int outfit = 1;                                 // the equipped item
    // The kind's catalogue lists, by item number from 1.
    std::vector<int> speeds, grips, weights, costs;
    // The equipped items of the other four kinds, summed.
    int othersSpeed = 0, othersGrip = 0, othersWeight = 0;

    PartKind kind() const { return info->kind; }
    // Whether row `row` names an item that cannot be chosen with `levels` areas open.
    bool locked(int row, int levels) const;
    // The open areas at which row `row` gets its knob; none when no number of areas does.
    std::optional<int> areasToChoose(int row) const;
};

// What opens a locked row, in the player's words: the race whose first place opens the areas.
std::string unlockHint(const KindRecord& kind, int row);

inline constexpr int kEmptyRows = 3;

// The five records, in the order of the part kinds.
std::array<KindRecord, 5> loaddata(SaveRecord& record);

}  // namespace quorvane
