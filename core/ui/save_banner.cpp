#include "core/ui/save_banner.h"

#include "core/ui/ui_style.h"

namespace quorvane {
namespace {

constexpr double kShownMs = 3000;
constexpr float kWidth = 190, kHeight = 18, kBottomGap = 4;

std::shared_ptr<platform::Group> bannerLine(const platform::Runtime& runtime) {
    auto line = std::make_shared<platform::Group>();
    line->name = "savebanner";
    auto plate = std::make_shared<platform::Rect>(kWidth, kHeight);
    plate->fill = platform::Color::rgb255(255, 236, 190);
    plate->stroke = kDarkRed;
    plate->strokeWidth = 1;
    line->insert(plate);
    auto text = runtime.newText("Progress could not be saved", kMainFont, 11);
    text->fill = kDarkRed;
    line->insert(text);
    line->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight - kHeight / 2 - kBottomGap);
    return line;
}

}  // namespace

SaveBanner::~SaveBanner() {
    if (line_) line_->removeSelf();
}

void SaveBanner::tell() {
    const std::uint64_t screen = app_.touches().screenGeneration();
    if (toldOnScreen_ == screen) return;
    toldOnScreen_ = screen;
    if (!line_) {
        line_ = bannerLine(app_.runtime());
        app_.systemLayer().insert(line_);
    }
    line_->visible = true;
    hideTimer_ = app_.scheduler().after(kShownMs, [this] { line_->visible = false; });
}

}  // namespace quorvane
