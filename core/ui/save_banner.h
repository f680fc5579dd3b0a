#pragma once
// The line that tells the player progress was not kept: a notice over any screen when a save
// fails there, once on each screen (a new scene or overlay).

#include "core/ui/notice.h"

#include <platform/app.h>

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
    bool shown() const { return notice_ && notice_->shown(); }

private:
    platform::App& app_;
    std::unique_ptr<Notice> notice_;
    std::optional<std::uint64_t> toldOnScreen_;
};

}  // namespace quorvane
