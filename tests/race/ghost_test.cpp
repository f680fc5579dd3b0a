/*
 * Checks the ghost of the drag race at three levels: the saved file, the race scene that shows it,
 * and whole races with real physics. A made-up run is encoded to bytes, perhaps damaged, written
 * to a temporary folder and read back with the record time it must belong to. The scene tests put
 * the same bytes in place before the race is entered, then step it frame by frame with the world
 * held still, so that poses and times can be worked out by hand. The last test boots the game
 * twice on one folder, so that the second race meets the ghost the first one left. Frame counts
 * turn into times at 30 frames a second.
 */
#include "race_fixture.h"

#include "file_size_limit.h"

#include "race/ghost_run.h"
#include "race/time_trial_rules.h"

#include <platform/json_store.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <sstream>

namespace quorvane_test {
namespace {

using quorvane::GhostRun;
using quorvane::RigPose;
using quorvane::SaveRecord;

// The track runs towards negative x, so a place past the line is a smaller number: kLine - 1 is
// one unit over it.
constexpr float kLine = -25000;
constexpr long long kRecordMs = 3000;
// A size limit of 1 GiB, far above what these tests write, so that a load never fails for its
// size.
constexpr std::size_t kAnySize = std::size_t{1} << 30;

// A short run whose every number differs, so that a pose read from the wrong place shows.
GhostRun sampleRun(long long recordMs = kRecordMs, std::size_t frames = 3) {
    // For frame 1, part 2, n is 120, which gives x 80, y 162 and a rotation of about 17.1. The
    // numbers stay distinct while a rig has at most ten drawn parts; with an eleventh, part 10 of
    // one frame would equal part 0 of the next.
    GhostRun run{recordMs, std::vector<RigPose>(frames)};
    for (std::size_t f = 0; f < frames; ++f) {
        for (std::size_t p = 0; p < quorvane::kDrawnParts.size(); ++p) {
            const float n = static_cast<float>(100 * f + 10 * p);
            run.frames[f][p] = {200 - n, 150 + n / 10, n / 7};
        }
    }
    return run;
}

std::string encoded(const GhostRun& run = sampleRun()) {
    return quorvane::encodeGhost(run);
}

// The assertion ends only this helper, not the test that called it: after a failed write the test
// goes on and fails again further down.
void writeGhostFile(const std::filesystem::path& dir, const std::string& bytes) {
    ASSERT_TRUE(platform::JsonStore(dir).saveBytes(quorvane::kGhostFile, bytes));
}

std::string readGhostFile(const std::filesystem::path& dir) {
    return platform::JsonStore(dir).loadBytes(quorvane::kGhostFile, kAnySize).bytes;
}

struct DamageCase {
    const char* what;
    std::function<std::string()> bytes;  // nothing written when it gives no bytes at all
};

// Each entry builds its bytes when its turn comes. The cuts and patches rest on the file's layout:
// the header is longer than 10 bytes, the version lies at byte 4 and the four bytes of the frame
// count begin at byte 16. A change of layout must move these offsets too, or the cases damage
// something other than they say.
const DamageCase kDamage[] = {
    {"missing", [] { return std::string(); }},
    {"truncated in a frame", [] { return encoded().substr(0, encoded().size() - 5); }},
    {"truncated in the header", [] { return encoded().substr(0, 10); }},
    {"garbage", [] { return std::string("{\"not\": \"a ghost\"} and then some more text to pass the header"); }},
    {"trailing bytes", [] { return encoded() + "x"; }},
    {"unknown version", [] { return std::string(encoded()).replace(4, 1, 1, '\x09'); }},
    {"a frame count far beyond the file", [] { return std::string(encoded()).replace(16, 4, 4, '\xff'); }},
    {"no frames", [] { return encoded(sampleRun(kRecordMs, 0)); }},
    {"a pose that is not a number",
     [] {
         GhostRun run = sampleRun();
         // The file keeps its full length and a correct frame count, so the value itself has to be
         // looked at to turn it down.
         run.frames[1][2].y = std::numeric_limits<float>::quiet_NaN();
         return encoded(run);
     }},
    {"the run of another record", [] { return encoded(sampleRun(kRecordMs + 1)); }},
};

TEST(GhostFile, ADamagedMissingOrForeignFileGivesNoGhostAndOneLine) {
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        // An empty string means no file at all, not a file of zero bytes.
        if (const std::string bytes = c.bytes(); !bytes.empty()) writeGhostFile(dir.path(), bytes);
        std::ostringstream log;
        EXPECT_FALSE(quorvane::loadGhost(platform::JsonStore(dir.path()), kRecordMs, log));
        const std::string lines = log.str();
        // Exactly one line for each kind of damage: silence would hide the loss, and a second line
        // would count as a failure too.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    }
}

TEST(GhostFile, AWholeFileLoadsBackAsSavedWithoutALine) {
    TempDir dir;
    writeGhostFile(dir.path(), encoded());
    std::ostringstream log;
    EXPECT_EQ(quorvane::loadGhost(platform::JsonStore(dir.path()), kRecordMs, log), sampleRun());
    EXPECT_EQ(log.str(), "");
}

// What a kill leaves while a new record of 2 s replaces the one of 3 s: the ghost found is the
// ghost of the record that was stored, and the staged file is gone after the load.
TEST(GhostFile, AKillAtAnyMomentOfANewRecordLeavesTheStoredRecordsGhost) {
    // The runs differ in record time and in length, 3 frames against 5, so neither can pass for
    // the other.
    const GhostRun oldRun = sampleRun(kRecordMs), newRun = sampleRun(2000, 5);
    // The flags build up in the order of a real save: stage, save the record, settle. No record is
    // written here; `recordSaved` only chooses which run's time is handed to the load, as the
    // stored record would.
    struct Moment {
        const char* what;
        bool staged;       // the new ghost written beside the old one
        bool recordSaved;  // the new record written
        bool settled;      // the new ghost put in place
    };
    const Moment moments[] = {
        {"before anything", false, false, false},
        {"after the ghost was staged", true, false, false},
        {"after the record was saved", true, true, false},
        {"after the ghost was settled", true, true, true},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        TempDir dir;
        const platform::JsonStore store(dir.path());
        writeGhostFile(dir.path(), encoded(oldRun));
        if (m.staged) {
            ASSERT_TRUE(quorvane::stageGhost(store, newRun));
        }
        if (m.settled) {
            ASSERT_TRUE(quorvane::settleGhost(store, true, true));
        }
        const GhostRun& expected = m.recordSaved ? newRun : oldRun;
        std::ostringstream log;
        // In the third moment the old ghost is still in the main file and the new one only staged.
        // Asked for 2000 ms, the load has to find the staged run; asked for 3000 ms in the second
        // moment, it has to pass that one over.
        EXPECT_EQ(quorvane::loadGhost(store, expected.recordMs, log), expected) << log.str();
        EXPECT_EQ(store.loadBytes(quorvane::kNextGhostFile, kAnySize).status, platform::LoadStatus::missing);
    }
}

class GhostRace : public RaceTest {
protected:
    // A record of 3 s, and a ghost file of it unless `ghostBytes` is empty.
    void enterWithGhost(const std::string& ghostBytes, bool ghostOn = true) {
        // The high score is kept in seconds, so 3000 ms becomes 3.0; the cast comes before the
        // division, or a record of 2500 ms would be cut to 2. The ghost file has to be there
        // before the scene is entered, since the ghost stands on the track from then on.
        SaveRecord r;
        r.highScore = static_cast<double>(kRecordMs) / 1000;
        r.splitTimes = {1, 1.5, 2, 2.5};
        r.ghostOn = ghostOn;
        if (!ghostBytes.empty()) writeGhostFile(data.path(), ghostBytes);
        enterScene(r, "dragrace");
    }
    // The world held still from the start signal; the player is moved over the line after
    // `framesToGo` frames.
    void raceThrough(int framesToGo) {
        // The pause comes after the signal, and from then on only the frame count decides the race
        // time. The move itself finishes nothing: it takes one more frame for the race to notice,
        // so a call with 60 runs 61 frames after the signal's.
        untilStartSignal();
        race().world().pause();
        frames(framesToGo);
        putPlayerAt(kLine - 1);
        frames(1);
        ASSERT_EQ(race().progress(), quorvane::RaceProgress::finished);
    }
    // Reads the ghost back from what is on screen. The group's children have to be in the order of
    // the parts in a RigPose, as they are matched by index; `at` throws if there are fewer of
    // them.
    RigPose ghostPose() {
        RigPose pose;
        const auto& parts = find<platform::Group>("ghost")->children();
        for (std::size_t i = 0; i < pose.size(); ++i) pose[i] = {parts.at(i)->x, parts.at(i)->y, parts.at(i)->rotation};
        return pose;
    }
};

TEST_F(GhostRace, IsSavedOnlyWhenTheRunSetsANewRecord) {
    enterWithGhost(encoded());
    raceThrough(120);  // 4 s: slower than the record
    EXPECT_EQ(readGhostFile(data.path()), encoded()) << "a slower run leaves the record's ghost";

    goTo("menu");
    goTo("dragrace");
    untilStartSignal();
    // Taken in the signal's frame, before anything has moved, because that is where the recording
    // has to begin.
    const RigPose standing = quorvane::poseOf(race().player());
    raceThrough(60);  // 2 s
    const long long newRecord = quorvane::wholeMs(race().raceTimeMs());
    // The load below asks for this time, so it must differ from the old record's, or the old ghost
    // could answer for the new one.
    ASSERT_LT(newRecord, kRecordMs);
    std::ostringstream log;
    const auto saved = quorvane::loadGhost(platform::JsonStore(data.path()), newRecord, log);
    ASSERT_TRUE(saved) << log.str();
    EXPECT_EQ(saved->recordMs, quorvane::recordMsOf(record().highScore));
    EXPECT_EQ(saved->frames.size(), 62u) << "the signal's frame, the 60 after it and the finishing one";
    EXPECT_EQ(saved->frames.front(), standing);
    EXPECT_EQ(saved->frames.back(), quorvane::poseOf(race().player())) << "the finishing frame is the last";
}

// The disk full for the ghost but not for the record: the record stands without a ghost, the
// old record's ghost goes with it, and the sheet says so.
TEST_F(GhostRace, ARecordSavedWithoutItsGhostLeavesNoGhostAndSaysSo) {
    enterWithGhost(encoded());
    untilStartSignal();
    race().world().pause();
    frames(60);
    putPlayerAt(kLine - 1);
    {
        // The limit covers just the finishing frame, in which both files are written. It is lifted
        // at the end of the block, before the results are read. Should the record grow past 5000
        // bytes or the ghost shrink below that, the test would no longer tell the two apart.
        FileSizeLimit full(5000);  // the record's 3.5 KB fit, the ghost's 6.7 KB do not
        frames(1);
    }
    ASSERT_EQ(race().progress(), quorvane::RaceProgress::finished);
    const auto stored = platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table;
    EXPECT_EQ(quorvane::recordMsOf(stored["highScore"].get<double>()), quorvane::wholeMs(race().raceTimeMs()));
    EXPECT_EQ(platform::JsonStore(data.path()).loadBytes(quorvane::kGhostFile, kAnySize).status,
              platform::LoadStatus::missing);
    ASSERT_TRUE(find("ghostlost"));
    EXPECT_TRUE(find("ghostlost")->isShown());
}

TEST_F(GhostRace, StandsInItsFirstFrameBehindThePlayerAndFollowsItsRunFrameByFrame) {
    const GhostRun run = sampleRun();
    enterWithGhost(encoded(run));
    const auto ghost = find("ghost");
    ASSERT_TRUE(ghost);
    EXPECT_FLOAT_EQ(ghost->alpha, 0.5f);
    const platform::Group& world = *ghost->parent();
    // Its place in the world is directly before the player's, so it is drawn just behind, with
    // nothing in between.
    EXPECT_EQ(world.indexOf(ghost.get()) + 1, world.indexOf(find("player").get()));
    EXPECT_EQ(ghostPose(), run.frames[0]);

    untilStartSignal();
    EXPECT_EQ(ghostPose(), run.frames[0]) << "the signal's frame";
    // The signal's frame is frame 0, so the sample's three frames last for two more steps. The
    // ghost is still visible in frame 2 and hidden in the one after.
    for (std::size_t f = 1; f < run.frames.size(); ++f) {
        frames(1);
        EXPECT_EQ(ghostPose(), run.frames[f]) << "frame " << f;
    }
    EXPECT_TRUE(find("ghost")->visible);
    frames(1);
    EXPECT_FALSE(find("ghost")->visible) << "a run that is over has left the track";
}

// A ghost riding 10 units a frame from x 1000: in frame 30 its rear wheel is at 700, and it
// reaches 600 ten frames later. The timing wheel rides 135 units behind the player's rear wheel.
GhostRun steadyRun() {
    // 300 frames last well beyond frame 40, the furthest one the mark's gap has to look ahead to.
    GhostRun run{kRecordMs, std::vector<RigPose>(300)};
    for (std::size_t f = 0; f < run.frames.size(); ++f) {
        for (auto& part : run.frames[f]) part = {1000 - 10 * static_cast<float>(f), 200, 0};
    }
    return run;
}

// The ghost is at 700 in every case. With the player at 600 the timing wheel is at 735 and covers
// it, and the ten frames to 600 make a third of a second, shown as 0.3. At 450 the wheel is at
// 585, 115 units away from the ghost. At 800 the ghost is ahead of the player and there is no gap
// to tell.
struct MarkCase {
    const char* name;
    float playerX;
    const char* mark;  // null: none shown
};

class GhostMark : public GhostRace, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(GhostMark, TellsTheGapOnlyWhereTheWheelHidesTheGhost) {
    enterWithGhost(encoded(steadyRun()));
    untilStartSignal();
    // 29 frames and the one after the move make frame 30, counted from the signal's frame as 0.
    // The player is moved before that last step so that the mark is worked out from the new place.
    frames(29);
    putPlayerAt(GetParam().playerX);
    frames(1);
    const auto mark = find<platform::Text>("ghostmark");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->isShown(), GetParam().mark != nullptr);
    if (GetParam().mark) {
        EXPECT_EQ(mark->text(), GetParam().mark);
    }
}

INSTANTIATE_TEST_SUITE_P(Race, GhostMark,
                         ::testing::Values(MarkCase{"BehindTheWheel", 600, "Ghost 0.3 s behind"},
                                           MarkCase{"ClearOfTheWheel", 450, nullptr},
                                           MarkCase{"AheadOfThePlayer", 800, nullptr}),
                         [](const auto& test) { return std::string(test.param.name); });

// `SwitchedOff` has a whole ghost file and only the setting against it; the other cases have the
// setting on and no usable file.
struct AbsentCase {
    const char* name;
    std::string bytes;
    bool ghostOn;
};

class NoGhost : public GhostRace, public ::testing::WithParamInterface<AbsentCase> {};

TEST_P(NoGhost, RacesWithoutOne) {
    enterWithGhost(GetParam().bytes, GetParam().ghostOn);
    EXPECT_FALSE(find("ghost"));
    // About one second, well under the record of 3 s, so the sheet has to announce a new record
    // even though no ghost was there.
    raceThrough(30);
    EXPECT_EQ(find<platform::Text>("levelscore")->text(), "New Record!");
}

INSTANTIATE_TEST_SUITE_P(Race, NoGhost,
                         ::testing::Values(AbsentCase{"SwitchedOff", encoded(), false}, AbsentCase{"Missing", "", true},
                                           AbsentCase{"Truncated", encoded().substr(0, 30), true},
                                           AbsentCase{"Garbage", std::string(200, '\x07'), true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A drag race with real physics, the perfect bot at the wheel, from the start signal to the
// finishing frame: the player's pose and the ghost's in every frame.
struct Played {
    double raceMs = 0;
    std::vector<RigPose> player, ghost;
    bool ghostShown = false;  // in the last frame
};

// Plays one race on the save folder `dir` and closes the game on return, so a second call boots
// afresh and sees only what was saved. The seed 7 goes to both the game and the bot; the two races
// can be compared only while it is the same in each.
Played playDragRace(const std::filesystem::path& dir) {
    quorvane::Game booted(headlessConfig(dir, 7));
    platform::App& app = booted.app();
    app.scenes().gotoScene("dragrace");
    quorvane::RaceBot bot(app, quorvane::BotSkill::perfect, 7);
    Played played;
    // False as long as no race is on screen, so the loop also waits through the change of scene.
    const auto over = [&app] {
        const auto* race = quorvane::raceOnScreen(app.scenes());
        return race && race->progress() != quorvane::RaceProgress::racing;
    };
    // At most 3600 frames, two minutes, in case the race never ends. The test for the end comes
    // before each step, so the finishing frame is still recorded by the body.
    for (int i = 0; i < 120 * 30 && !over(); ++i) {
        app.advanceFrames(1);
        auto* race = dynamic_cast<quorvane::RaceScene*>(app.scenes().current());
        // Frames before the start signal are left out, which makes entry 0 the signal's frame, as
        // in a saved run.
        if (!race || race->drive().state() == quorvane::DriveState::waiting) continue;
        played.player.push_back(quorvane::poseOf(race->player()));
        if (const auto ghost = std::dynamic_pointer_cast<platform::Group>(race->view().findByName("ghost"))) {
            RigPose pose;
            for (std::size_t p = 0; p < pose.size(); ++p) {
                const auto& part = *ghost->children().at(p);
                pose[p] = {part.x, part.y, part.rotation};
            }
            played.ghost.push_back(pose);
            played.ghostShown = ghost->visible;
        }
        played.raceMs = race->raceTimeMs();
    }
    return played;
}

TEST(GhostReplay, TheSameRaceAgainRidesExactlyWithItsGhostAndEndsTheSame) {
    TempDir dir;
    const Played first = playDragRace(dir.path());
    ASSERT_EQ(first.ghost.size(), 0u) << "no record, no ghost";
    std::ostringstream log;
    const auto saved = quorvane::loadGhost(platform::JsonStore(dir.path()), quorvane::wholeMs(first.raceMs), log);
    ASSERT_TRUE(saved) << log.str();
    // Comparing the vectors checks their lengths too, so a frame missing at either end fails.
    // Within EXPECT_TRUE a failure prints the message instead of hundreds of poses.
    EXPECT_TRUE(saved->frames == first.player) << "the run recorded frame by frame";

    const Played second = playDragRace(dir.path());
    EXPECT_TRUE(second.ghost == first.player) << "the ghost in frame N where the record run was in frame N";
    // Both runs have the same number of frames, so the ghost has its last frame just as the player
    // finishes; one frame fewer in the recording and it would already be hidden.
    EXPECT_TRUE(second.ghostShown) << "in the finishing frame, the record run's own";
    EXPECT_TRUE(second.player == first.player) << "the ghost moves nothing of the player's";
    EXPECT_EQ(second.raceMs, first.raceMs);
}

}  // namespace
}  // namespace quorvane_test
