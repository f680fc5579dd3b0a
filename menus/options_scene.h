#pragma once
// The options: title and version, the purse corner, the music and ghost switches (stored at
// once) and the disclaimer switch that shows the credit lines.

#include "core/game_context.h"

#include <platform/scene.h>
#include <platform/widgets.h>

#include <memory>
#include <vector>

namespace quorvane {

class OptionsScene : public platform::Scene {
public:
    explicit OptionsScene(GameContext& game) : game_(game) {}
    void create(const platform::SceneParams& params) override;

private:
    void addLabels();
    void addMusicSwitch();
    void addGhostSwitch();
    void addDisclaimerSwitch();
    void addCredits();
    void setMusic(bool on);
    void setGhost(bool on);
    void showCredits(bool shown);

    GameContext& game_;
    std::shared_ptr<platform::ImageButton> musicOn_, musicOff_, ghostOn_, ghostOff_, creditsOn_, creditsOff_;
    std::vector<std::shared_ptr<platform::Text>> creditLines_;
    std::shared_ptr<platform::Rect> creditsBackdrop_;
};

}  // namespace quorvane
