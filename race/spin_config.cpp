/*
 * Assembles the settings of a single race against one Spider, combining fixed values with a
 * theme's pictures. The saved record is read only to decide whether the ending scene follows a
 * win; changes to a record wait in winSteps as functions.
 */
#include "race/place_rules.h"
#include "race/race_config.h"
#include "race/race_themes.h"
#include "race/spider.h"

namespace quorvane {
namespace {

constexpr int kSlot = 22;
constexpr int kYahtzeeDices = 14;  // the boost that winning gives
constexpr int kAllAreas = 8;

}  // namespace

RaceConfig spinConfig(const SaveRecord& stored) {
    const Theme& look = theme(kDeathTheme);
    RaceConfig c;
    c.slot = kSlot;
    c.length = 75000;
    c.distanceShown = 3000;
    c.scenery = {look.background, look.finish, look.far, look.near, look.starterLegs, look.starterBody, 42, 84};
    c.title = "Drag or Die";
    c.prizeMoney = {50000, -10000, 0, 0};
    c.prizeBalls = {8, 1, 0, 0};
    c.winText = "Awesome! You have beaten death and are a Quorvane champion forever!";
    c.loseText = "Auch.. You have been beaten by Death. Give that guy some money or this has been your last race!";
    // No tuning is passed, so the knees turn freely. Each call makes a new Spider in the world it
    // is given.
    const RacerMaker death = [](platform::physics::World& world, const platform::Runtime& runtime) {
        return std::make_unique<Spider>(world, runtime);
    };
    c.opponents = {{death, kSpiderProfile}};
    c.rules = std::make_shared<PlaceRules>();
    c.shadows = false;
    c.placeTextStart = "";
    // Decided when the configuration is built, so a record changed afterwards needs a new call.
    if (!stored.endingSeen) c.afterWin = scene::ending;
    c.winSteps = {[](SaveRecord& record) {
                      // Assigned outright, whatever the record held before, so applying the step
                      // twice gives the same result.
                      record.levels = kAllAreas;
                      at1(record.ownedBoosts, kYahtzeeDices) = 1;
                  },
                  [](SaveRecord& record) { at1(record.levelsWon, kSlot) = 1; }};
    return c;
}

}  // namespace quorvane
