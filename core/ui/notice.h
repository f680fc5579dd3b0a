#pragma once
// A short line of news over a screen: white words on a dark plate that fade away by
// themselves. It takes no touches, so the screen under it answers as before.

#include <platform/display.h>
#include <platform/runtime.h>
#include <platform/subscription.h>

#include <memory>
#include <string>

namespace quorvane {

class Notice {
public:
    // Centred at (x, y) of `parent`, words wrapped within `width`; hidden until it has news.
    Notice(const platform::Runtime& runtime, platform::Group& parent, float x, float y, float width);

    // Shows `words` at the front, in place of any still shown, for a couple of seconds.
    void say(const std::string& words);
    // Takes it away at once, as when what it would cover opens.
    void hide();
    bool shown() const { return group_->visible && group_->alpha > 0; }
    std::string words() const { return text_->text(); }

private:
    const platform::Runtime& runtime_;
    std::shared_ptr<platform::Group> group_;
    std::shared_ptr<platform::Rect> plate_;
    std::shared_ptr<platform::Text> text_;
    platform::Subscription fade_;
};

}  // namespace quorvane
