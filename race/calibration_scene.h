#pragma once
// The timing calibration: the player taps along with the turning wheel, eight times; the mean
// offset of the taps from the top is saved as the latency the race allows for. Back leaves it
// without changing anything.

#include "core/game_context.h"
#include "race/race_hud.h"
#include "race/timing_calibration.h"

#include <platform/scene.h>
#include <platform/widgets.h>

#include <memory>
#include <vector>

namespace quorvane {

class CalibrationScene : public platform::Scene {
public:
    explicit CalibrationScene(GameContext& game) : game_(game) {}
    void create(const platform::SceneParams& params) override;
    platform::Back back() override { return platform::Back::to(scene::opties); }
    void show(platform::Phase phase) override;

    // For a test or a tool: the wheel the taps are timed by.
    const CalibrationWheel& wheel() const { return wheel_; }

private:
    void addTexts();
    void addButtons();
    void begin();
    void onFrame();
    bool onKey(const platform::KeyEvent& key);
    void onTap(double ageMs);
    void finish();
    std::string latencyText(int latencyMs) const;

    GameContext& game_;
    CalibrationWheel wheel_;
    TimingWheel look_;
    std::vector<double> offsetsMs_;
    bool running_ = false;
    std::shared_ptr<platform::Text> count_, result_;
    std::shared_ptr<platform::ImageButton> tapZone_;
    std::shared_ptr<platform::LabelButton> again_;
};

}  // namespace quorvane
