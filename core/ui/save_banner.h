#pragma once
// The line that tells the player progress was not kept: shown over any screen when a save
// fails there, once on each screen (a new scene or overlay), for a few seconds.

#include <platform/app.h>
#include <platform/display.h>
#include <platform/subscription.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace quorvane {

class SaveBanner {
public:
    explicit SaveBanner(platform::App& app) : app_(app) {}
    ~SaveBanner();
    SaveBanner(const SaveBanner&) = delete;
    SaveBanner& operator=(const SaveBanner&) = delete;

    // A save has failed: shows the line unless this screen has shown it already.
    void tell();
    bool shown() const { return line_ && line_->visible; }

private:
    platform::App& app_;
    std::shared_ptr<platform::Group> line_;
    std::optional<std::uint64_t> toldOnScreen_;
    platform::Subscription hideTimer_;
};

}  // namespace quorvane
