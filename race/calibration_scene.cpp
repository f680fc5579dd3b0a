/*
 * Lets the player tap along with a turning wheel and saves how early or late the taps come as the
 * game's latency setting. Showing the scene starts a round through begin(), as does the Again
 * button. Each frame turns the wheel, each touch or drive key goes to onTap(), and the last tap
 * needed calls finish(). The flag running_ decides whether frames and taps count.
 */
#include "race/calibration_scene.h"

#include "core/input_actions.h"
#include "core/scene_names.h"
#include "core/ui/button_looks.h"
#include "core/ui/ui_style.h"

#include <platform/app.h>

#include <cmath>
#include <string>

namespace quorvane {
namespace {

constexpr platform::Vec2 kWheelAt{130, 165};
constexpr float kPlateLeft = 255, kPlateTop = 24, kPlateWidth = 210, kPlateHeight = 236;
constexpr float kTextLeft = kPlateLeft + 14;
constexpr double kPerfectWithinMs = platform::Clock::kFrameMs / 2;  // the top's own frame
constexpr double kGoodWithinMs = 100;

// Early and late taps are rated alike, and the bounds belong to the better rating: 100 ms off is
// still good.
TapRating ratingOf(double offsetMs) {
    const double off = std::abs(offsetMs);
    return off <= kPerfectWithinMs ? TapRating::perfect : off <= kGoodWithinMs ? TapRating::good : TapRating::miss;
}

}  // namespace

void CalibrationScene::create(const platform::SceneParams&) {
    auto& runtime = game_.app.runtime();
    auto background = view().add(runtime.newImage("startscherm2.png"));
    background->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight / 2);
    platform::ImageButtonDef zone;
    zone.normal = zone.pressed = "karleeg.png";
    zone.width = platform::App::kContentWidth;
    zone.height = platform::App::kContentHeight;
    // The press counts, not the release, as the tap is the moment the finger lands. The age of the
    // event goes along so that onTap() can allow for it.
    zone.onPress = [this](const platform::TouchEvent& e) { onTap(e.ageMs); };
    // Added before the wheel and the buttons, so the zone that fills the screen lies beneath them.
    tapZone_ = view().add(std::make_shared<platform::ImageButton>(runtime, zone));
    tapZone_->placeTopLeft(0, 0);
    tapZone_->name = "calibration.tapzone";
    tapZone_->focusable = false;  // the drive keys tap along
    look_ = makeTimingWheel(runtime);
    look_.group->setPosition(kWheelAt.x, kWheelAt.y);
    view().insert(look_.group);
    addTexts();
    addButtons();
}

// On a plate like the pause card's, to be read over the house.
void CalibrationScene::addTexts() {
    auto& runtime = game_.app.runtime();
    auto plate = view().add(std::make_shared<platform::Rect>(kPlateWidth, kPlateHeight));
    plate->anchorX = plate->anchorY = 0;
    plate->setPosition(kPlateLeft, kPlateTop);
    plate->fill = platform::Color::rgb255(110, 78, 44);
    plate->stroke = platform::Color::rgb255(60, 40, 20);
    plate->strokeWidth = 3;
    const auto line = [&](const std::string& text, float size, float top) {
        auto t = view().add(runtime.newText(text, kMainFont, size));
        t->anchorX = 0;
        t->setPosition(kTextLeft, top);
        return t;
    };
    line("Timing", 30, 48);
    line("Tap along as the mark", 14, 84);
    line("reaches the top, eight times.", 14, 102);
    count_ = line("", 18, 140);
    count_->name = "calibration.count";
    count_->fill = platform::Color::rgb255(255, 220, 120);
    result_ = line("", 13, 176);
    result_->name = "calibration.result";
}

void CalibrationScene::addButtons() {
    auto& runtime = game_.app.runtime();
    platform::LabelButtonDef def;
    def.label = "Again";
    def.font = kMainFont;
    def.width = 90;
    def.height = 34;
    def.fontSize = 16;
    def.plate = kDarkBrown;
    def.onRelease = [this](const platform::TouchEvent&) { begin(); };
    again_ = view().add(std::make_shared<platform::LabelButton>(runtime, def));
    again_->name = "calibration.again";
    again_->placeTopLeft(kTextLeft, 206);
    auto back = view().add(std::make_shared<platform::ImageButton>(runtime, buttonLooks("home.png", "homeover.png")));
    back->name = "calibration.back";
    back->placeTopLeft(440, 280);
    back->onRelease = [this](const platform::TouchEvent&) { game_.app.scenes().gotoScene(scene::opties); };
}

void CalibrationScene::show(platform::Phase phase) {
    // Other phases are passed over, so one showing does not add the listeners twice or restart the
    // round.
    if (phase != platform::Phase::will) return;
    untilHide() += game_.app.scheduler().onFrame([this] { onFrame(); });
    untilHide() += game_.app.addKeyListener([this](const platform::KeyEvent& key) { return onKey(key); });
    begin();
}

// Clears whatever the last round left, and brings back the tap zone that finish() hid. Until there
// is a new result, the text shows the latency in use.
void CalibrationScene::begin() {
    wheel_ = CalibrationWheel{};
    offsetsMs_.clear();
    running_ = true;
    count_->setText("Taps: 0 of " + std::to_string(kCalibrationTaps));
    result_->setText("Now: " + latencyText(game_.myGameSettings.latencyMs));
    again_->visible = false;
    tapZone_->visible = true;
    look_.turnTo(0);
}

void CalibrationScene::onFrame() {
    // Frames still arrive after the round, and the wheel then stands where it stopped.
    if (!running_) return;
    wheel_.frame();
    look_.turnTo(wheel_.drawnAngle());
}

// While the wheel turns the drive keys tap along; afterwards keys work the buttons.
bool CalibrationScene::onKey(const platform::KeyEvent& key) {
    if (!running_ || raceAction(key.name) != InputAction::drive) return false;
    // Only the key going down is a tap. Its other phases are still reported as handled, so nothing
    // else acts on a drive key during the round.
    if (key.phase == platform::KeyPhase::down) onTap(key.ageMs);
    return true;
}

void CalibrationScene::onTap(double ageMs) {
    if (!running_) return;
    const double offset = wheel_.offsetMs(ageMs);
    offsetsMs_.push_back(offset);
    look_.showRating(ratingOf(offset));
    count_->setText("Taps: " + std::to_string(offsetsMs_.size()) + " of " + std::to_string(kCalibrationTaps));
    // Checked after the count is shown, so the last tap is also seen on screen.
    if (static_cast<int>(offsetsMs_.size()) >= kCalibrationTaps) finish();
}

void CalibrationScene::finish() {
    running_ = false;
    // With the zone hidden, further touches do not count as taps, and Again becomes available.
    tapZone_->visible = false;
    again_->visible = true;
    const auto latency = latencyOfTaps(offsetsMs_);
    // Without a usable latency the setting stays as it was and nothing is saved.
    if (!latency) {
        result_->setText("Too few taps kept time.");
        return;
    }
    // Set before save() is called, so that the new value is in the settings by then.
    game_.myGameSettings.latencyMs = *latency;
    game_.save();
    result_->setText("Saved: " + latencyText(*latency));
}

std::string CalibrationScene::latencyText(int latencyMs) const {
    if (latencyMs == 0) return "taps on time";
    // The sign becomes a word: 30 reads "taps 30 ms late" and -30 "taps 30 ms early".
    return "taps " + std::to_string(std::abs(latencyMs)) + " ms " + (latencyMs > 0 ? "late" : "early");
}

}  // namespace quorvane
