/*
 * Keeps one hidden group of plate and wrapped text and reuses it for each message. Showing words
 * fills and reveals the group and hands its fade to a tween, whose subscription is kept so that
 * hiding can cancel it.
 */
#include "core/ui/notice.h"

#include "core/ui/ui_style.h"

namespace quorvane {
namespace {

constexpr float kTextSize = 15;
constexpr float kPadding = 8;
constexpr double kShownMs = 2200, kFadeMs = 400;

}  // namespace

Notice::Notice(const platform::Runtime& runtime, platform::Group& parent, float x, float y, float width)
    : runtime_(runtime) {
    group_ = parent.add(std::make_shared<platform::Group>());
    group_->name = "notice";
    group_->setPosition(x, y);
    group_->visible = false;
    plate_ = group_->add(std::make_shared<platform::Rect>(width, 0));
    plate_->fill = {0.12f, 0.08f, 0.04f, 0.85f};
    plate_->stroke = platform::Color::rgb255(255, 214, 64);
    plate_->strokeWidth = 2;
    text_ = group_->add(runtime.newText("", kMainFont, kTextSize));
    text_->name = "notice.words";
    text_->setWrapWidth(width - 2 * kPadding);
    text_->setAlign(platform::TextAlign::center);
}

void Notice::say(const std::string& words) {
    text_->setText(words);
    // The plate starts with height 0 and is sized only once the new words have wrapped: their
    // height plus 8 units above and below.
    plate_->setSize(plate_->width(), text_->height() + 2 * kPadding);
    group_->visible = true;
    // An earlier fade may have left alpha at 0.
    group_->alpha = 1;
    group_->toFront();
    platform::TweenDef fade;
    fade.delayMs = kShownMs;
    fade.timeMs = kFadeMs;
    fade.alpha = 0;
    fade_ = runtime_.tweens.to(group_, fade);
}

void Notice::hide() {
    fade_.cancel();
    group_->visible = false;
}

}  // namespace quorvane
