#include "core/part_kinds.h"

#include <algorithm>
#include <stdexcept>

namespace quorvane {
namespace {

// With the first area the rims and chairs open one item, and the arm outfits, heads and front
// wheels the cheap ones that the starting money buys together (a little speed for a player who
// loses the first race); every item is open from the sixth area on. Between, each area offers
// what its prizes can pay for: the icy fifth area the grippy rims 21 to 25 and the front
// wheels up to 16, so that rim and front wheel reach the grip of 60 it asks for.
constexpr std::array<PartKindInfo, 5> kKinds{{
    {PartKind::rim, &SaveRecord::ownedRims, "sureBuy", {1, 7, 12, 20, 25, 30, 30, 30}},
    {PartKind::arm, &SaveRecord::ownedArms, "sureBuy2", {3, 4, 7, 10, 15, 18, 18, 18}},
    {PartKind::head, &SaveRecord::ownedHeads, "sureBuy3", {4, 6, 10, 16, 20, 24, 24, 24}},
    {PartKind::frontWheel, &SaveRecord::ownedFrontWheels, "sureBuy4", {5, 6, 10, 13, 16, 21, 21, 21}},
    {PartKind::chair, &SaveRecord::ownedChairs, "sureBuy5", {1, 5, 9, 13, 19, 24, 24, 24}},
}};

void raiseBest(std::vector<int>& best, int k, int value) {
    at1(best, k) = std::max(at1(best, k), value);
}

}  // namespace

std::span<const PartKindInfo> partKindTable() {
    return kKinds;
}

const PartKindInfo& partKind(PartKind kind) {
    for (const PartKindInfo& info : kKinds) {
        if (info.kind == kind) return info;
    }
    throw std::invalid_argument("unknown part kind");
}

std::vector<int>& ownedFlags(SaveRecord& record, PartKind kind) {
    return record.*partKind(kind).owned;
}

const std::vector<int>& ownedFlags(const SaveRecord& record, PartKind kind) {
    return record.*partKind(kind).owned;
}

bool isOwned(const SaveRecord& record, PartKind kind, int item) {
    const std::vector<int>& flags = ownedFlags(record, kind);
    return item >= 1 && static_cast<std::size_t>(item) <= flags.size() && at1(flags, item) == 1;
}

int equippedItem(const SaveRecord& record, PartKind kind) {
    return at1(record.outfit, partKind(kind).outfitSlot());
}

int selectableRows(PartKind kind, int areasOpen) {
    const int areas = std::clamp(areasOpen, 1, kAreaCount);
    return partKind(kind).rowsByAreas.at(static_cast<std::size_t>(areas) - 1);
}

int selectableRows(const SaveRecord& record, PartKind kind) {
    return selectableRows(kind, record.levels);
}

bool canBuy(const SaveRecord& record, PartKind kind, int item) {
    const PartKindInfo& info = partKind(kind);
    return item >= 1 && item <= selectableRows(record, kind) && !isOwned(record, kind, item) &&
           info.stat(Stat::cost, item) <= record.money;
}

bool buyItem(SaveRecord& record, PartKind kind, int item) {
    if (!canBuy(record, kind, item)) return false;
    const PartKindInfo& info = partKind(kind);
    const int k = info.outfitSlot();
    at1(ownedFlags(record, kind), item) = 1;
    record.money -= info.stat(Stat::cost, item);
    at1(record.outfit, k) = item;
    raiseBest(record.bestSpeed, k, info.stat(Stat::speed, item));
    raiseBest(record.bestWeight, k, info.stat(Stat::weight, item));
    raiseBest(record.bestGrip, k, info.stat(Stat::grip, item));
    return true;
}

}  // namespace quorvane
