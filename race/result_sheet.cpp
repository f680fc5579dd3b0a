/*
 * Builds the sheet that tells how a race ended, and fills it in. Its parts are all created hidden
 * at fixed places, with the buttons wired to the caller's actions. The show methods then set texts
 * and turn parts visible, so whatever is not asked for stays hidden. Texts that vary in length are
 * fitted again whenever they change, since their bands leave no room to grow.
 */
#include "race/result_sheet.h"

#include "core/ui/fit_text.h"
#include "core/ui/ui_style.h"

namespace quorvane {
namespace {

constexpr const char* kFont = kMainFont;
constexpr float kTextSize = 15;
// The win or lose text fills the band between the finish photo, whose lower edge comes down to
// y 125 at its right corner, and the reward line at y 190; a long text gets smaller letters.
constexpr float kBoxCentreX = 252, kBoxWidth = 270;
// The band is 58 high and ends 4 above the reward line. Across, it runs from 252 - 135 = 117 to
// 387.
constexpr float kBoxTop = 128, kBoxBottom = 186;

std::shared_ptr<platform::Text> sheetText(const platform::Runtime& runtime, const std::string& text, const char* name) {
    auto t = runtime.newText(text, kFont, kTextSize);
    t->name = name;
    t->fill = platform::kBlack;
    t->visible = false;
    return t;
}

// Hung by its top edge, so a short text starts at y 128 and leaves its spare room below.
std::shared_ptr<platform::Text> textBox(const platform::Runtime& runtime, const std::string& text, const char* name) {
    auto t = sheetText(runtime, text, name);
    t->setWrapWidth(kBoxWidth);
    t->setAlign(platform::TextAlign::center);
    t->anchorY = 0;
    t->setPosition(kBoxCentreX, kBoxTop);
    fitText(*t, kTextSize, kBoxWidth, kBoxBottom - kBoxTop);
    return t;
}

// Starts empty; the left anchor keeps the line's start at x 120 however many digits it gets later.
std::shared_ptr<platform::Text> rewardText(const platform::Runtime& runtime, const char* name, float y) {
    auto t = sheetText(runtime, "", name);
    t->setAlign(platform::TextAlign::left);
    t->anchorX = 0;
    t->anchorY = 0;
    t->setPosition(120, y);
    return t;
}

// The buttons reach from y 264 to 292. The advice above them ends at 236 + 26 = 262, and at x 120
// + 155 = 275, just short of the arrow at 280. Moving one of these means checking the others.
constexpr float kButtonTop = 264, kButtonHeight = 28;
// The advice fills the band between the balls line and the buttons, left of the arrow.
constexpr float kAdviceSize = 11, kAdviceWidth = 155, kAdviceTop = 236, kAdviceHeight = 26;

std::shared_ptr<platform::LabelButton> sheetButton(const platform::Runtime& runtime, const char* label, float width,
                                                   std::function<void()> action) {
    platform::LabelButtonDef def;
    def.label = label;
    def.font = kFont;
    def.width = width;
    def.height = kButtonHeight;
    def.fontSize = kTextSize;
    // Drops the touch event, which the actions have no use for. The action is called unchecked,
    // and an empty `std::function` throws when called, so each button needs a real one.
    def.onRelease = [act = std::move(action)](const platform::TouchEvent&) { act(); };
    auto button = std::make_shared<platform::LabelButton>(runtime, def);
    button->visible = false;
    return button;
}

// Below the reward lines, level with their left edge; a small timing wheel beside the label.
std::shared_ptr<platform::LabelButton> tapsButton(const platform::Runtime& runtime, std::function<void()> onTaps) {
    // The label moves 11 to the right and gives up 30 of the width, leaving 70 by 24 for its
    // letters. The icon takes the freed space, 50 - 15 = 35 left of the button's centre.
    constexpr float kWidth = 100, kHeight = kButtonHeight, kIconScale = 0.11f;
    auto button = sheetButton(runtime, "Your taps", kWidth, std::move(onTaps));
    button->label()->x = 11;
    fitText(*button->label(), kTextSize, kWidth - 30, kHeight - 4);
    auto icon = runtime.newImage("draai.png");
    icon->setScale(kIconScale);
    icon->x = -kWidth / 2 + 15;
    button->insert(icon);
    button->placeTopLeft(120, kButtonTop);
    button->name = "taps";
    return button;
}

// Beside the taps button, for a player who has lost twice in a row on one level.
std::shared_ptr<platform::LabelButton> assistButton(const platform::Runtime& runtime, std::function<void()> onAssists) {
    // Starts at x 228, 8 past the right edge of the taps button at 120 + 100 = 220.
    constexpr float kWidth = 70;
    auto button = sheetButton(runtime, "Assist", kWidth, std::move(onAssists));
    fitText(*button->label(), kTextSize, kWidth - 8, kButtonHeight - 4);
    button->placeTopLeft(228, kButtonTop);
    button->name = "assist";
    return button;
}

std::shared_ptr<platform::Text> adviceText(const platform::Runtime& runtime) {
    auto t = runtime.newText("", kFont, kAdviceSize);
    t->name = "advice";
    t->fill = kDarkBrown;
    t->setWrapWidth(kAdviceWidth);
    t->setAlign(platform::TextAlign::left);
    t->anchorX = 0;
    t->anchorY = 0;
    t->setPosition(120, kAdviceTop);
    t->visible = false;
    return t;
}

}  // namespace

ResultSheet makeResultSheet(const platform::Runtime& runtime, const std::string& winText, const std::string& loseText,
                            ResultSheetActions actions) {
    ResultSheet s;
    s.paper = runtime.newImage("paper.png");
    s.paper->setPosition(240, 160);
    s.paper->visible = false;
    s.winText = textBox(runtime, winText, "wintext");
    s.loseText = textBox(runtime, loseText, "losetext");
    s.rewardLine = rewardText(runtime, "reward", 190);
    s.ballsLine = rewardText(runtime, "balls", 215);
    platform::ImageButtonDef arrow;
    arrow.normal = "arrow.png";
    arrow.onRelease = [go = std::move(actions.onArrow)](const platform::TouchEvent&) { go(); };
    s.arrow = std::make_shared<platform::ImageButton>(runtime, arrow);
    s.arrow->placeTopLeft(280, 195);
    s.arrow->name = "arrow";
    s.arrow->visible = false;
    s.tapsButton = tapsButton(runtime, std::move(actions.onTaps));
    s.assistButton = assistButton(runtime, std::move(actions.onAssists));
    s.advice = adviceText(runtime);
    return s;
}

// The paper comes first, so that parts added to a group in this order are drawn over it.
std::vector<platform::DisplayPtr> ResultSheet::objects() const {
    return {paper, winText, loseText, rewardLine, ballsLine, advice, arrow, tapsButton, assistButton};
}

// Reveals just the parts common to every result; the win or lose text, rewards, advice and assist
// button are turned on separately.
void ResultSheet::show() {
    paper->visible = true;
    arrow->visible = true;
    tapsButton->visible = true;
}

// Replaces the lose text given at building, so it has to be fitted anew before it shows.
void ResultSheet::showLoseText(const std::string& text) {
    loseText->setText(text);
    fitText(*loseText, kTextSize, kBoxWidth, kBoxBottom - kBoxTop);
    loseText->visible = true;
}

void ResultSheet::showRewards(long long money, int balls) {
    rewardLine->setText(rewardLineText(money));
    ballsLine->setText("Balls:  " + std::to_string(balls));
    rewardLine->visible = true;
    ballsLine->visible = true;
}

// A loss of money shows its own minus sign in place of the plus.
std::string rewardLineText(long long money) {
    // `std::to_string` writes the minus itself: -50 reads "-50", 200 reads "+200" and zero reads
    // "+0".
    return std::string("Reward:  ") + (money < 0 ? "" : "+") + std::to_string(money);
}

void ResultSheet::showAdvice(const std::string& sentence) {
    advice->setText(sentence);
    fitText(*advice, kAdviceSize, kAdviceWidth, kAdviceHeight);
    advice->visible = true;
}

void ResultSheet::offerAssists() {
    assistButton->visible = true;
}

// Separate from the sheet: it is not among `objects()` and is not hidden at first, so the caller
// has to place it in the scene and keep track of it.
std::shared_ptr<platform::Text> makeLevelScore(const platform::Runtime& runtime, int place) {
    auto score = runtime.newText(std::to_string(place), "Living Hell", 60);
    score->name = "levelscore";
    score->fill = platform::kBlack;
    score->setPosition(238, 75);
    return score;
}

}  // namespace quorvane
