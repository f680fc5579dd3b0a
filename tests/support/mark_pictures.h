#pragma once
// Pictures of one display object in each of its states, and the check that every two states stay
// clearly apart through red-green colour blindness.

#include "colour_blindness.h"
#include "headless_app.h"

#include <platform/app.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace quorvane_test {

// At least this share of a mark's pixels must differ clearly between two of its states.
inline constexpr double kApartShare = 0.1;
// How far a state's picture may be moved sideways to match another's, in content units: the
// width of a minus sign, so a number that only moves along with its sign is not counted.
inline constexpr float kMaxShift = 8;

// The box that unturned objects cover together.
inline ContentBox boxAround(std::initializer_list<const platform::DisplayObject*> objects) {
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
    for (const platform::DisplayObject* o : objects) {
        const float w = o->width() * o->xScale, h = o->height() * o->yScale;
        left = std::min(left, o->x - o->anchorX * w);
        top = std::min(top, o->y - o->anchorY * h);
        right = std::max(right, o->x + (1 - o->anchorX) * w);
        bottom = std::max(bottom, o->y + (1 - o->anchorY) * h);
    }
    return {left, top, right - left, bottom - top};
}

struct MarkState {
    std::string name;
    std::function<void()> show;  // puts the object into the state
};

class MarkPictures : public HeadlessAppTest {
protected:
    // Puts `object` alone on the stage; captures are taken over `backdrop`.
    void stageOnly(const platform::DisplayPtr& object, platform::Color backdrop) {
        app->stage().insert(object);
        backdrop_ = backdrop;
    }
    std::shared_ptr<platform::Texture> shoot() { return app->capture(app->stage(), backdrop_); }

    // Every two states compared over `box`, through both kinds of red-green colour blindness.
    void expectStatesApart(const std::vector<MarkState>& states, ContentBox box) {
        std::vector<std::shared_ptr<platform::Texture>> pictures;
        for (const MarkState& state : states) {
            state.show();
            pictures.push_back(shoot());
            ASSERT_TRUE(pictures.back() && pictures.back()->surface) << state.name;
        }
        for (std::size_t i = 0; i < states.size(); ++i) {
            for (std::size_t j = i + 1; j < states.size(); ++j) {
                for (Dichromacy d : kDichromacies) {
                    const double share = clearlyDifferentShare(*pictures[i], *pictures[j], box, d, kMaxShift);
                    EXPECT_GE(share, kApartShare)
                        << states[i].name << " and " << states[j].name << " through " << nameOf(d);
                }
            }
        }
    }

private:
    platform::Color backdrop_ = platform::kBlack;
};

}  // namespace quorvane_test
