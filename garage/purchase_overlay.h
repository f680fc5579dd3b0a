#pragma once
// The confirmation over the shop that asks whether the player is sure to buy an item: one
// class for the five kinds, `sureBuy` to `sureBuy5`. "Yes" pays, marks owned, equips and keeps
// the best values bought; either button closes it, and the shop that opened it is told so
// (platform::OverlayOptions::onClose).

#include "core/game_context.h"
#include "core/part_kinds.h"

#include <platform/scene.h>

namespace quorvane {

class PurchaseOverlay : public platform::Scene {
public:
    PurchaseOverlay(GameContext& game, PartKind kind) : game_(game), kind_(partKind(kind)) {}
    // `params`: {"toBuy2": the item number to buy}.
    void create(const platform::SceneParams& params) override;
    void hide(platform::Phase phase) override;

private:
    void addQuestion();
    void addButtons();
    void yes();
    void close();

    GameContext& game_;
    const PartKindInfo& kind_;
    int toBuy2_ = 0;
    bool closing_ = false;  // a button once released, nothing more is done
};

// Defines the five confirmations, each by its kind's name.
void definePurchaseOverlays(GameContext& game);

}  // namespace quorvane
