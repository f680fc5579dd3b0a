#pragma once
// The options: title and version, the purse corner, the music and ghost switches (stored at
// once), the disclaimer switch that shows the credit lines, the way to the timing calibration
// with the latency it found, the way to the assist page and (once it has played) the ending,
// and in a browser a fullscreen switch.

#include "core/game_context.h"

#include <platform/scene.h>
#include <platform/widgets.h>

#include <memory>
#include <vector>

namespace quorvane {

// A switch is two buttons in one place; the one shown says the state, a touch on it turns it over.
struct OnOffSwitch {
    std::shared_ptr<platform::ImageButton> on, off;
    void show(bool isOn) const {
        on->visible = isOn;
        off->visible = !isOn;
    }
};

class OptionsScene : public platform::Scene {
public:
    explicit OptionsScene(GameContext& game) : game_(game) {}
    void create(const platform::SceneParams& params) override;
    platform::Back back() override { return platform::Back::to(scene::menu); }

private:
    void addLabels();
    void addMusicSwitch();
    void addGhostSwitch();
    void addCalibration();
    void addFullscreenSwitch();
    void addDisclaimerSwitch();
    void addCredits();
    void addPageButtons();
    void setMusic(bool on);
    void setGhost(bool on);
    void showCredits(bool shown);

    GameContext& game_;
    OnOffSwitch music_, ghost_, credits_, fullscreen_;
    std::vector<std::shared_ptr<platform::Text>> creditLines_;
    std::shared_ptr<platform::Rect> creditsBackdrop_;
};

}  // namespace quorvane
