#pragma once
// The name a player goes by on the online leaderboard, chosen the first time he signs in: a
// small card over the menu with the name so far, a grid of letters to tap, and the keyboard or
// a pad's buttons for the same. "OK" hands the name to the leaderboard service, which says
// whether it was taken; back closes the card without a name.

#include "core/game_context.h"

#include <platform/display.h>
#include <platform/subscription.h>
#include <platform/widgets.h>

#include <memory>
#include <string>
#include <vector>

namespace quorvane {

// The letter a grid key or a typed key adds to `name`: a capital at the start of a word.
char letterFor(char key, const std::string& name);
// Why the name cannot be sent yet; empty when it can.
std::string namePrompt(const std::string& name);

class NameScreen {
public:
    NameScreen(GameContext& game, platform::Group& parent) : game_(game), parent_(parent) {}
    ~NameScreen() { close(); }
    NameScreen(const NameScreen&) = delete;
    NameScreen& operator=(const NameScreen&) = delete;

    void open();
    void close();
    bool isOpen() const { return card_ != nullptr; }
    const std::string& name() const { return name_; }

private:
    void buildGrid();
    void press(const std::string& label);
    void type(char key);
    void send();
    void moveCursor(int dx, int dy);
    void showName();
    bool onKey(const platform::KeyEvent& key);

    GameContext& game_;
    platform::Group& parent_;
    std::shared_ptr<platform::Group> card_;
    std::shared_ptr<platform::Text> nameText_, promptText_;
    std::shared_ptr<platform::Rect> cursorMark_;
    std::vector<std::shared_ptr<platform::LabelButton>> keys_;
    std::size_t cursor_ = 0;
    std::string name_;
    bool waiting_ = false;  // for the service's answer
    platform::Subscription keyListener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quorvane
