#include "core/startup.h"

#include "core/back_key.h"
#include "core/level_catalogue.h"
#include "core/outfit_catalogue.h"
#include "core/screen_keys.h"
#include "core/scene_names.h"

#include <platform/json_store.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <iostream>

namespace quorvane {
namespace {

// A name no earlier backup has, so a later bad file never replaces an earlier backup.
std::string backupName(int attempt) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return "myGameSettings.unreadable-" + std::to_string(ms) + (attempt > 1 ? "-" + std::to_string(attempt) : "") +
           ".json";
}

// Renames the unreadable record aside (a copy of a huge file would fill the disk); the backup's
// name, or nothing if it could not be moved. Only a name already taken is worth another try.
std::optional<std::string> keepAside(const platform::JsonStore& store) {
    std::string name = backupName(1);
    std::error_code error;
    for (int attempt = 2; std::filesystem::exists(store.pathOf(name), error) && attempt < 100; ++attempt)
        name = backupName(attempt);
    if (!store.moveAside(kSettingsFile, name)) return std::nullopt;
    return name;
}

void noteAdEvent(Globals& globals, const platform::AdEvent& event) {
    if (event.isError) return;
    if (event.phase == "loaded") globals.adLoaded = true;
}

}  // namespace

void StartUp::run() {
    game_.app.setStatusBar(false);
    game_.globals = Globals{};
    if (const int removed = game_.app.store().removeLeftovers())
        std::cerr << "settings: removed " << removed << " temporary files of interrupted saves\n";
    loadSettings();
    prepareAdvert();
    if (game_.app.platformName() == "Android") {
        keyHandler_ =
            game_.app.addKeyListener([this](const platform::KeyEvent& key) { return handleBackKey(game_, key); });
    }
    screenKeys_ =
        game_.app.addKeyListener([this](const platform::KeyEvent& key) { return handleScreenKey(game_, key); });
    backgroundSave_ = game_.app.addBackgroundListener([this](bool inBackground) {
        if (inBackground) game_.save();  // a phone may end the app without a word once it is away
    });
    writeCatalogues();
    game_.app.scenes().gotoScene(scene::splash);
}

void StartUp::loadSettings() {
    auto& store = game_.app.store();
    const platform::LoadResult loaded = store.load(kSettingsFile);
    if (loaded.status == platform::LoadStatus::ok) {
        RepairedRecord repaired = repairRecord(loaded.table);
        for (const auto& line : repaired.repairs) std::cerr << "settings: " << line << "\n";
        game_.myGameSettings = std::move(repaired.record);
        std::cout << "settings loaded" << std::endl;
        game_.save();
        return;
    }
    game_.myGameSettings = freshRecord();
    if (loaded.status == platform::LoadStatus::undecodable) keepUnreadableRecord();
    game_.save();
    std::cout << "Default settings created" << std::endl;
}

// The player's file may still be rescued by hand: it is replaced only once it is safe aside.
void StartUp::keepUnreadableRecord() {
    if (const auto backup = keepAside(game_.app.store())) {
        std::cerr << "settings: " << kSettingsFile << " cannot be read; kept as " << *backup << "\n";
        return;
    }
    std::cerr << "settings: " << kSettingsFile
              << " cannot be read nor moved aside; it is left untouched and this run is not saved\n";
    game_.keepStoredRecordUntouched();
}

void StartUp::prepareAdvert() {
    auto& g = game_.globals;
    g.interstitialAppID = game_.settings.interstitialAppID;
    g.adLoaded = false;
    g.adProvider = "admob";
    // The listener holds the game's globals, not this start-up, which may be gone before an advert loads.
    game_.app.ads().init(g.adProvider, g.interstitialAppID,
                         [&globals = g](const platform::AdEvent& e) { noteAdEvent(globals, e); });
    game_.app.ads().load("interstitial", g.interstitialAppID, false);
}

void StartUp::adListener(const platform::AdEvent& event) {
    noteAdEvent(game_.globals, event);
}

// Derived from the tables in the code, so a file lost to a power cut is written again at the next
// start (and the race falls back to the built-in level meanwhile): no fsync for each of them.
void StartUp::writeCatalogues() {
    auto& store = game_.app.store();
    constexpr auto kRewritten = platform::JsonStore::Durability::rewrittenAtStart;
    store.save("outfitdata.json", outfitdata::toJson(), kRewritten);
    for (int id : levelWriteOrder()) store.save(levelFileName(id), toJson(*levelById(id)), kRewritten);
}

}  // namespace quorvane
