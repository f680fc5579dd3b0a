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
constexpr float kBoxTop = 128, kBoxBottom = 186;

std::shared_ptr<platform::Text> sheetText(const platform::Runtime& runtime, const std::string& text, const char* name) {
    auto t = runtime.newText(text, kFont, kTextSize);
    t->name = name;
    t->fill = platform::kBlack;
    t->visible = false;
    return t;
}

std::shared_ptr<platform::Text> textBox(const platform::Runtime& runtime, const std::string& text, const char* name) {
    auto t = sheetText(runtime, text, name);
    t->setWrapWidth(kBoxWidth);
    t->setAlign(platform::TextAlign::center);
    t->anchorY = 0;
    t->setPosition(kBoxCentreX, kBoxTop);
    fitText(*t, kTextSize, kBoxWidth, kBoxBottom - kBoxTop);
    return t;
}

std::shared_ptr<platform::Text> rewardText(const platform::Runtime& runtime, const char* name, float y) {
    auto t = sheetText(runtime, "", name);
    t->setAlign(platform::TextAlign::left);
    t->anchorX = 0;
    t->anchorY = 0;
    t->setPosition(120, y);
    return t;
}

// Below the reward lines, level with their left edge; a small timing wheel beside the label.
std::shared_ptr<platform::LabelButton> tapsButton(const platform::Runtime& runtime, std::function<void()> onTaps) {
    constexpr float kWidth = 100, kHeight = 28, kIconScale = 0.11f;
    platform::LabelButtonDef def;
    def.label = "Your taps";
    def.font = kFont;
    def.width = kWidth;
    def.height = kHeight;
    def.fontSize = kTextSize;
    def.onRelease = [open = std::move(onTaps)](const platform::TouchEvent&) { open(); };
    auto button = std::make_shared<platform::LabelButton>(runtime, def);
    button->label()->x = 11;
    fitText(*button->label(), kTextSize, kWidth - 30, kHeight - 4);
    auto icon = runtime.newImage("draai.png");
    icon->setScale(kIconScale);
    icon->x = -kWidth / 2 + 15;
    button->insert(icon);
    button->placeTopLeft(120, 264);
    button->name = "taps";
    button->visible = false;
    return button;
}

}  // namespace

ResultSheet makeResultSheet(const platform::Runtime& runtime, const std::string& winText, const std::string& loseText,
                            std::function<void()> onArrow, std::function<void()> onTaps) {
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
    arrow.onRelease = [go = std::move(onArrow)](const platform::TouchEvent&) { go(); };
    s.arrow = std::make_shared<platform::ImageButton>(runtime, arrow);
    s.arrow->placeTopLeft(280, 195);
    s.arrow->name = "arrow";
    s.arrow->visible = false;
    s.tapsButton = tapsButton(runtime, std::move(onTaps));
    return s;
}

std::vector<platform::DisplayPtr> ResultSheet::objects() const {
    return {paper, winText, loseText, rewardLine, ballsLine, arrow, tapsButton};
}

void ResultSheet::show() {
    paper->visible = true;
    arrow->visible = true;
    tapsButton->visible = true;
}

void ResultSheet::showLoseText(const std::string& text) {
    loseText->setText(text);
    fitText(*loseText, kTextSize, kBoxWidth, kBoxBottom - kBoxTop);
    loseText->visible = true;
}

void ResultSheet::showRewards(long long money, int balls) {
    rewardLine->setText("Reward:  +" + std::to_string(money));
    ballsLine->setText("Balls:  " + std::to_string(balls));
    rewardLine->visible = true;
    ballsLine->visible = true;
}

std::shared_ptr<platform::Text> makeLevelScore(const platform::Runtime& runtime, int place) {
    auto score = runtime.newText(std::to_string(place), "Living Hell", 60);
    score->name = "levelscore";
    score->fill = platform::kBlack;
    score->setPosition(238, 75);
    return score;
}

}  // namespace quorvane
