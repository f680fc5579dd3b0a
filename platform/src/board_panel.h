#pragma once
// The leaderboards' panel: a dimmed sheet over the whole game that a tap or any key closes. While
// it is up it takes every key, so the screen below neither moves its focus nor takes the back key
// as its own.

#include <platform/display.h>
#include <platform/services.h>
#include <platform/subscription.h>

#include <memory>

namespace platform {

class BoardPanel {
public:
    BoardPanel(Group& layer, KeyListenerSource listenKeys) : layer_(layer), listenKeys_(std::move(listenKeys)) {}

    bool isOpen() const { return group_ != nullptr; }
    // Shows the empty sheet; its lines go into the group returned.
    Group& open();
    void close();

private:
    Group& layer_;
    KeyListenerSource listenKeys_;
    std::shared_ptr<Group> group_;
    Subscription keys_;
};

}  // namespace platform
