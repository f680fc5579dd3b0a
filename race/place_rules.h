#pragma once
// The rules of a race for places (the career race and the race against Death): the player's
// place counts the opponents ahead of him, and the place pays the prizes and may open more.

#include "race/race_rules.h"

namespace quorvane {

class PlaceRules : public RaceRules {
public:
    bool keepsStandings() const override { return true; }
    std::string finish(RaceStage& stage, int place, const RaceTimes& times) override;
    bool lostAt(int place) const override { return place != 1; }
    // A first place runs the race's win steps, each followed by a write of the record.
    void afterFinish(RaceStage& stage, int place) override;
};

}  // namespace quorvane
