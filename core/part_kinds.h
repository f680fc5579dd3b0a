#pragma once
// The five part kinds as one table: where each lives in the save record and the catalogue, the
// confirmation that sells it, and how many of its shop rows can be chosen as the areas open.
// The rules of choosing, equipping and buying an item that the shop and every tool follow.

#include "core/outfit_catalogue.h"
#include "core/save_record.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace quorvane {

inline constexpr int kAreaCount = 8;  // `levels` runs from 1 to 8

struct PartKindInfo {
    PartKind kind;
    std::vector<int> SaveRecord::*owned;      // the owned flags, ownedRims to ownedChairs
    std::string_view confirmOverlay;          // the confirmation overlay
    std::array<int, kAreaCount> rowsByAreas;  // rows that can be chosen, by `levels`

    int outfitSlot() const { return static_cast<int>(kind); }  // the slot in `outfit`, the index in the best lists
    int itemCount() const { return outfitdata::itemCount(kind); }
    int stat(Stat which, int item) const { return outfitdata::stat(kind, which, item); }
};

std::span<const PartKindInfo> partKindTable();
const PartKindInfo& partKind(PartKind kind);

std::vector<int>& ownedFlags(SaveRecord& record, PartKind kind);
const std::vector<int>& ownedFlags(const SaveRecord& record, PartKind kind);
bool isOwned(const SaveRecord& record, PartKind kind, int item);
int equippedItem(const SaveRecord& record, PartKind kind);

// The rows from the top that carry a knob with `areasOpen` areas, or the record's, open.
int selectableRows(PartKind kind, int areasOpen);
int selectableRows(const SaveRecord& record, PartKind kind);
// A row with a knob whose item is not owned and costs at most `money`.
bool canBuy(const SaveRecord& record, PartKind kind, int item);
// Unless canBuy says no (then it changes nothing and returns false): pays, marks owned,
// equips, and keeps the item's values where they beat the kind's best.
bool buyItem(SaveRecord& record, PartKind kind, int item);

}  // namespace quorvane
