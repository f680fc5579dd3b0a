/*
 * Turns the equipped items and boosts of a save record into the figures a race runs on, and picks
 * the outfit itself or its pictures. A part kind's number is also its 1-based position in the
 * record's outfit, so the functions here share that numbering. Three flag boosts each replace a
 * figure worked out from the worn items by the best values stored in the record.
 */
#include "race/performance.h"

#include "core/outfit_catalogue.h"
#include "core/part_kinds.h"

#include <numeric>

namespace quorvane {
namespace {

constexpr int kEnoughGrip = 60;
constexpr float kIceFriction = 0.005f;

// Positions of the flag boosts in `boosts`.
constexpr int kGlasses = 1, kHearingDevice = 2, kDentures = 3;

int equippedSum(const SaveRecord& record, Stat stat) {
    int sum = 0;
    for (PartKind kind : kPartKinds) sum += partKind(kind).stat(stat, equippedItem(record, kind));
    return sum;
}

int sumOf(const std::vector<int>& list) {
    return std::accumulate(list.begin(), list.end(), 0);
}

}  // namespace

bool isIcySlot(int slot) {
    return slot >= 14 && slot <= 17;
}

Performance performanceOf(const SaveRecord& record, bool icyTrack) {
    Performance p;
    const bool glasses = at1(record.boosts, kGlasses) == 1;
    for (PartKind kind : kPartKinds) {
        const int k = static_cast<int>(kind);
        // Kinds count from 1 and `speeds` from 0, hence the minus one.
        p.speeds.at(static_cast<std::size_t>(k - 1)) =
            glasses ? at1(record.bestSpeed, k) : outfitdata::stat(kind, Stat::speed, at1(record.outfit, k));
    }
    p.speedTotal = std::accumulate(p.speeds.begin(), p.speeds.end(), 0);
    p.weightTotal =
        at1(record.boosts, kHearingDevice) == 1 ? sumOf(record.bestWeight) : equippedSum(record, Stat::weight);
    p.gripTotal = at1(record.boosts, kDentures) == 1 ? sumOf(record.bestGrip) : equippedSum(record, Stat::grip);
    // One outfit position holds a single boost number, so at most one of the two factors is
    // doubled.
    const int slotBoost = at1(record.outfit, 6);
    p.ballFactor = slotBoost == kExtraBalls ? 2 : 1;
    p.moneyFactor = slotBoost == kPocketMoney ? 2 : 1;
    // On an icy track a grip total of 59 drops the friction to 0.005, while 60 keeps it at 1.
    p.rearFriction = icyTrack && p.gripTotal < kEnoughGrip ? kIceFriction : 1.0f;
    // A weight total of 50 gives 0.1 + 0.45 = 0.55; a total of 0 still leaves 0.1.
    p.balanceDensity = 0.1f + 0.9f * static_cast<float>(p.weightTotal) * 0.01f;
    return p;
}

}  // namespace quorvane

#include <platform/random.h>

#include <algorithm>
#include <vector>

namespace quorvane {
namespace {

constexpr int kHighestDrawn = 30;

}  // namespace

void drawDiceOutfit(SaveRecord& record, platform::Random& random) {
    for (PartKind kind : kPartKinds) {
        const std::vector<int>& owned = ownedFlags(record, kind);
        std::vector<int> candidates;
        // The smallest of the three limits, so that the loop stays within both the owned flags and
        // the catalogue, and items above 30 are left out.
        const int last = std::min({kHighestDrawn, outfitdata::itemCount(kind), static_cast<int>(owned.size())});
        for (int i = 1; i <= last; ++i) {
            if (at1(owned, i) == 1) candidates.push_back(i);
        }
        if (candidates.empty()) continue;  // item 1 is always owned; a damaged record keeps its item
        at1(record.outfit, static_cast<int>(kind)) =
            candidates.at(static_cast<std::size_t>(random.uniform(0, static_cast<int>(candidates.size()) - 1)));
    }
}

RigLook riderLook(const SaveRecord& record) {
    // One arm item supplies three pictures: both arm parts and the torso. The values below fill
    // the look by position, so their order matters.
    const ArmImages arm = outfitdata::armImages(at1(record.outfit, 2));
    return {std::string(outfitdata::icon(PartKind::rim, at1(record.outfit, 1))),
            std::string(outfitdata::icon(PartKind::frontWheel, at1(record.outfit, 4))),
            std::string(arm.lowerArm),
            std::string(arm.upperArm),
            std::string(outfitdata::icon(PartKind::head, at1(record.outfit, 3))),
            std::string(arm.torso),
            std::string(outfitdata::icon(PartKind::chair, at1(record.outfit, 5)))};
}

}  // namespace quorvane
