#pragma once
// The one explicit game context every scene reaches: the engine, the globals that cross
// screens, and the save record `myGameSettings`. Nothing else is shared between scenes.

#include <platform/app.h>
#include <platform/display.h>
#include <platform/sound.h>
#include <platform/widgets.h>

#include <memory>
#include <string>

#include "core/save_record.h"
#include "core/scene_names.h"
#include "core/ui/save_banner.h"

namespace quorvane {

// Build settings: the advert unit and the leaderboards of the two phone platforms.
struct BuildSettings {
    std::string interstitialAppID = "quorvane-interstitial-local";
    std::string leaderboardAndroid = "quorvane.dragrace.android";
    std::string leaderboardIos = "quorvane.dragrace.ios";
};

// Lost or fallen races in a row on one level, counted for this session only: a player who
// comes back another day starts afresh, and the offer of the assists follows the sitting in
// which he struggles.
struct LossStreak {
    int slot = 0;  // the level's progress slot; 0 = none
    int count = 0;
    // A race at `slot` ended, lost or not; true when the assists are to be offered: from the
    // second loss in a row on that level on. A race of no level (slot 0) changes nothing.
    bool note(int raceSlot, bool lost) {
        if (raceSlot == 0) return false;
        count = !lost ? 0 : raceSlot == slot ? count + 1 : 1;
        slot = raceSlot;
        return count >= 2;
    }
};

// Values shared by the screens, set by the start-up and written only by their owners.
struct Globals {
    int selectedLevel = 0;        // level chosen in level select; 0 = none yet
    int interludesWithoutAd = 0;  // advert interludes passed without an advert since the last one shown
    bool adLoaded = false;        // while an interstitial advert is loaded and not yet shown
    LossStreak losses;
    // Where the assist page and the ending lead when they are left: the screen they came from,
    // or where that one would have led.
    std::string leadsBackTo = scene::opties;
    std::string adProvider = "admob";
    std::string interstitialAppID;
    // The menu music, loaded by the first menu and playing on across every screen.
    platform::StreamId backgroundMusic;
    int backgroundMusicChannel = 1;
    // The power-up screen's tile of the "Yahtzee Dices", for as long as that screen exists.
    std::weak_ptr<platform::ImageButton> diceButton;
};

class GameContext {
public:
    explicit GameContext(platform::App& engine, BuildSettings build = {})
        : app(engine), settings(std::move(build)), saveBanner_(engine) {}
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // Writes the whole record to "myGameSettings.json"; called right after every change. A failed
    // write keeps the record in memory, and the player is told: at once on the screen where it
    // failed (once a screen), and at the next menu (takeSaveNotice). True when the record was
    // written.
    bool save();
    // From now on save() writes nothing and counts as failed: the stored file stays as it is, to
    // be rescued by hand.
    void keepStoredRecordUntouched();
    // True once after saving began to fail, for the screen that tells the player; false again
    // until a save has succeeded and a later one fails.
    bool takeSaveNotice();
    bool saveBannerShown() const { return saveBanner_.shown(); }

    platform::App& app;
    const BuildSettings settings;
    Globals globals;
    SaveRecord myGameSettings;

private:
    enum class SaveNotice { none, due, shown };
    SaveNotice saveNotice_ = SaveNotice::none;
    bool storedRecordKept_ = false;
    SaveBanner saveBanner_;
};

inline constexpr const char* kSettingsFile = "myGameSettings.json";

}  // namespace quorvane
