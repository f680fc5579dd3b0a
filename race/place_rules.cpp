/*
 * Settles a finished race for places: finish() works out the prizes, shows them and enters them in
 * the record, and afterFinish() runs the win steps of a first place.
 */
#include "race/place_rules.h"

#include "core/saturating.h"
#include "race/photo_finish.h"
#include "race/race_config.h"

namespace quorvane {

std::string PlaceRules::finish(RaceStage& stage, int place, const RaceTimes&) {
    const auto& config = stage.config;
    // Places count from 1, the prize lists from 0; at() throws for a place without a prize.
    const auto i = static_cast<std::size_t>(place - 1);
    auto score = makeLevelScore(stage.game.app.runtime(), place);
    // Widened before the multiplication, so doubling a large prize cannot overflow an int.
    const long long money = static_cast<long long>(config.prizeMoney.at(i)) * stage.performance.moneyFactor;
    const int balls = config.prizeBalls.at(i) * stage.performance.ballFactor;
    stage.sheet.showRewards(money, balls);
    SaveRecord& record = stage.game.myGameSettings;
    record.bingoBalls = balls;
    addSaturating(record.money, money);
    (place == 1 ? stage.sheet.winText : stage.sheet.loseText)->visible = true;
    stage.screen.insert(score);
    stage.revealSheet();  // in the same frame as its texts, never over the running race
    return placeCaption(place, config.title);
}

void PlaceRules::afterFinish(RaceStage& stage, int place) {
    if (place != 1) return;
    for (const auto& step : stage.config.winSteps) {
        step(stage.game.myGameSettings);
        // Saved after each step, so the steps already done are written before the next one runs.
        stage.game.save();
    }
}

}  // namespace quorvane
