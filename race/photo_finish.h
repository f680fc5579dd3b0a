#pragma once
// The finish photo: a picture of the world group at the finishing moment, with its frame and
// caption, shown a second later with a button that keeps it in the pictures folder.

#include <platform/app.h>
#include <platform/display.h>
#include <platform/texture.h>
#include <platform/widgets.h>

#include <memory>
#include <string>

namespace quorvane {

class PhotoFinish {
public:
    // The frame and caption live in the world group, hidden until the picture is taken.
    explicit PhotoFinish(const platform::Runtime& runtime);
    std::vector<platform::DisplayPtr> worldObjects() const { return {frame_, caption_}; }

    // Takes the picture of `world` with the caption; both copies go into `view`.
    void take(platform::App& app, platform::Group& world, platform::Group& view, const std::string& caption);
    // The display copy and the save button, in front of everything.
    void show(platform::App& app, platform::Group& view);
    bool taken() const { return picture_ != nullptr; }
    bool saved() const { return saved_; }

private:
    void showSaveStatus(platform::Group& view);

    const platform::Runtime& runtime_;
    std::shared_ptr<platform::Image> frame_;
    std::shared_ptr<platform::Text> caption_;
    std::shared_ptr<platform::Texture> picture_;
    std::shared_ptr<platform::Image> fullSize_;
    std::shared_ptr<platform::Group> display_;
    std::shared_ptr<platform::ImageButton> saveButton_;
    std::shared_ptr<platform::Text> status_;
    bool saved_ = false;
};

// "1st Place in ", "2nd Place in " ... followed by the race's title.
std::string placeCaption(int place, const std::string& title);

}  // namespace quorvane
