#pragma once
// The main menu: purse corner, drag-race record, the four modes, the options, the online
// leaderboard and the menu music.

#include "core/game_context.h"
#include "menus/name_screen.h"
#include "menus/pulse.h"
#include "core/ui/purse_corner.h"

#include <platform/scene.h>
#include <platform/widgets.h>

#include <memory>
#include <string>

namespace quorvane {

// "Vozezoda Record:  12.5 sec.", or "Vozezoda Record: ---" while there is no record.
std::string recordLine(double highScore);

class MainMenuScene : public platform::Scene {
public:
    explicit MainMenuScene(GameContext& game) : game_(game), pulser_(game.app.tweens()) {}
    void create(const platform::SceneParams& params) override;
    platform::Back back() override { return platform::Back::quit(); }
    void show(platform::Phase phase) override;
    void hide(platform::Phase phase) override;

private:
    void addTexts();
    void addAssistedMark();
    void addButtons();
    void addSaveNotice();
    std::shared_ptr<platform::ImageButton> addButton(const char* normal, const char* pressed, float left, float top);
    void pollConnection();
    void pulse();

    GameContext& game_;
    Pulser pulser_;
    PurseCorner purse_;
    std::shared_ptr<platform::Text> saveNotice_;
    std::shared_ptr<platform::ImageButton> boosts_, garage_, worldTour_, dragRace_, signIn_, view_;
    std::shared_ptr<NameScreen> nameScreen_;
};

}  // namespace quorvane
