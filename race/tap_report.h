#pragma once
// The tap report over the result sheet: the race's taps as marks round the timing wheel, their
// counts, the push power over the race, and the one piece of advice that would help most.

#include "race/tap_log.h"

#include <platform/app.h>
#include <platform/display.h>
#include <platform/subscription.h>
#include <platform/widgets.h>

#include <memory>
#include <string_view>

namespace quorvane {

enum class TapAdvice { firstTaps, everyTurn, late, early, findTheBeat, perfect, steady };

// The first rule that fits the counts, in the order of what costs the most push.
TapAdvice adviceFor(const TapCounts& counts);
std::string_view sentenceOf(TapAdvice advice);

// The overlay is built when it opens and let go when it closes: a tap anywhere or the back key
// closes it. While open it takes every touch and the back and menu keys; other keys go on.
class TapReport {
public:
    static constexpr float kWheelX = 128, kWheelY = 170;  // the centre the marks are placed round

    explicit TapReport(platform::App& app) : app_(app) {}

    // `opener` gets the key focus back when the report closes.
    void open(platform::Group& screen, const TapLog& log, std::weak_ptr<platform::ImageButton> opener);
    void close();
    // Lets go of the overlay and its key listener at once (the scene hides).
    void release();
    bool isOpen() const { return root_ != nullptr; }
    // Back in front of what the screen added since it opened.
    void toFront();

private:
    bool onKey(const platform::KeyEvent& key);

    platform::App& app_;
    std::shared_ptr<platform::ImageButton> root_;
    std::weak_ptr<platform::ImageButton> opener_;
    platform::Subscription keys_;
};

}  // namespace quorvane
