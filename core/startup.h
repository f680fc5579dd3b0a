#pragma once
// The start-up that runs once at launch, before any screen: it loads or creates the save
// record, prepares the advert, installs the back key and the screen keys, saves whenever the game
// goes to the background, writes the catalogues and shows the splash.

#include "core/game_context.h"

#include <platform/services.h>
#include <platform/subscription.h>

namespace quorvane {

class StartUp {
public:
    explicit StartUp(GameContext& game) : game_(game) {}
    // Runs every step in order and ends with the switch to the splash screen.
    void run();

    // The advert listener, alive for the whole run.
    void adListener(const platform::AdEvent& event);

private:
    void loadSettings();
    void keepUnreadableRecord();
    void prepareAdvert();
    void writeCatalogues();

    GameContext& game_;
    platform::Subscription keyHandler_, screenKeys_, backgroundSave_;
};

}  // namespace quorvane
