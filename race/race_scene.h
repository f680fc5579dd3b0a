#pragma once
// The race scene: one machinery for every race, run with the configuration of its kind.

#include "core/drag_run.h"
#include "core/game_context.h"
#include "race/opponents.h"
#include "race/performance.h"
#include "race/photo_finish.h"
#include "race/race_controls.h"
#include "race/race_boost.h"
#include "race/race_config.h"
#include "race/race_hud.h"
#include "race/race_rules.h"
#include "race/result_sheet.h"
#include "core/rig/rig.h"
#include "race/tap_log.h"
#include "race/tap_report.h"
#include "race/timing_drive.h"

#include <platform/physics.h>
#include <platform/scene.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

// How a race stands: still run, over with a place, or lost by a fall.
enum class RaceProgress { racing, finished, fallen };

// Makes a race's configuration when its scene is built (the career race reads its level file).
using RaceConfigurator = std::function<RaceConfig(GameContext&)>;

class RaceScene : public platform::Scene {
public:
    RaceScene(GameContext& game, RaceConfigurator configure) : game_(game), configure_(std::move(configure)) {}

    void create(const platform::SceneParams& params) override;
    void show(platform::Phase phase) override;
    void hide(platform::Phase phase) override;
    // While racing, and once the finish photo shows: where a fall leads; through the ending first
    // after a win that it follows. Nothing after a fall or before the photo.
    platform::Back back() override;

    // What a test, a bot or a tool may look at.
    RaceProgress progress() const { return progress_; }
    bool photoShown() const { return photoShown_; }
    int place() const { return place_; }  // the player's current place; final once finished
    bool colourCycling() const { return colourCycling_.active(); }
    const platform::Group& camera() const { return *camera_; }  // the world group, which scrolls
    const RaceConfig& config() const { return config_; }
    const Performance& performance() const { return performance_; }
    const TimingDrive& drive() const { return *drive_; }
    const Rig& player() const { return player_; }
    const Opponents& opponents() const { return opponents_; }
    platform::physics::World& world() { return *world_; }
    const RaceBoost& boost() const { return *boost_; }
    double raceTimeMs() const { return raceTimeMs_; }
    const std::array<double, 4>& splitTimesMs() const { return splitTimesMs_; }  // for the drag race
    const PhotoFinish& photo() const { return *photo_; }
    const TapLog& tapLog() const { return tapLog_; }
    // The inputs of the race so far, with what it was built with.
    const DragRun& run() const { return run_; }
    // Frames the race has stepped: an input comes after that many, whether it came between
    // frames (a player's) or from a callback that runs before the race's own (a bot's).
    std::int64_t framesRun() const { return framesRun_; }
    // A replayed input, given as the player's would be; false when the race did not take it.
    bool replayInput(const RunInput& input);
    // Null once the race has started to hide.
    const RaceControls* controls() const { return controls_ ? &*controls_ : nullptr; }

private:
    void tearDown();
    void setUpRace();
    void buildTrack();
    void buildRacers();
    void buildScreen();
    void arrangeWorld();
    void startCallbacks();
    void stepWorld();
    void playOpening();

    void startSignal();
    void recordInput(RunInputKind kind, double ageMs = 0);
    void onDriveTap(double ageMs);
    // A tap rated as `ratedAgeMs` old: its age in the frame and the player's latency.
    bool takeTap(double ratedAgeMs);
    bool onBoost();
    void endBoost();
    void pulseHitLight();

    void stepTimingWheel();
    void moveCamera();
    void showSceneryOnScreen();
    void moveShadows();
    void checkFall();
    void keepStandings();
    void runRaceClock();
    void passSplit(int point);
    void revealSheet();
    void finish();
    void showPhoto();
    void onArrow();
    void openTapReport();
    void noteResult(bool lost);  // the race ended, lost or not
    void openAssists();

    float rearX() const { return player_.rearX(); }

    GameContext& game_;
    RaceConfigurator configure_;
    RaceConfig config_;
    Performance performance_;
    std::shared_ptr<platform::Group> camera_ = std::make_shared<platform::Group>();
    std::unique_ptr<platform::physics::World> world_;
    Rig player_;
    Opponents opponents_;
    std::optional<TimingDrive> drive_;
    std::optional<RaceBoost> boost_;
    platform::StreamId startSound_;

    std::shared_ptr<platform::Group> farLayer_, nearLayer_;
    std::shared_ptr<platform::Image> starterLegs_, starterBody_, finishLine_;
    std::shared_ptr<platform::Rect> groundLook_;
    std::vector<std::shared_ptr<platform::Image>> shadows_;  // the opponents', then the player's
    TimingWheel wheel_;
    BoostButton boostButton_;
    DistanceSign sign_;
    OpeningCover opening_;
    std::shared_ptr<platform::Text> placeText_;
    std::vector<platform::DisplayPtr> modeHud_;
    std::vector<platform::DisplayPtr> behindPlayer_;
    std::shared_ptr<platform::ImageButton> driveZone_;
    ResultSheet sheet_;
    TapLog tapLog_;
    TapReport tapReport_{game_.app};
    std::optional<PhotoFinish> photo_;
    std::optional<RaceStage> stage_;
    std::optional<RaceControls> controls_;

    RaceProgress progress_ = RaceProgress::racing;
    bool photoShown_ = false;
    bool endingDue_ = false;  // the photo is of a win that the ending follows
    int place_ = 0;

    DragRun run_;
    std::int64_t framesRun_ = 0;
    std::int64_t lastStepClockFrame_ = -1;
    double raceTimeMs_ = 0;
    double lastClockMs_ = -1;
    std::array<double, 4> splitTimesMs_{};
    int splitsPassed_ = 0;
    long colourFrame_ = 0;

    // The race's callbacks and timers, by the names the game gives them; all end when it hides.
    platform::Subscription physicsStep_, movecamera_, shadowFrame_, fallCheck_, stand_, raceFrame_, raceClock_,
        gameplay_;
    platform::Subscription starttimer_, poweruptimer_, photoTimer_;
    platform::Subscription pulse_;
    platform::Subscription colourCycling_;  // the rear wheel's, while a boost runs
};

// The race on screen; null while the current scene is none.
inline const RaceScene* raceOnScreen(const platform::SceneManager& scenes) {
    return dynamic_cast<const RaceScene*>(scenes.current());
}

}  // namespace quorvane
