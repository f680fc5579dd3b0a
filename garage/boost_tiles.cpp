/*
 * Keeps the table of tiles and the rules for reading and changing a boost's equipped state in the
 * save record. Boosts with flag 0 share one outfit slot, so equipping one displaces another, while
 * each flag boost has its own entry in `boosts` and can be on beside the rest. isEquipped, equip
 * and unequip split on that flag and must stay in step. Saving and retinting are left to the
 * caller.
 */
#include "garage/boost_tiles.h"

#include <array>
#include <stdexcept>

namespace quorvane {
namespace {

// Top row 9, 7, 1, 12, 6; middle row 2, 13, 10, 11, 8; bottom row the flag boosts 5, 3, 4, 14.
constexpr std::array<BoostTile, 14> kTiles{{
    {1, 0, 2, 0, true, BestLine::none},
    {2, 1, 0, 0, true, BestLine::none},
    {3, 2, 1, 2, false, BestLine::weight},  // "Hearing Device"
    {4, 2, 2, 3, false, BestLine::grip},    // "Dentures"
    {5, 2, 0, 1, false, BestLine::speed},   // "Glasses"
    {6, 0, 4, 0, false, BestLine::none},
    {7, 0, 1, 0, true, BestLine::none},
    {8, 1, 4, 0, true, BestLine::none},
    {9, 0, 0, 0, true, BestLine::none},
    {10, 1, 2, 0, false, BestLine::none},
    {11, 1, 3, 0, true, BestLine::none},
    {12, 0, 3, 0, true, BestLine::none},
    {13, 1, 1, 0, true, BestLine::none},
    {14, 2, 3, 4, false, BestLine::none},  // "Yahtzee Dices"
}};

constexpr platform::Color kNotOwned = platform::kWhite;
constexpr platform::Color kOwned = platform::Color::rgb255(255, 90, 80);
constexpr platform::Color kEquipped = platform::Color::rgb255(90, 230, 90);

}  // namespace

std::span<const BoostTile> boostTiles() {
    return kTiles;
}

const BoostTile& boostTile(int boost) {
    // The index is the number less one, 14 giving entry 13, so the table must stay in number
    // order. The result refers to static data and may be kept.
    if (boost < 1 || boost > static_cast<int>(kTiles.size())) {
        throw std::out_of_range("no boost " + std::to_string(boost));
    }
    return kTiles[static_cast<std::size_t>(boost - 1)];
}

bool owns(const SaveRecord& record, int boost) {
    return at1(record.ownedBoosts, boost) == 1;
}

bool isEquipped(const SaveRecord& record, const BoostTile& tile) {
    // With 7 in the slot, boost 7 is equipped and 9 is not; boost 5, with flag 1, looks at entry 1
    // of `boosts` instead.
    if (tile.flag == 0) return at1(record.outfit, kBoostSlot) == tile.boost;
    return at1(record.boosts, tile.flag) == 1;
}

TileState tileState(const SaveRecord& record, const BoostTile& tile) {
    if (isEquipped(record, tile)) return TileState::equipped;
    return owns(record, tile.boost) ? TileState::owned : TileState::notOwned;
}

platform::Color tileTint(TileState state) {
    switch (state) {
        case TileState::owned:
            return kOwned;
        case TileState::equipped:
            return kEquipped;
        case TileState::notOwned:
            break;
    }
    return kNotOwned;
}

void equip(SaveRecord& record, const BoostTile& tile) {
    if (tile.flag == 0) {
        at1(record.outfit, kBoostSlot) = tile.boost;
    } else {
        at1(record.boosts, tile.flag) = 1;
    }
}

void unequip(SaveRecord& record, const BoostTile& tile) {
    if (tile.flag != 0) at1(record.boosts, tile.flag) = 0;
}

void turnAndMirror(std::span<const std::shared_ptr<platform::DisplayObject>> tiles, platform::Random& random) {
    for (const auto& tile : tiles) {
        // A draw of 4 gives 360 degrees, which looks unturned. Flipping the sign of xScale below,
        // rather than setting it to -1, keeps the tile's size.
        tile->rotation = 90.0f * static_cast<float>(random.uniform(1, 4));
        if (random.uniform(1, 2) == 2) tile->xScale = -tile->xScale;
    }
}

}  // namespace quorvane
