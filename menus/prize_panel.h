#pragma once
// The note at the bottom of level select with the touched level's prizes and track length.
// It rests at the bottom of the screen and hides 300 units lower.

#include <platform/display.h>
#include <platform/runtime.h>
#include <platform/subscription.h>
#include <platform/tween.h>

#include <array>
#include <memory>
#include <string>

namespace quorvane {

class PrizePanel {
public:
    // `suffix` follows every prize: " x2" while "Pocket Money" is equipped.
    PrizePanel(const platform::Runtime& runtime, std::string suffix);

    const std::shared_ptr<platform::Group>& group() const { return group_; }
    // Fills the texts for a level id that has a record, or for the spin race.
    void refresh(int levelId);
    void slideIn();
    void slideOut();
    bool slidingIn() const { return in_; }

private:
    void slideTo(float y);
    std::shared_ptr<platform::Text> addText(float left, float top);

    const platform::Runtime& runtime_;
    std::string suffix_;
    std::shared_ptr<platform::Group> group_ = std::make_shared<platform::Group>();
    std::shared_ptr<platform::Text> length_;
    std::array<std::shared_ptr<platform::Text>, 4> places_;  // "1st" to "4th"
    platform::Subscription slide_;
    bool in_ = false;
};

}  // namespace quorvane
