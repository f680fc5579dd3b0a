#pragma once
// The fourteen boost tiles of the power-up screen: where each stands, how its boost is equipped,
// and what state the save record gives it.

#include "core/save_record.h"

#include <platform/color.h>
#include <platform/display.h>
#include <platform/random.h>

#include <memory>
#include <span>

namespace quorvane {

// The best-values line a flag boost's panel shows, summed over the five part kinds.
enum class BestLine { none, speed, weight, grip };

struct BoostTile {
    int boost;     // 1..14
    int row;       // 0 top, 1 middle, 2 bottom (shifted half a tile to the right)
    int column;    // 0 at the left
    int flag;      // position in `boosts`; 0 for a slot boost, equipped through outfit[6]
    bool figures;  // a race boost: the panel shows its speed, time and count per race
    BestLine best;
};

inline constexpr int kBoostSlot = 6;  // in `outfit`

// The fourteen tiles, in boost-number order.
std::span<const BoostTile> boostTiles();
const BoostTile& boostTile(int boost);  // std::out_of_range outside 1..14

enum class TileState { notOwned, owned, equipped };

bool owns(const SaveRecord& record, int boost);
bool isEquipped(const SaveRecord& record, const BoostTile& tile);
// Equipped wins over owned, whatever `ownedBoosts` says: the race reads what is equipped.
TileState tileState(const SaveRecord& record, const BoostTile& tile);
platform::Color tileTint(TileState state);

// A slot boost takes outfit[6] from the one before; a flag boost sets its flag.
void equip(SaveRecord& record, const BoostTile& tile);
// Clears a flag boost's flag; a slot boost stays, since one is always equipped.
void unequip(SaveRecord& record, const BoostTile& tile);

// Gives each tile in turn its random orientation: turned by 90·k degrees for k drawn from 1 to 4,
// then mirrored left to right when m, drawn from 1 to 2, is 2.
void turnAndMirror(std::span<const std::shared_ptr<platform::DisplayObject>> tiles, platform::Random& random);

}  // namespace quorvane
