/*
 * Takes a picture of the world at the finish and later shows it with a save button. take()
 * captures the world once and puts two copies into the view, a full-size one off the screen and a
 * small tilted one that is hidden; show() then brings both out and adds the button. If the capture
 * fails, no copies are made and the button's release does nothing. The member `saved_` links the
 * button to the status line below it.
 */
#include "race/photo_finish.h"

#include "core/ui/ui_style.h"

#include <array>

namespace quorvane {
namespace {

constexpr float kBorder = 10;
constexpr float kDisplayScale = 0.3f;

}  // namespace

std::string placeCaption(int place, const std::string& title) {
    constexpr std::array<const char*, 4> kOrdinals{"1st", "2nd", "3rd", "4th"};
    // A place outside 1 to 4 reads as "4th".
    const std::size_t i = place >= 1 && place <= 4 ? static_cast<std::size_t>(place - 1) : 3;
    return std::string(kOrdinals.at(i)) + " Place in " + title;
}

PhotoFinish::PhotoFinish(const platform::Runtime& runtime) : runtime_(runtime) {
    frame_ = runtime.newImage("fotoframe.png");
    frame_->visible = false;
    caption_ = runtime.newText("", kMainFont, 15);
    caption_->name = "caption";
    caption_->setAlign(platform::TextAlign::right);
    caption_->anchorX = 1;
    caption_->visible = false;
    // Built with the race, so that its pictures are not decoded while the race runs on.
    platform::ImageButtonDef def;
    def.normal = "floppy.png";
    def.pressed = "overfloppy.png";
    def.width = 20;
    def.height = 20;
    saveButton_ = std::make_shared<platform::ImageButton>(runtime, def);
    saveButton_->placeTopLeft(440, 95);
    saveButton_->rotation = 10;
    saveButton_->name = "savephoto";
}

void PhotoFinish::take(platform::App& app, platform::Group& world, platform::Group& view, const std::string& caption) {
    // Subtracting the world's offset cancels its scrolling: with world.x at -600 the frame goes to
    // 840, which the group brings back to 240 on the screen.
    frame_->setPosition(240 - world.x, 160);
    caption_->setText(caption);
    caption_->setPosition(470 - world.x, 300);
    // Visible for the capture alone; both are hidden again before its result is checked, so a
    // failure does not leave them standing in the world.
    frame_->visible = true;
    caption_->visible = true;
    picture_ = app.capture(world, app.background());  // the sky is the screen's background colour
    frame_->visible = false;
    caption_->visible = false;
    if (!picture_) return;

    fullSize_ =
        std::make_shared<platform::Image>(picture_, platform::App::kContentWidth, platform::App::kContentHeight);
    fullSize_->name = "photofull";
    // Kept far outside the screen until show() centres it. Index 0 puts it behind what the view
    // already holds.
    fullSize_->setPosition(-1000, -1000);
    view.insertAt(0, fullSize_);

    display_ = std::make_shared<platform::Group>();
    display_->name = "photo";
    auto border = std::make_shared<platform::Rect>(platform::App::kContentWidth * kDisplayScale + 2 * kBorder,
                                                   platform::App::kContentHeight * kDisplayScale + 2 * kBorder);
    border->fill = platform::kBlack;
    auto copy =
        std::make_shared<platform::Image>(picture_, platform::App::kContentWidth, platform::App::kContentHeight);
    copy->setScale(kDisplayScale);
    // The border goes in first so that the picture is drawn over it, leaving 10 units of black on
    // each side.
    display_->insert(border);
    display_->insert(copy);
    display_->setPosition(365, 60);
    display_->rotation = 5;
    display_->visible = false;
    view.insert(display_);
}

void PhotoFinish::show(platform::App& app, platform::Group& view) {
    if (fullSize_) fullSize_->setPosition(240, 160);
    if (display_) {
        display_->visible = true;
        display_->toFront();
    }
    // The callback keeps references to the app, the view and this object, so all three must
    // outlive the button's use. Once a save has succeeded, further releases are ignored.
    saveButton_->onRelease = [this, &app, &view](const platform::TouchEvent&) {
        if (saved_ || !picture_) return;
        saved_ = app.saveToPictures(*picture_, "quorvane-finish").has_value();
        showSaveStatus(view);
    };
    // Inserted after the small copy was brought to the front, so the button lies above it.
    view.insert(saveButton_);
}

// Under the save button; a failed save may be tried again.
void PhotoFinish::showSaveStatus(platform::Group& view) {
    // Made at the first attempt and reused, so a retry changes the words and colour of the same
    // line.
    if (!status_) {
        status_ = runtime_.newText("", kMainFont, 11);
        status_->name = "photostatus";
        status_->setAlign(platform::TextAlign::right);
        status_->anchorX = 1;
        status_->setPosition(472, 133);
        view.insert(status_);
    }
    status_->setText(saved_ ? "Photo saved" : "Photo not saved");
    status_->fill = saved_ ? platform::kBlack : kDarkRed;
}

}  // namespace quorvane
