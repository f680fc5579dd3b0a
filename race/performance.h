#pragma once
// The player's performance figures, worked out from the equipped items and boosts.

#include "core/rig/rig.h"
#include "core/save_record.h"

#include <array>

namespace quorvane {

struct Performance {
    std::array<int, 5> speeds{};  // rim, arm outfit, head, front wheel, chair
    int speedTotal = 0;           // S
    int weightTotal = 0;          // W
    int gripTotal = 0;            // G
    int ballFactor = 1;
    int moneyFactor = 1;
    float rearFriction = 1;
    float balanceDensity = 0.1f;
};

// The boost numbers that change a race's figures.
inline constexpr int kExtraBalls = 6;
inline constexpr int kPocketMoney = 10;

// `icyTrack`: the race loses grip below a grip total of 60 (the career's Arctic levels).
Performance performanceOf(const SaveRecord& record, bool icyTrack);

// The pictures of the equipped parts, as the player's rig wears them.
RigLook riderLook(const SaveRecord& record);

// The icy levels of the career, by progress slot.
bool isIcySlot(int slot);

}  // namespace quorvane

namespace platform {
class Random;
}

namespace quorvane {

// The "Yahtzee Dices": each part kind becomes an owned item drawn at random.
void drawDiceOutfit(SaveRecord& record, platform::Random& random);
inline constexpr int kDicePosition = 4;  // in `boosts`

}  // namespace quorvane
