#pragma once
// The rider in his chair on show in the shop: the race's rig on a stand, drawn from the shop's
// sprite sheets (frame n shows item n), turning its wheels in place.

#include "core/outfit_catalogue.h"
#include "core/rig/rig.h"

#include <platform/display.h>
#include <platform/physics.h>
#include <platform/runtime.h>

#include <array>
#include <memory>
#include <vector>

namespace quorvane {

class PreviewRider {
public:
    // Built paused, wearing the items of `outfit` slots 1 to 5.
    PreviewRider(const platform::Runtime& runtime, const std::vector<int>& outfit);

    const std::shared_ptr<platform::Group>& view() const { return view_; }
    void run();
    void stepFrame() { world_->stepFrame(); }
    // From now on the chair stands still while the wheels keep turning.
    void fixHub();

    // Every part shows the item of its kind in `outfit`.
    void wear(const std::vector<int>& outfit);
    // The kind's parts show `item` (an arm outfit's lower arm, upper arm and torso together).
    void tryOn(PartKind kind, int item);
    int shownItem(RigPart part) const;

    const Rig& rig() const { return rig_; }
    const platform::physics::World& world() const { return *world_; }

    static constexpr float kOffset = 150;  // to the right of the race's place

private:
    std::shared_ptr<platform::Sprite>& sprite(RigPart part);

    std::unique_ptr<platform::physics::World> world_;
    std::array<std::shared_ptr<platform::Sprite>, 7> sprites_;
    std::shared_ptr<platform::Group> view_;
    Rig rig_;
};

}  // namespace quorvane
