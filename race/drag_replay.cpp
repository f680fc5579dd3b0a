#include "race/drag_replay.h"

#include "race/race_config.h"
#include "race/race_scene.h"
#include "race/time_trial_rules.h"

#include <memory>

namespace quorvane {
namespace {

constexpr const char* kReplayScene = "dragreplay";
constexpr const char* kIdleScene = "replayidle";
constexpr double kChasedRecordSeconds = 0.001;  // never beaten: the replay saves no ghost or run

class IdleScene : public platform::Scene {};

// Gives the run's inputs to the race at the points they came: between frames, or inside a frame
// after its timers and before the race steps, where the feeder's own per-frame callback runs.
class InputFeeder {
public:
    InputFeeder(platform::App& app, const DragRun& run) : run_(run) {
        tick_ = app.scheduler().onFrame([this] { feed(true); });
    }
    void attach(RaceScene& race) { race_ = &race; }
    // Before the race goes: its frames must not reach a race that is no more.
    void stop() {
        tick_.cancel();
        race_ = nullptr;
    }
    // False once the race did not take an input.
    bool feed(bool inFrame) {
        if (!race_ || !problem_.empty()) return problem_.empty();
        for (; next_ < run_.inputs.size(); ++next_) {
            const RunInput& input = run_.inputs[next_];
            if (input.frame != race_->framesRun() || input.inFrame != inFrame) break;
            if (!race_->replayInput(input)) {
                problem_ = "the race did not take the input at frame " + std::to_string(input.frame);
                return false;
            }
        }
        return true;
    }
    bool allFed() const { return next_ == run_.inputs.size(); }
    const std::string& problem() const { return problem_; }

private:
    const DragRun& run_;
    RaceScene* race_ = nullptr;
    std::size_t next_ = 0;
    std::string problem_;
    platform::Subscription tick_;
};

ReplayVerdict runRace(platform::App& app, RaceScene& race, InputFeeder& feeder) {
    feeder.attach(race);
    while (race.progress() == RaceProgress::racing) {
        if (race.framesRun() > kMaxRunFrames) return {std::nullopt, "the run did not finish in time"};
        if (!feeder.feed(false)) break;
        app.frame();
    }
    if (!feeder.problem().empty()) return {std::nullopt, feeder.problem()};
    if (race.progress() == RaceProgress::fallen) return {std::nullopt, "the rider fell"};
    if (!feeder.allFed()) return {std::nullopt, "the run has inputs after its finish"};
    return {wholeMs(race.raceTimeMs()), {}};
}

}  // namespace

ReplayVerdict replayDragRun(platform::App& app, const DragRun& run) {
    GameContext game(app);
    game.keepStoredRecordUntouched();
    SaveRecord& record = game.myGameSettings;
    wearRunOutfit(run.rider, record);
    record.highScore = kChasedRecordSeconds;
    record.ghostOn = false;
    auto& scenes = app.scenes();
    scenes.define(kIdleScene, [] { return std::make_unique<IdleScene>(); });
    scenes.define(kReplayScene, [&game, &run] {
        return std::make_unique<RaceScene>(game, [&run](GameContext& g) {
            RaceConfig config = dragConfigInTheme(g, run.theme);
            config.startDelayMs = run.startDelayMs;
            return config;
        });
    });
    InputFeeder feeder(app, run);  // its callback before the race's, as a bot's in a script
    scenes.gotoScene(kReplayScene);
    app.frame();
    ReplayVerdict verdict{std::nullopt, "the race was not built"};
    if (auto* race = dynamic_cast<RaceScene*>(scenes.current())) verdict = runRace(app, *race, feeder);
    feeder.stop();
    scenes.gotoScene(kIdleScene);
    app.frame();
    scenes.removeScene(kReplayScene);
    app.frame();
    return verdict;
}

std::string replayRefusal(const ReplayVerdict& verdict, long long claimedMs) {
    if (!verdict.timeMs) return "the replay did not finish: " + verdict.problem;
    if (*verdict.timeMs != claimedMs) {
        return "the replay finished in " + std::to_string(*verdict.timeMs) + " ms, not " + std::to_string(claimedMs);
    }
    return {};
}

}  // namespace quorvane
