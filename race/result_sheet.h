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
    std::shared_ptr<platform::Text> winText, loseText, rewardLine, ballsLine, advice;
    std::shared_ptr<platform::ImageButton> arrow;
    std::shared_ptr<platform::LabelButton> tapsButton, assistButton;

    // All of them, back to front, for the scene's view.
    std::vector<platform::DisplayPtr> objects() const;
    void show();  // the paper, the arrow and the taps button
    void showLoseText(const std::string& text);
    void showRewards(long long money, int balls);
    void showAdvice(const std::string& sentence);  // the tap report's advice, under the reward lines
    void offerAssists();                           // the button to the assist page
};

struct ResultSheetActions {
    std::function<void()> onArrow, onTaps, onAssists;
};

ResultSheet makeResultSheet(const platform::Runtime& runtime, const std::string& winText, const std::string& loseText,
                            ResultSheetActions actions);

// The reward line of a race for places: "Reward:  +1000", "Reward:  -10000".
std::string rewardLineText(long long money);

// The big place figure, `levelscore`.
std::shared_ptr<platform::Text> makeLevelScore(const platform::Runtime& runtime, int place);

// The sentences of a fall, one drawn at random.
inline constexpr const char* kFallSentences[] = {"Add more balance to your ride or you may break your neck!",
                                                 "Be careful with this old man! Try again!"};

}  // namespace quorvane
