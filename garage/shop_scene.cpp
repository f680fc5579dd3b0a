/*
 * Builds the shop's screen once and then rebuilds its list each time a kind is shown. The list and
 * the stat lines read `records_` through `current()`, which `loaddata` refreshes from the save. A
 * knob's tap tries an item on and equips it at once if it is owned; otherwise the item waits in
 * `selected_` for the cart, which opens the confirmation. `purchaseOpen_` blocks knobs, cart, tabs
 * and home until that overlay closes and `showKind` rebuilds the list.
 */
#include "garage/shop_scene.h"

#include "core/ui/button_looks.h"
#include "core/ui/fit_text.h"
#include "core/ui/ui_style.h"
#include "core/scene_names.h"

#include <platform/app.h>

#include <cmath>
#include <string>

namespace quorvane {
namespace {

constexpr platform::Color kRowText = platform::Color::rgb255(120, 84, 20);  // dark yellow-brown
constexpr platform::Color kListBackground = platform::Color::rgb255(255, 246, 190);
constexpr platform::ScrollViewDef kListArea{25, 50, 150, 180, 0, 2000, false, true, true, kListBackground, 10};
constexpr float kRowPitch = 30;
constexpr float kMarkerShownAt = 100;
constexpr float kNameWidth =
    103;  // from the knob to the marker: a long name is set smaller  // a deeper marker is scrolled up to here
constexpr double kScrollMs = 500;
constexpr float kHalf = 0.5f;
constexpr float kTabShade = 0.6f;
constexpr float kStatsLeft = 196, kStatsTop = 8, kStatsPitch = 18;
constexpr double kHubFixMs = 3000;
constexpr double kOverlayFadeMs = 100;
constexpr float kBagWhileTouched = 0.3f;
constexpr double kBagFadeMs = 500;
constexpr float kLockedRow = 0.45f;
constexpr float kNoticeX = 200, kNoticeY = 140, kNoticeWidth = 230;
constexpr float kTapSlack = 10;  // a touch on the list that moves less than this is a tap

struct Tab {
    PartKind kind;
    const char* image;
    float x, y, rotation;
};

// 50 x 40 each; the turned front-wheel tab stands 50 high, so its neighbours keep further off.
constexpr std::array<Tab, 5> kTabs{{
    {PartKind::rim, "notewiel.png", 212, 105, 0},
    {PartKind::arm, "notearm.png", 212, 147, 0},
    {PartKind::head, "notehoofd.png", 212, 189, 0},
    {PartKind::frontWheel, "notevoorwiel.png", 212, 236, -90},
    {PartKind::chair, "notekar.png", 212, 283, 0},
}};

// Row i's name has its top at 30 i - 18; its knob and the marker are centred level with it.
float rowTop(int row) {
    return kRowPitch * static_cast<float>(row) - 18;
}
float rowCentre(int row) {
    return kRowPitch * static_cast<float>(row) - 8;
}
// The row whose band, a pitch high about its centre, holds `y`.
int rowAt(float y) {
    // Adding 8 and half a pitch undoes `rowCentre`: row 1 is centred at 22, so its band runs from
    // 7 up to but not including 37. At y = 7 the sum is 30, giving 1; at 37 it is 60, giving 2.
    return static_cast<int>(std::floor((y + 8 + kRowPitch / 2) / kRowPitch));
}

std::string statLine(const char* label, int value, int total) {
    return std::string(label) + std::to_string(value) + " (" + std::to_string(total) + ")";
}

std::size_t indexOf(PartKind kind) {
    // The kinds are numbered from 1 and the arrays from 0; `current()` in the header makes the
    // same subtraction, so the two must change together.
    return static_cast<std::size_t>(kind) - 1;
}

}  // namespace

void ShopScene::create(const platform::SceneParams&) {
    records_ = loaddata(game_.myGameSettings);
    kind_ = PartKind::rim;

    auto& runtime = game_.app.runtime();
    auto background = view().add(runtime.newImage("startscherm2.png"));
    background->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight / 2);
    preview_ = std::make_unique<PreviewRider>(runtime, game_.myGameSettings.outfit);
    view().insert(preview_->view());
    // A layer of its own keeps the list's place in the drawing order: `buildList` empties and
    // refills it, and the frame added next still lies over it.
    listLayer_ = view().add(std::make_shared<platform::Group>());
    auto frame = view().add(runtime.newImage("kadershop.png"));
    frame->seeThrough = true;  // the list shows through its window
    frame->setPosition(kListArea.left + kListArea.width / 2, kListArea.top + kListArea.height / 2 - 10);
    addStatLines();
    addCart();
    buildList();
    purse_ = makePurseCorner(runtime, game_.myGameSettings.money, game_.myGameSettings.tokens);
    view().insert(purse_.group);
    addHome();
    addTabs();
    showEquippedValues();
    notice_.emplace(runtime, view(), kNoticeX, kNoticeY, kNoticeWidth);
    addTitle();
}

void ShopScene::show(platform::Phase phase) {
    if (phase != platform::Phase::did) return;
    preview_->run();
    untilHide() += game_.app.scheduler().onFrame([this] { preview_->stepFrame(); });
    // Three seconds, as in the preview probe, which fixes the hub at frame 90 of 30 a second; a
    // change here alone leaves its figures describing another moment.
    untilHide() += game_.app.scheduler().after(kHubFixMs, [this] { preview_->fixHub(); });
}

void ShopScene::addStatLines() {
    auto line = [this](const char* name, int row) {
        auto text = view().add(game_.app.runtime().newText("", kMainFont, 15));
        text->name = name;
        text->fill = kDarkBrown;
        text->anchorX = text->anchorY = 0;
        text->setPosition(kStatsLeft, kStatsTop + kStatsPitch * static_cast<float>(row));
        return text;
    };
    speed_ = line("shop.speed", 0);
    grip_ = line("shop.grip", 1);
    balance_ = line("shop.balance", 2);
    costs_ = line("shop.costs", 3);
    costs_->visible = false;
}

void ShopScene::addCart() {
    cart_ = view().add(std::make_shared<platform::ImageButton>(
        game_.app.runtime(), buttonLooks("shoppingcart.png", "shoppingcartover.png", 60, 60)));
    cart_->name = "shop.cart";
    cart_->placeTopLeft(platform::App::kContentWidth - 65, 5);
    cart_->alpha = kHalf;
    cart_->onRelease = [this](const platform::TouchEvent&) { tapCart(); };
}

void ShopScene::addTabs() {
    for (const Tab& tab : kTabs) {
        auto button =
            view().add(std::make_shared<platform::ImageButton>(game_.app.runtime(), buttonLooks(tab.image, tab.image)));
        button->name = std::string("shop.tab") + std::to_string(static_cast<int>(tab.kind));
        button->setPosition(tab.x, tab.y);
        button->rotation = tab.rotation;
        button->alpha = tab.kind == kind_ ? 1.0f : kTabShade;
        const PartKind kind = tab.kind;
        button->onRelease = [this, kind](const platform::TouchEvent&) { showKind(kind); };
        tabs_.at(indexOf(tab.kind)) = button;
    }
}

void ShopScene::addHome() {
    auto home = view().add(
        std::make_shared<platform::ImageButton>(game_.app.runtime(), buttonLooks("home.png", "homeover.png")));
    home->name = "shop.home";
    home->placeTopLeft(440, 280);
    home->onRelease = [this](const platform::TouchEvent&) {
        if (!purchaseOpen_) game_.app.scenes().gotoScene(scene::menu);
    };
}

// Black with the title at first; the controls below already answer.
void ShopScene::addTitle() {
    auto& runtime = game_.app.runtime();
    auto cover =
        view().add(std::make_shared<platform::Rect>(platform::App::kContentWidth, platform::App::kContentHeight));
    cover->name = "shop.cover";
    cover->fill = platform::kBlack;
    cover->anchorX = cover->anchorY = 0;
    auto title = view().add(runtime.newText("Zivorezure Tuning", kMainFont, 60));
    title->name = "shop.title";
    title->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight / 2);
    // Both fades end together at 3000 ms: the title's 1000 after a delay of 2000, the cover's 500
    // after 2500.
    platform::TweenDef titleFade;
    titleFade.timeMs = 1000;
    titleFade.delayMs = 2000;
    titleFade.alpha = 0;
    untilHide() += runtime.tweens.to(title, titleFade);
    platform::TweenDef coverFade;
    coverFade.timeMs = 500;
    coverFade.delayMs = 2500;
    coverFade.alpha = 0;
    untilHide() += runtime.tweens.to(cover, coverFade);
}

void ShopScene::buildList() {
    // Dresses the rider in the saved outfit again, so an item tried on but not bought comes off.
    preview_->wear(game_.myGameSettings.outfit);
    listLayer_->clear();
    list_ = listLayer_->add(std::make_shared<platform::ScrollView>(game_.app.runtime(), kListArea));
    list_->name = "shop.list";
    // The scroll view's own handler is kept and called last, with its result passed on, so
    // replacing `onTouch` adds to what the list does with a touch and takes nothing away.
    auto base = list_->onTouch;
    list_->onTouch = [this, base](const platform::TouchEvent& e) {
        listTouched(e.phase);
        if (e.phase == platform::TouchPhase::ended) listTapped(e);
        return base(e);
    };
    platform::Group& content = list_->content();
    marker_ = content.add(game_.app.runtime().newImage("outfitaan.png"));
    marker_->name = "shop.marker";
    const int rows = static_cast<int>(current().rowNames.size());
    for (int row = 1; row <= rows; ++row) addRow(content, row);
    placeMarker(current().outfit);
    const float markerY = rowCentre(current().outfit);
    // Item 3 is centred at 82 and needs no scroll; item 4, at 112, scrolls the content to -12,
    // which brings the marker to 100.
    if (markerY > kMarkerShownAt) list_->scrollTo(0, kMarkerShownAt - markerY, kScrollMs);
}

// A row gets a padlock when locked, a knob when it is within the selectable rows, and otherwise
// its name alone. The blank rows at the end do not count as locked, since `locked` stops at the
// item count.
void ShopScene::addRow(platform::Group& content, int row) {
    const KindRecord& shown = current();
    const bool locked = shown.locked(row, game_.myGameSettings.levels);
    if (locked) {
        auto padlock = content.add(game_.app.runtime().newImage("slotje.png"));
        padlock->name = "shop.lock" + std::to_string(row);
        padlock->setPosition(12, rowCentre(row));
    } else if (row <= selectableRows(game_.myGameSettings, shown.kind())) {
        const char* image = isOwned(game_.myGameSettings, shown.kind(), row) ? "knop.png" : "knopover.png";
        auto knob = content.add(
            std::make_shared<platform::ImageButton>(game_.app.runtime(), buttonLooks(image, image, 20, 20)));
        knob->name = "shop.knob" + std::to_string(row);
        knob->setPosition(12, rowCentre(row));
        knob->onRelease = [this, row](const platform::TouchEvent&) { tapKnob(row); };
        knob->onEvent = [this](const platform::TouchEvent& e) { listTouched(e.phase); };
    }
    auto name = content.add(game_.app.runtime().newText(at1(shown.rowNames, row), kMainFont, 19));
    // Measured before `fitText` can shrink the name: if 20 high becomes 14, the name is set 3
    // lower. Its width limit ends it at 25 + 103 = 128, short of the marker's centre at 138.
    const float fullHeight = name->height();
    fitText(*name, 19, kNameWidth);
    name->name = "shop.row" + std::to_string(row);
    name->fill = kRowText;
    if (locked) name->alpha = kLockedRow;
    name->anchorX = name->anchorY = 0;
    name->setPosition(25, rowTop(row) + (fullHeight - name->height()) / 2);  // a smaller name stays centred
}

void ShopScene::placeMarker(int item) {
    marker_->setPosition(kListArea.width - 12, rowCentre(item));
}

void ShopScene::listTouched(platform::TouchPhase phase) {
    // A move let through here would count as the end of the touch and bring the bag back to full
    // strength under the finger.
    if (phase == platform::TouchPhase::moved || phase == platform::TouchPhase::cancelled) return;
    platform::TweenDef fade;
    fade.timeMs = kBagFadeMs;
    fade.alpha = phase == platform::TouchPhase::began ? kBagWhileTouched : 1.0f;
    bagFade_ = game_.app.tweens().to(purse_.moneyBag, fade);
}

// A tap on a row without a knob says what opens it; the knobs answer their own taps.
void ShopScene::listTapped(const platform::TouchEvent& e) {
    if (std::abs(e.x - e.xStart) > kTapSlack || std::abs(e.y - e.yStart) > kTapSlack) return;
    // The touch is turned into the content's own coordinates first, so a scrolled list still gives
    // the right row.
    const int row = rowAt(list_->content().contentToLocal({e.x, e.y}).y);
    if (!purchaseOpen_ && current().locked(row, game_.myGameSettings.levels)) {
        notice_->say(unlockHint(current(), row));
    }
}

// An owned item is equipped and saved by the tap alone. Any other is just tried on by the rider,
// with cart and price at full strength when the money covers it; a price equal to the purse is
// still covered. The stat lines change in both cases.
void ShopScene::tapKnob(int item) {
    if (purchaseOpen_) return;
    notice_->hide();
    const KindRecord& shown = current();
    selected_ = item;
    preview_->tryOn(shown.kind(), item);
    const int price = at1(shown.costs, item);
    if (isOwned(game_.myGameSettings, shown.kind(), item)) {
        equip(item);
    } else {
        const bool affordable = price <= game_.myGameSettings.money;
        cart_->alpha = affordable ? 1.0f : kHalf;
        showCosts(affordable ? 1.0f : kHalf);
    }
    showValues(at1(shown.speeds, item), at1(shown.grips, item), at1(shown.weights, item));
    costs_->setText("Costs:  " + std::to_string(price));
}

void ShopScene::equip(int item) {
    // Taken from `records_` because `current()` gives a const record. Only its outfit is brought
    // up to date; speed, grip, weight and cost stay as loaded until the next `loaddata`, which
    // `showKind` runs before it shows the equipped values.
    KindRecord& shown = records_.at(indexOf(kind_));
    at1(game_.myGameSettings.outfit, shown.info->outfitSlot()) = item;
    shown.outfit = item;
    game_.save();
    cart_->alpha = kHalf;
    costs_->visible = false;
    placeMarker(item);
}

void ShopScene::tapCart() {
    const KindRecord& shown = current();
    // `selected_` is 0 until a knob of the shown kind is tapped; testing it first keeps item 0
    // from reaching `canBuy`.
    if (purchaseOpen_ || selected_ <= 0 || !canBuy(game_.myGameSettings, shown.kind(), selected_)) return;
    platform::OverlayOptions options;
    options.fadeMs = kOverlayFadeMs;
    options.modal = true;
    options.params = {{"toBuy2", selected_}};
    // As its fade begins, the kind shows again with the money and items as they are now.
    const PartKind kind = shown.kind();
    options.onClose = [this, kind] {
        // Cleared first, since `showKind` returns at once while it is set.
        purchaseOpen_ = false;
        showKind(kind);
    };
    purchaseOpen_ = true;
    game_.app.scenes().showOverlay(std::string(shown.info->confirmOverlay), options);
}

void ShopScene::showKind(PartKind kind) {
    if (purchaseOpen_) return;
    // All five are rebuilt, as each record sums the equipped items of the other four kinds.
    records_ = loaddata(game_.myGameSettings);
    kind_ = kind;
    buildList();
    for (const Tab& tab : kTabs) tabs_.at(indexOf(tab.kind))->alpha = tab.kind == kind ? 1.0f : kTabShade;
    showMoney(purse_, game_.myGameSettings.money);
    showEquippedValues();
    // An item number means something else in another kind, so a leftover selection would let the
    // cart offer an item that was not tapped.
    selected_ = 0;
    cart_->alpha = kHalf;
}

// An item's values of the shown kind, each beside the total the chair has with it.
void ShopScene::showValues(int speed, int grip, int weight) {
    // With 5 for the item and 12 from the other four kinds, the speed line ends in `5 (17)`. The
    // sums leave the shown kind out, so the equipped item is not counted beside the one tried on.
    const KindRecord& shown = current();
    speed_->setText(statLine("Speed:  ", speed, speed + shown.othersSpeed));
    grip_->setText(statLine("Grip:  ", grip, grip + shown.othersGrip));
    balance_->setText(statLine("Balance:  ", weight, weight + shown.othersWeight));
}

void ShopScene::showEquippedValues() {
    const KindRecord& shown = current();
    showValues(shown.speed, shown.grip, shown.weight);
    costs_->visible = false;
}

void ShopScene::showCosts(float strength) {
    costs_->visible = true;
    costs_->alpha = strength;
}

}  // namespace quorvane
