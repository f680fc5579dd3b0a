#pragma once
// The career map: the unlocked areas side by side on a strip that scrolls sideways, one button
// per level, reward badges on the won ones, and the prize panel of the level under the finger.

#include "core/game_context.h"
#include "menus/level_select_layout.h"
#include "menus/prize_panel.h"
#include "menus/pulse.h"

#include <platform/scene.h>
#include <platform/widgets.h>

#include <map>
#include <memory>
#include <optional>

namespace quorvane {

class LevelSelectScene : public platform::Scene {
public:
    explicit LevelSelectScene(GameContext& game) : game_(game), pulser_(game.app.tweens()) {}
    void create(const platform::SceneParams& params) override;
    platform::Back back() override { return platform::Back::to(scene::menu); }
    void hide(platform::Phase phase) override;

private:
    int openAreas() const;
    bool won(int levelId) const;
    bool finalRaceOpen(const AreaLayout& area) const;
    void addPage(const AreaLayout& area);
    void addButton(const AreaLayout& area, int levelId);
    void startPulseTimer(const PulseTimerLayout& timer);
    void addBadges();
    void addHome();
    void touchLevel(int levelId, const platform::TouchEvent& touch);
    void startLevel(int levelId);

    GameContext& game_;
    Pulser pulser_;
    std::optional<PrizePanel> panel_;
    std::shared_ptr<platform::ScrollView> strip_;
    std::map<int, std::shared_ptr<platform::ImageButton>> buttons_;  // by level id
};

}  // namespace quorvane
