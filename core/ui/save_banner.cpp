/*
 * Shows the save failure line at most once for each screen generation, creating its notice on
 * first need and reusing it afterwards.
 */
#include "core/ui/save_banner.h"

namespace quorvane {
namespace {

constexpr float kWidth = 240, kBottom = 296;  // low on the screen, clear of the buttons' middle

}  // namespace

SaveBanner::~SaveBanner() {
    // The notice's group hangs in the app's system layer, so it is hidden before the notice goes.
    if (notice_) notice_->hide();
}

void SaveBanner::tell() {
    const std::uint64_t screen = app_.touches().screenGeneration();
    if (toldOnScreen_ == screen) return;
    toldOnScreen_ = screen;
    if (!notice_) {
        notice_ = std::make_unique<Notice>(app_.runtime(), app_.systemLayer(), platform::App::kContentWidth / 2,
                                           kBottom, kWidth);
    }
    notice_->say("Progress could not be saved");
}

}  // namespace quorvane
