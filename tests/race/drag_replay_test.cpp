/*
 * Drives one drag race with a bot, loads the run the game kept for its record, and plays that run
 * again on a separate engine to see whether it gives the claimed time. SetUp does the driving, so
 * each test begins with a finished race and its kept run. The tests replay that run as it is, with
 * one thing changed, or twice on one engine.
 */
#include "race_fixture.h"

#include "race/drag_replay.h"
#include "race/time_trial_rules.h"

#include <platform/json_store.h>

#include <sstream>

namespace quorvane_test {
namespace {

using quorvane::DragRun;
using quorvane::RunInputKind;

constexpr int kRocket = 1;  // a slot boost with a count, fired by "B"

// One drag race by the perfect bot, a boost fired on the way, kept as the record's run.
class DragReplay : public RaceTest {
protected:
    void SetUp() override {
        RaceTest::SetUp();
        quorvane::SaveRecord start = withSlotBoost(kRocket);
        start.levels = 8;
        // Made first, as a script makes it: it taps before the race's frame, as a player's
        // touch comes between frames.
        quorvane::RaceBot bot(*app, quorvane::BotSkill::perfect, 1);
        enterScene(start, "dragrace");
        for (int i = 0; i < 9000 && race().progress() == quorvane::RaceProgress::racing; ++i) {
            // A boost on the way puts a second kind of input among the taps, which the replay has
            // to repeat on the right frame.
            if (i == 400) key("B");
            frames(1);
        }
        ASSERT_EQ(race().progress(), quorvane::RaceProgress::finished);
        std::ostringstream log;
        // If no run could be loaded, the empty one stands in for it and its time fails the next
        // check, with the log as the message.
        kept = quorvane::loadRecordRun(platform::JsonStore(data.path()), recordMs(), log).value_or(DragRun{});
        ASSERT_EQ(kept.timeMs, recordMs()) << log.str();
    }
    long long recordMs() const { return quorvane::recordMsOf(game->myGameSettings.highScore); }
    // A replay on an engine of its own, as the leaderboard runs it.
    quorvane::ReplayVerdict replay(const DragRun& run) {
        // A new folder and engine keep the player's save and the state of the first race out of
        // the replay.
        TempDir folder;
        platform::App engine(headlessConfig(folder.path()));
        return quorvane::replayDragRun(engine, run);
    }
    DragRun kept;
};

TEST_F(DragReplay, TheKeptRunReplaysToItsTimeWithTheInputsTheRaceTook) {
    EXPECT_EQ(kept.inputs, race().run().inputs);
    EXPECT_EQ(kept.rider.outfit, record().outfit);
    EXPECT_EQ(
        std::count_if(kept.inputs.begin(), kept.inputs.end(), [](auto& i) { return i.kind == RunInputKind::boost; }),
        1);
    const auto verdict = replay(kept);
    EXPECT_EQ(verdict.timeMs, kept.timeMs) << verdict.problem;
    EXPECT_EQ(quorvane::replayRefusal(verdict, kept.timeMs), "");
    EXPECT_NE(quorvane::replayRefusal(verdict, kept.timeMs - 1), "") << "a time a millisecond better is refused";
}

TEST_F(DragReplay, ARunChangedOnTheWayDoesNotReplayToTheClaimedTime) {
    struct Case {
        const char* name;
        std::function<void(DragRun&)> change;
    };
    // Each case changes one part of the run: its inputs, its start delay or its rider. The claimed
    // time stays the true one, so a refusal comes from the change alone.
    const std::vector<Case> cases = {
        {"a tap left out",
         [](DragRun& r) { r.inputs.erase(r.inputs.begin() + static_cast<long>(r.inputs.size() / 2)); }},
        {"the boost left out",
         [](DragRun& r) { std::erase_if(r.inputs, [](auto& i) { return i.kind == RunInputKind::boost; }); }},
        {"a later start", [](DragRun& r) { r.startDelayMs += 100; }},
        {"a faster chair",
         [](DragRun& r) {
             r.rider.boosts.at(0) = 1;  // Glasses: the best speeds ever bought
             r.rider.bestSpeed = {20, 20, 20, 20, 20};
         }},
        {"a tap before the start",
         [](DragRun& r) {
             r.inputs.insert(r.inputs.begin(), {1, RunInputKind::tap});
         }},
        {"a tap after the finish",
         [](DragRun& r) {
             // 300 frames is about 10 s after the last input.
             r.inputs.push_back({r.inputs.back().frame + 300, RunInputKind::tap});
         }},
    };
    for (const Case& c : cases) {
        // A copy, so that one case's change does not reach the next.
        DragRun changed = kept;
        c.change(changed);
        EXPECT_NE(quorvane::replayRefusal(replay(changed), kept.timeMs), "") << c.name;
    }
}

TEST_F(DragReplay, OneEngineReplaysRunAfterRunTheSame) {
    TempDir folder;
    platform::App engine(headlessConfig(folder.path()));
    EXPECT_EQ(quorvane::replayDragRun(engine, kept).timeMs, kept.timeMs);
    // The second time would differ if the first replay left something behind in the engine that
    // affects a race.
    EXPECT_EQ(quorvane::replayDragRun(engine, kept).timeMs, kept.timeMs);
    EXPECT_EQ(engine.scenes().find("dragreplay"), nullptr) << "the replay's race is gone again";
}

}  // namespace
}  // namespace quorvane_test
