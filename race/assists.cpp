/*
 * Applies the player's assist settings to a race's configuration and notes whether they make it
 * assisted.
 */
#include "race/race_config.h"

namespace quorvane {

RaceConfig withAssists(RaceConfig config, const SaveRecord& record) {
    config.drive = {record.assistTiming, record.assistNoFalls};
    config.fallsEndRace = !record.assistNoFalls;
    for (OpponentDef& opponent : config.opponents) opponent.profile = paced(opponent.profile, record.assistPace);
    // A pace other than 100 counts only where there are opponents.
    const bool slowerOpponents = record.assistPace != 100 && !config.opponents.empty();
    config.assisted = record.assistTiming != AssistTiming::standard || record.assistNoFalls || slowerOpponents;
    return config;
}

}  // namespace quorvane
