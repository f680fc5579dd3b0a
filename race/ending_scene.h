#pragma once
// The ending, after the first win against Death: the old man rolls on in Death's country while
// the spider slows and falls behind, then the credits roll with the player's totals. A tap, a key
// or back skips it; either way it leads to `leadsBackTo`. Playing it marks it seen.

#include "core/game_context.h"
#include "core/rig/rig.h"
#include "race/spider.h"

#include <platform/physics.h>
#include <platform/scene.h>
#include <platform/subscription.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

// The credits' lines: a title, the totals of the record and who made the game.
std::vector<std::string> endingCredits(const SaveRecord& record);

class EndingScene : public platform::Scene {
public:
    static constexpr double kRideMs = 9000;      // the ride, before the credits cover it
    static constexpr double kCreditsMs = 11000;  // the credits' roll up the screen
    static constexpr double kLengthMs = kRideMs + 1000 + kCreditsMs;

    explicit EndingScene(GameContext& game) : game_(game) {}
    void create(const platform::SceneParams& params) override;
    platform::Back back() override { return platform::Back::to(game_.globals.leadsBackTo); }
    void show(platform::Phase phase) override;
    void hide(platform::Phase phase) override;

    const Rig& rider() const { return rider_; }
    const Spider& death() const { return *death_; }

private:
    void buildWorld();
    void buildRiders();
    void buildCredits();
    void playTimeline();
    void frame();
    void leave();

    GameContext& game_;
    std::unique_ptr<platform::physics::World> world_;
    std::shared_ptr<platform::Group> stage_;  // the scrolling world
    Rig rider_;
    std::optional<Spider> death_;
    std::shared_ptr<platform::Text> caption_;
    std::shared_ptr<platform::Rect> cover_;
    std::shared_ptr<platform::Group> credits_;
    bool leaving_ = false;
    platform::Subscription step_, keys_;
};

}  // namespace quorvane
