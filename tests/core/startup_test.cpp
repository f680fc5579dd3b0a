#include "game_fixture.h"

#include "core/back_key.h"
#include "core/level_catalogue.h"
#include "core/level_file.h"
#include "file_size_limit.h"
#include "stand_in_scene.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

using quorvane_test::GameTest;

void standIns(quorvane::GameContext& game) {
    for (const char* name : {"splash", "menu", "levelselect", "level1", "level1metspin", "dragrace", "shop1",
                             "powerups", "opties", "bingo", "ads2"}) {
        quorvane_test::defineStandIn(game, name);
    }
}

// Streams the whole file into a string. A file that cannot be opened gives an empty string, which
// nlohmann::json::parse rejects with an exception, so a missing file fails the test instead of
// passing as an empty record.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class StartUpTest : public GameTest {
protected:
    // Returns what boot alone prints to standard output. GoogleTest allows one capture of a stream
    // at a time, so a caller must not have its own capture of standard output running; one of
    // standard error may run alongside.
    std::string bootCapturingOutput() {
        ::testing::internal::CaptureStdout();
        boot(standIns);
        return ::testing::internal::GetCapturedStdout();
    }
    std::filesystem::path file(const std::string& name) const { return data.path() / name; }
};

TEST_F(StartUpTest, FirstLaunchWritesAFreshRecordTheCataloguesAndShowsTheSplash) {
    const std::string out = bootCapturingOutput();
    EXPECT_NE(out.find("Default settings created"), std::string::npos);
    EXPECT_EQ(app->scenes().currentName(), "splash");
    const auto stored = nlohmann::json::parse(readFile(file(quorvane::kSettingsFile)));
    EXPECT_EQ(stored, quorvane::toJson(quorvane::freshRecord()));
    // The comparison above takes its expected value from toJson and would accept a wrong type
    // written there, so some types are checked on their own.
    EXPECT_TRUE(stored["musicOn"].is_boolean());
    EXPECT_TRUE(stored["playerName"].is_string());
    EXPECT_TRUE(stored["bingovolgorde"].is_array() && stored["bingovolgorde"].empty());
    EXPECT_TRUE(std::filesystem::exists(file("outfitdata.json")));
    for (int id : quorvane::levelWriteOrder())
        EXPECT_TRUE(std::filesystem::exists(file(quorvane::levelFileName(id)))) << id;
}

TEST_F(StartUpTest, LaterLaunchReadsTheRecordAndWritesTheSameContentBack) {
    auto record = quorvane::freshRecord();
    // A negative sum and a fractional score have to come through loading unchanged: not raised to
    // 0, not rounded to 12.
    record.money = -5000;
    record.highScore = 12.5;
    record.levels = 3;
    writeSettings(record);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before boot opens it.
    std::ofstream(file("outfitdata.json")) << "{\"stale\": true}";
    const std::string out = bootCapturingOutput();
    EXPECT_NE(out.find("settings loaded"), std::string::npos);
    EXPECT_EQ(game->myGameSettings, record);
    EXPECT_EQ(nlohmann::json::parse(readFile(file(quorvane::kSettingsFile))), quorvane::toJson(record));
    EXPECT_FALSE(nlohmann::json::parse(readFile(file("outfitdata.json"))).contains("stale"));  // rewritten every launch
}

TEST_F(StartUpTest, UnreadableRecordIsKeptAsABackupBeforeAFreshOneReplacesIt) {
    const std::string broken = "{\"geld\": 123456, \"tokens\": 4,";  // cut off mid-write
    std::ofstream(file(quorvane::kSettingsFile)) << broken;
    bootCapturingOutput();
    EXPECT_EQ(game->myGameSettings, quorvane::freshRecord());
    std::vector<std::filesystem::path> backups;
    for (const auto& entry : std::filesystem::directory_iterator(data.path())) {
        if (entry.path().filename().string().starts_with("myGameSettings.unreadable-")) backups.push_back(entry.path());
    }
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(readFile(backups[0]), broken);
}

// Files in the data folder whose names start with `prefix`.
std::vector<std::string> filesStartingWith(const std::filesystem::path& dir, const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

// Set aside by a rename, the unreadable record needs no room on a full disk, however large.
TEST_F(StartUpTest, UnreadableRecordOnAFullDiskIsMovedAsideWhole) {
    // The 600 padding characters alone take the record past the limit of 256 set below, so a
    // backup made by copying would be cut short.
    const std::string broken = "{\"geld\": 123456, \"tokens\": 4, \"pad\": \"" + std::string(600, 'x') + "\",";
    std::ofstream(file(quorvane::kSettingsFile)) << broken;
    {
        quorvane_test::FileSizeLimit full(256);  // too small for a copy, and for the fresh record
        boot(standIns);
    }
    EXPECT_EQ(game->myGameSettings, quorvane::freshRecord());
    const auto backups = filesStartingWith(data.path(), "myGameSettings.unreadable-");
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(readFile(file(backups[0])), broken);
    // The fresh record could not be written during boot; the game goes on with it in memory and
    // reports the failed save here.
    EXPECT_TRUE(game->takeSaveNotice());
    record().money = 1;
    game->save();  // room again
    EXPECT_EQ(nlohmann::json::parse(readFile(file(quorvane::kSettingsFile)))["geld"], 1);
}

// Saves that keep failing (a read-only folder, a full disk) are told on every screen where one
// fails, once a screen and for a few seconds, not at each save.
TEST_F(StartUpTest, AFailedSaveIsToldOnEachScreenWhereOneFailsOnce) {
    boot(standIns);
    std::filesystem::remove(file(quorvane::kSettingsFile));
    // With a folder that is not empty under the record's name, a save can neither open that name
    // for writing nor rename a file over it, so it fails until the folder is removed.
    std::filesystem::create_directories(file(quorvane::kSettingsFile) / "in the way");
    for (const char* screen : {"menu", "shop1", "powerups", "bingo", "dragrace"}) {
        SCOPED_TRACE(screen);
        goTo(screen);
        EXPECT_FALSE(game->saveBannerShown());
        record().money += 100;
        EXPECT_FALSE(game->save());
        EXPECT_TRUE(game->saveBannerShown());
        // Long enough for the banner to go, so that the second failure starts with none showing
        // and a banner after it would be a new one.
        ms(3500);
        EXPECT_FALSE(game->saveBannerShown());
        record().money += 100;
        game->save();
        EXPECT_FALSE(game->saveBannerShown()) << "told once on this screen";
    }
    std::filesystem::remove_all(file(quorvane::kSettingsFile));
    goTo("menu");
    EXPECT_TRUE(game->save());
    EXPECT_FALSE(game->saveBannerShown());
}

TEST_F(StartUpTest, FolderInPlaceOfTheRecordIsTriedOnceAndLeftAlone) {
    std::filesystem::create_directories(file(quorvane::kSettingsFile) / "keep");
    ::testing::internal::CaptureStderr();
    bootCapturingOutput();
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("left untouched"), std::string::npos) << err;
    EXPECT_EQ(err.find("kept as"), std::string::npos);
    EXPECT_LE(std::count(err.begin(), err.end(), '\n'), 4) << err;
    EXPECT_TRUE(std::filesystem::is_directory(file(quorvane::kSettingsFile) / "keep"));
    EXPECT_EQ(app->scenes().currentName(), "splash");
}

TEST_F(StartUpTest, AStoredRecordWithBrokenFieldsIsMendedAndWrittenBack) {
    nlohmann::json stored = quorvane::toJson(quorvane::freshRecord());
    stored.erase("tokens");
    // at1 counts from 1, so the 99 is the entry read back below with at1(outfit, 2). It comes back
    // as 1, while the valid geld of 777 is kept: one broken field does not cost the player the
    // others.
    stored["outfit"] = {1, 99, 1, 1, 1, 9, 1};
    stored["geld"] = 777;
    platform::JsonStore(data.path()).save(quorvane::kSettingsFile, stored);
    bootCapturingOutput();
    EXPECT_EQ(game->myGameSettings.tokens, 1);
    EXPECT_EQ(quorvane::at1(game->myGameSettings.outfit, 2), 1);
    EXPECT_EQ(game->myGameSettings.money, 777);
    EXPECT_EQ(nlohmann::json::parse(readFile(file(quorvane::kSettingsFile)))["tokens"], 1);
}

TEST_F(StartUpTest, AdvertListenerMarksALoadedAdvertAndIgnoresErrors) {
    boot(standIns);
    EXPECT_FALSE(globals().adLoaded);
    // Calls the listener by hand before the local service's own load at 1.5 s, which would set the
    // flag and spoil these checks. The first value marks an error: with it even "loaded" leaves
    // the flag alone, and without it "shown" does too.
    booted->startUp().adListener({true, "loaded"});
    EXPECT_FALSE(globals().adLoaded);
    booted->startUp().adListener({false, "shown"});
    EXPECT_FALSE(globals().adLoaded);
    ms(1600);  // the local advert service loads after 1.5 s
    EXPECT_TRUE(globals().adLoaded);
}

TEST_F(StartUpTest, GoingToTheBackgroundWritesTheRecord) {
    boot(standIns);
    goTo("menu");
    record().money = 4321;  // changed in memory only
    app->setInBackground(true);
    // Read from disk by a separate store. A missing geld would give the default 0, so 4321 proves
    // that the write took place.
    const auto stored = platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table;
    EXPECT_EQ(stored.value("geld", 0), 4321);
}

class BackKeyTest : public StartUpTest {};

TEST_F(BackKeyTest, ReleasedBackOrMenuIsHandledOnEveryScreenAndOtherKeysAreNot) {
    boot(standIns);
    goTo("levelselect");
    struct Case {
        std::string key;
        platform::KeyPhase phase;
        bool handled;
    };
    // The same key gives false on its press and true on its release, so one stroke is acted on
    // once.
    const Case cases[] = {{"back", platform::KeyPhase::down, false},  {"menu", platform::KeyPhase::down, false},
                          {"Space", platform::KeyPhase::up, false},   {"back", platform::KeyPhase::up, true},
                          {"pad back", platform::KeyPhase::up, true}, {"pad east", platform::KeyPhase::up, false},
                          {"menu", platform::KeyPhase::up, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(quorvane::handleBackKey(*game, {c.key, c.phase}), c.handled) << c.key;
    }
}

}  // namespace

namespace {

TEST(LevelFile, MissingOrDamagedFileGivesTheBuiltInLevel) {
    quorvane_test::TempDir data;
    platform::JsonStore store(data.path());
    const auto& builtIn = *quorvane::levelById(102);
    EXPECT_EQ(quorvane::loadLevelFile(store, 102), builtIn);  // missing
    std::ofstream(data.path() / quorvane::levelFileName(102)) << "{\"length\": 31250, \"background\": ";
    EXPECT_EQ(quorvane::loadLevelFile(store, 102), builtIn);  // cut off
    auto damaged = quorvane::toJson(builtIn);
    // Still valid JSON, so parsing succeeds and the short profile has to be noticed by a check of
    // the contents.
    damaged["Q2speed"] = {250, 650};
    store.save(quorvane::levelFileName(102), damaged);
    EXPECT_EQ(quorvane::loadLevelFile(store, 102), builtIn);  // a profile too short
    auto edited = quorvane::toJson(builtIn);
    // Differs from the built-in text, so the result can only have come from the file.
    edited["introtext"] = "Edited Wheelie";
    store.save(quorvane::levelFileName(102), edited);
    EXPECT_EQ(quorvane::loadLevelFile(store, 102).introtext, "Edited Wheelie");  // a sound file is taken as it is
}

}  // namespace
