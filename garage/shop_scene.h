#pragma once
// The outfit shop `shop1`: the list of one part kind with its knobs, the rider trying the items
// on, the stat lines, the cart that opens a purchase confirmation, the kind tabs and the purse.

#include "core/game_context.h"
#include "core/ui/notice.h"
#include "core/ui/purse_corner.h"
#include "garage/preview_rider.h"
#include "garage/shop_kinds.h"

#include <platform/scene.h>
#include <platform/widgets.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace quorvane {

class ShopScene : public platform::Scene {
public:
    explicit ShopScene(GameContext& game) : game_(game) {}
    void create(const platform::SceneParams& params) override;
    // An open purchase confirmation goes with the shop, buying nothing.
    platform::Back back() override { return platform::Back::to(scene::menu); }
    void show(platform::Phase phase) override;

    // A tab's tap, or a confirmation closing: rebuilds the records and shows the kind's list.
    // Nothing happens while a confirmation is open.
    void showKind(PartKind kind);
    bool purchaseOpen() const { return purchaseOpen_; }  // a confirmation opened from the cart is up

    PartKind shownKind() const { return current().kind(); }
    int selectedItem() const { return selected_; }
    const PreviewRider& preview() const { return *preview_; }

private:
    const KindRecord& current() const { return records_.at(static_cast<std::size_t>(kind_) - 1); }
    void addStatLines();
    void addCart();
    void addTabs();
    void addHome();
    void addTitle();
    void buildList();
    void addRow(platform::Group& content, int row);
    void placeMarker(int item);
    void tapKnob(int item);
    void equip(int item);
    void tapCart();
    void showValues(int speed, int grip, int weight);
    void showEquippedValues();
    void showCosts(float strength);
    void listTouched(platform::TouchPhase phase);
    void listTapped(const platform::TouchEvent& e);

    GameContext& game_;
    std::array<KindRecord, 5> records_;
    PartKind kind_ = PartKind::rim;
    int selected_ = 0;
    bool purchaseOpen_ = false;
    std::unique_ptr<PreviewRider> preview_;
    std::shared_ptr<platform::Group> listLayer_;
    std::shared_ptr<platform::ScrollView> list_;
    std::shared_ptr<platform::Image> marker_;
    std::shared_ptr<platform::Text> speed_, grip_, balance_, costs_;
    std::shared_ptr<platform::ImageButton> cart_;
    std::array<std::shared_ptr<platform::ImageButton>, 5> tabs_;
    PurseCorner purse_;
    std::optional<Notice> notice_;
    platform::Subscription bagFade_;
};

}  // namespace quorvane
