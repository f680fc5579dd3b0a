#pragma once
// Keys and pads in a race, and the pause card that holds the race while the game is away.

#include "core/game_context.h"

#include <platform/display.h>
#include <platform/subscription.h>
#include <platform/widgets.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace quorvane {

struct RaceControlsDef {
    std::shared_ptr<platform::ImageButton> driveZone;
    std::shared_ptr<platform::ImageButton> boostButton;
    std::function<bool()> racing;  // true until the race is over, by the finish or a fall
};

// Drive and boost keys press the race's own buttons while they are on screen; other keys go on
// to the screen keys (the arrow after the finish). When the game goes to the background during
// the race, or the player presses back while racing, the clock stops at once and the pause card
// shows: "Resume" races on, "Quit race" leaves as back did before the card. A tap beside its
// buttons, or back pressed and let go on it, resumes too; the focus keys walk its two buttons.
class RaceControls {
public:
    RaceControls(GameContext& game, platform::Group& view, RaceControlsDef def);
    bool paused() const { return card_ != nullptr; }
    // True while the drive keys reach the drive zone (not once the race is run).
    bool canDrive() const { return def_.driveZone->isShown(); }

private:
    bool onKey(const platform::KeyEvent& key);
    bool onPausedKey(const platform::KeyEvent& key);
    bool mayPause() const;
    void onBackground(bool inBackground);
    void pause();
    void resume();
    void quit();
    std::shared_ptr<platform::Group> makeCard();
    std::shared_ptr<platform::LabelButton> cardButton(const char* label, float x, void (RaceControls::*action)());

    GameContext& game_;
    platform::Group& view_;
    RaceControlsDef def_;
    std::map<std::string, std::weak_ptr<platform::ImageButton>> keyHolds_;  // key name -> button it holds
    std::set<std::string> backDownWhilePaused_;
    std::shared_ptr<platform::Group> card_;
    std::shared_ptr<platform::LabelButton> resumeButton_;
    platform::Subscription keys_, background_, clockHold_;
    platform::Subscription unfocused_;  // in a race, another window taking the focus pauses it
};

}  // namespace quorvane
