#pragma once
// The sheet that ends a race: paper, texts, the reward lines, the place figure, the arrow and the
// button that opens the tap report.

#include <platform/display.h>
#include <platform/runtime.h>
#include <platform/widgets.h>

#include <functional>
#include <memory>
#include <string>

namespace quorvane {

struct ResultSheet {
    std::shared_ptr<platform::Image> paper;
    std::shared_ptr<platform::Text> winText, loseText, rewardLine, ballsLine;
    std::shared_ptr<platform::ImageButton> arrow;
    std::shared_ptr<platform::LabelButton> tapsButton;

    // All of them, back to front, for the scene's view.
    std::vector<platform::DisplayPtr> objects() const;
    void show();  // the paper, the arrow and the taps button
    void showLoseText(const std::string& text);
    void showRewards(long long money, int balls);
};

ResultSheet makeResultSheet(const platform::Runtime& runtime, const std::string& winText, const std::string& loseText,
                            std::function<void()> onArrow, std::function<void()> onTaps);

// The big place figure, `levelscore`.
std::shared_ptr<platform::Text> makeLevelScore(const platform::Runtime& runtime, int place);

// The sentences of a fall, one drawn at random.
inline constexpr const char* kFallSentences[] = {"Add more balance to your ride or you may break your neck!",
                                                 "Be careful with this old man! Try again!"};

}  // namespace quorvane
