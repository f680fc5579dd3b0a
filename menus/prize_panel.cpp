/*
 * Lays out the note once with empty texts, refills them in refresh and moves the whole group with
 * a tween. A group y of 0 is the shown position and kHiddenOffset the hidden one, where it starts.
 * Texts and position are independent, so refresh may be called before or during a slide.
 */
#include "menus/prize_panel.h"

#include "core/level_catalogue.h"
#include "core/ui/ui_style.h"

#include <platform/app.h>

#include <utility>

namespace quorvane {
namespace {

constexpr float kHiddenOffset = 300;
constexpr double kSlideMs = 800;
constexpr float kTextSize = 15;
constexpr float kFirstLine = 250, kSecondLine = 272;
constexpr std::array<const char*, 4> kPlaceLabels{"1st: +", "2nd: +", "3rd: +", "4th: +"};

// The spin race has no level record: its prizes are its own.
constexpr const char* kSpinFirst = "1st: + 50000";
constexpr const char* kSpinSecond = "2nd: - 10000";
constexpr const char* kSpinLength = "3000";

}  // namespace

PrizePanel::PrizePanel(const platform::Runtime& runtime, std::string suffix)
    : runtime_(runtime), suffix_(std::move(suffix)) {
    group_->name = "prizePanel";
    auto paper = group_->add(runtime.newImage("paper2.png"));
    // Puts the paper's lower edge on the screen's bottom while the group's y is 0.
    paper->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight - paper->height() / 2);
    addText(40, kFirstLine)->setText("Length");
    length_ = addText(40, kSecondLine);
    length_->name = "prize.length";
    const std::array<std::pair<float, float>, 4> corners{
        {{140, kFirstLine}, {300, kFirstLine}, {140, kSecondLine}, {300, kSecondLine}}};
    for (std::size_t i = 0; i < places_.size(); ++i) {
        places_[i] = addText(corners[i].first, corners[i].second);
        places_[i]->name = "prize." + std::to_string(i + 1);
    }
    group_->y = kHiddenOffset;
}

std::shared_ptr<platform::Text> PrizePanel::addText(float left, float top) {
    auto text = group_->add(runtime_.newText("", kMainFont, kTextSize));
    text->fill = platform::kBlack;
    text->anchorX = text->anchorY = 0;
    text->setPosition(left, top);
    return text;
}

void PrizePanel::refresh(int levelId) {
    const LevelRecord* level = levelById(levelId);
    // An id without a record is taken for the spin race, and the suffix is not added to its
    // prizes.
    if (level == nullptr) {
        places_[0]->setText(kSpinFirst);
        places_[1]->setText(kSpinSecond);
        length_->setText(kSpinLength);
        places_[2]->visible = places_[3]->visible = false;
        return;
    }
    for (std::size_t i = 0; i < places_.size(); ++i) {
        // The suffix is only text: a prize of 500 with " x2" reads "1st: +500 x2", not 1000.
        places_[i]->setText(kPlaceLabels[i] + std::to_string(level->prizeMoney[i]) + suffix_);
    }
    // The fifth entry of prizeMoney is the track length, not a prize.
    length_->setText(std::to_string(level->prizeMoney[4]));
    // A third prize of 0 marks a race for two. Visibility is set both ways, so places hidden by an
    // earlier level come back.
    const bool duel = level->prizeMoney[2] == 0;
    places_[2]->visible = places_[3]->visible = !duel;
}

void PrizePanel::slideIn() {
    in_ = true;
    slideTo(0);
}

void PrizePanel::slideOut() {
    in_ = false;
    slideTo(kHiddenOffset);
}

void PrizePanel::slideTo(float y) {
    platform::TweenDef slide;
    slide.timeMs = kSlideMs;
    slide.y = y;
    // Assigning drops the previous slide's subscription, which cancels it, so two slides never
    // pull at the group together.
    slide_ = runtime_.tweens.to(group_, std::move(slide));
}

}  // namespace quorvane
