/*
 * Plays the shop through touches and checks what the player sees against what reaches the save
 * file. Most tests fill a SaveRecord, open the shop on it, tap tabs, knobs and the cart, then
 * compare texts, alphas, the marker and the preview. Buying runs from a tried-on item through the
 * cart to an overlay whose Yes or No ends it, and the ms() waits let that overlay fade. Tests that
 * go through a table of cases restart the game by hand between them. Items, rows and slots count
 * from 1, and a selected item of 0 means none.
 */
#include "shop_fixture.h"

#include "core/item_names.h"

#include <cmath>

namespace quorvane_test {
namespace {

using quorvane::at1;
using quorvane::PartKind;
using quorvane::SaveRecord;

constexpr float kRowPitch = 30;
// The y of a row's middle inside the list, with rows counted from 1: row 1 is at 30 - 8 = 22, row
// 20 at 600 - 8 = 592.
float rowCentre(int row) {
    return kRowPitch * static_cast<float>(row) - 8;
}

int countInList(platform::Scene& scene, const std::string& prefix) {
    auto list = std::dynamic_pointer_cast<platform::ScrollView>(scene.view().findByName("shop.list"));
    int found = 0;
    // rfind with start 0 can match only at the very beginning, so this counts the names that start
    // with the prefix.
    for (const auto& child : list->content().children()) found += child->name.rfind(prefix, 0) == 0 ? 1 : 0;
    return found;
}

TEST_F(ShopTest, RowsCarryKnobsAsTheAreasOpen) {
    struct Case {
        int levels;
        PartKind kind;
        int knobs;
    };
    // Knob counts grow with the open areas up to the length of the list: rims go from 1 to 12 to
    // 30, and levels 8 still gives 30.
    const Case cases[] = {{1, PartKind::rim, 1},        {3, PartKind::rim, 12},        {6, PartKind::rim, 30},
                          {8, PartKind::rim, 30},       {5, PartKind::frontWheel, 16}, {6, PartKind::chair, 24},
                          {1, PartKind::frontWheel, 5}, {1, PartKind::chair, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        SaveRecord stored;
        stored.levels = c.levels;
        openShop(stored);
        tapTab(c.kind);
        EXPECT_EQ(countInList(*current(), "shop.knob"), c.knobs);
        // Every name is listed, knob or padlock, and three empty rows follow.
        const int items = quorvane::outfitdata::itemCount(c.kind);
        // Knobs and padlocks together must make up the whole list, so a row with both or with
        // neither shows up here.
        EXPECT_EQ(countInList(*current(), "shop.lock"), items - c.knobs);
        EXPECT_EQ(textOf("shop.row" + std::to_string(items)), quorvane::shopListName(c.kind, items));
        EXPECT_EQ(textOf("shop.row" + std::to_string(items + 3)), "");
        EXPECT_FALSE(find("shop.row" + std::to_string(items + 4)));
        // Each case needs a game booted on its own record. The SetUp after the last case leaves a
        // game for the TearDown that the test framework runs itself.
        TearDown();
        SetUp();
    }
}

// A tap on a padlocked row names the race whose first place opens its area; other rows stay quiet.
TEST_F(ShopTest, ALockedRowSaysWhatUnlocksIt) {
    struct Case {
        int levels;
        PartKind kind;
        int row;
        const char* words;  // null: no notice
    };
    // With one area open the rims have a single knob, so row 3 is padlocked while row 1 is not.
    // The second case has words for an area that is opened by its last race.
    const Case cases[] = {{1, PartKind::rim, 3, "Locked: win Sunrise Retirement to unlock it."},
                          {2, PartKind::arm, 5, "Locked: win the last race of Western Wheelie to unlock it."},
                          {1, PartKind::rim, 1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        SaveRecord stored;
        stored.levels = c.levels;
        openShop(stored);
        tapTab(c.kind);
        // The point lies 10 units inside the row's name, away from its origin, so the tap is on
        // the words and not on a knob.
        const platform::Vec2 name = find("shop.row" + std::to_string(c.row))->contentTransform().apply({10, 10});
        tap(name.x, name.y);
        const auto notice = find("notice");
        EXPECT_EQ(notice->isShown(), c.words != nullptr);
        if (c.words) {
            EXPECT_EQ(textOf("notice.words"), c.words);
        }
        ms(3000);
        EXPECT_FALSE(notice->isShown()) << "it fades by itself";
        TearDown();
        SetUp();
    }
}

TEST_F(ShopTest, OpensOnTheRimsWithTheEquippedValuesAndTheMarkerScrolledIntoView) {
    SaveRecord stored;
    stored.levels = 6;
    // Rim 20 is both owned and worn. at1 counts from 1 and at() from 0, so outfit.at(0) is the
    // slot that other tests read as at1(outfit, 1).
    at1(stored.ownedRims, 20) = 1;
    stored.outfit.at(0) = 20;
    openShop(stored);
    EXPECT_EQ(shop().shownKind(), PartKind::rim);
    // Rim 20: speed 33, grip 34, weight 13; the other standard parts add 35, 11 and 8.
    EXPECT_EQ(textOf("shop.speed"), "Speed:  33 (68)");
    // The first number belongs to the shown kind alone and the one in brackets to the whole
    // outfit: 34 + 11 = 45 here, and 13 + 8 = 21 below.
    EXPECT_EQ(textOf("shop.grip"), "Grip:  34 (45)");
    EXPECT_EQ(textOf("shop.balance"), "Balance:  13 (21)");
    // Nothing is tried on yet, so there is no price and the cart is dim.
    EXPECT_FALSE(shown("shop.costs"));
    EXPECT_FLOAT_EQ(alphaOf("shop.cart"), 0.5f);
    EXPECT_FLOAT_EQ(markerY(), rowCentre(20));
    ms(600);
    auto list = find<platform::ScrollView>("shop.list");
    // Row 20 has its middle at 592, so the offset is 100 - 592 = -492, which leaves the row 100
    // units below the top of the list.
    EXPECT_FLOAT_EQ(list->offset().y, 100 - rowCentre(20));
    EXPECT_EQ(shop().purchaseOpen(), false);
}

TEST_F(ShopTest, TappingAnOwnedItemEquipsItAtOnceAndSaves) {
    SaveRecord stored;
    stored.levels = 2;
    at1(stored.ownedRims, 3) = 1;
    openShop(stored);
    tapKnob(3);
    // Read back from disk with no wait after the tap: equipping an owned item has no separate step
    // for saving.
    EXPECT_EQ(at1(storedRecord().outfit, 1), 3);
    EXPECT_FLOAT_EQ(markerY(), rowCentre(3));
    EXPECT_FALSE(shown("shop.costs"));
    EXPECT_FLOAT_EQ(alphaOf("shop.cart"), 0.5f);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(shop().preview().shownItem(quorvane::RigPart::rim), 3);
    // The whole file is compared, so a second tap on the same item may not change anything in it,
    // not only the outfit.
    const std::string once = storedBytes();
    tapKnob(3);
    EXPECT_EQ(storedBytes(), once);
    EXPECT_FLOAT_EQ(markerY(), rowCentre(3));
}

TEST_F(ShopTest, TryingOnAnUnownedItemShowsItsPriceAndLeavingKeepsTheOldOne) {
    SaveRecord stored;
    stored.levels = 2;
    openShop(stored);
    tapTab(PartKind::arm);
    tapKnob(4);  // "Black Bling": speed 12, weight 2, 4000
    EXPECT_EQ(shop().selectedItem(), 4);
    // One arm item dresses three parts of the rig, and all three have to change together.
    for (auto part : {quorvane::RigPart::lowerArm, quorvane::RigPart::upperArm, quorvane::RigPart::torso}) {
        EXPECT_EQ(shop().preview().shownItem(part), 4);
    }
    EXPECT_EQ(textOf("shop.speed"), "Speed:  12 (52)");
    EXPECT_EQ(textOf("shop.costs"), "Costs:  4000");
    EXPECT_TRUE(shown("shop.costs"));
    // The cart is bright because a new record holds 5000, enough for the price of 4000.
    EXPECT_FLOAT_EQ(alphaOf("shop.cart"), 1.0f);
    // The marker stays at the equipped arm in row 1: it shows what is worn, not what is tried on.
    EXPECT_FLOAT_EQ(markerY(), rowCentre(1));
    tapNamed("shop.home");
    frames(1);
    EXPECT_EQ(app->scenes().currentName(), "menu");
    // Leaving the shop with an item tried on must not write that item into the saved outfit.
    EXPECT_EQ(storedRecord().outfit, stored.outfit);
}

TEST_F(ShopTest, TheCartAnswersOnlyForAnAffordableUnownedSelection) {
    struct Case {
        const char* name;
        std::int64_t money;
        bool owned;
        bool select;
        float strength;
        bool opens;
    };
    // Rim 2 costs 6000.
    const Case cases[] = {
        {"price equal to the money", 6000, false, true, 1.0f, true},
        {"one short", 5999, false, true, 0.5f, false},
        {"owned", 100000, true, true, 0.5f, false},
        {"nothing selected", 100000, false, false, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveRecord stored;
        stored.levels = 2;
        stored.money = c.money;
        if (c.owned) at1(stored.ownedRims, 2) = 1;
        openShop(stored);
        if (c.select) tapKnob(2);
        EXPECT_FLOAT_EQ(alphaOf("shop.cart"), c.strength);
        // The price is hidden for an owned item and when nothing is selected, so its strength is
        // compared only where it is on show.
        if (c.select && !c.owned) {
            EXPECT_FLOAT_EQ(alphaOf("shop.costs"), c.strength);
        }
        // The cart is tapped even when it is dim, since a dim cart must also not answer.
        tapNamed("shop.cart");
        EXPECT_EQ(overlay() != nullptr, c.opens);
        if (c.opens) {
            EXPECT_EQ(overlay()->sceneName(), "sureBuy");
        }
        TearDown();
        SetUp();
    }
}

TEST_F(ShopTest, YesPaysOwnsEquipsAndShowsTheKindAgain) {
    SaveRecord stored;
    stored.levels = 6;
    stored.money = 20000;
    openShop(stored);
    tapTab(PartKind::frontWheel);
    tapKnob(3);  // tried on, then the one to buy: "Black Buffalo", speed 7, grip 14, weight 2, 500
    // The second try-on replaces the first. Item 3 must stay unbought, which its knob picture
    // confirms at the end.
    tapKnob(5);
    tapNamed("shop.cart");
    ASSERT_TRUE(overlay());
    // The overlay's name depends on the kind: front wheels ask through sureBuy4, rims through
    // plain sureBuy.
    EXPECT_EQ(overlay()->sceneName(), "sureBuy4");
    EXPECT_EQ(shop().purchaseOpen(), true);
    // Gives the overlay time to fade in before its buttons are used.
    ms(150);
    auto question = std::dynamic_pointer_cast<platform::Text>(inOverlay("sureBuy.line3"));
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), "Black Buffalo?");
    tapOn(inOverlay("sureBuy.Yes"));
    // The purchase is closed and saved at the tap itself, while the overlay has yet to fade out.
    // The record is therefore read before the longer wait below.
    EXPECT_EQ(shop().purchaseOpen(), false);
    const SaveRecord after = storedRecord();
    // 20000 - 500 = 19500.
    EXPECT_EQ(after.money, 19500);
    EXPECT_EQ(at1(after.ownedFrontWheels, 5), 1);
    EXPECT_EQ(at1(after.outfit, 4), 5);
    // The best values are kept by kind. Front wheels are the fourth, so only that entry takes the
    // bought item's 7, 2 and 14, and the others stay 0.
    EXPECT_EQ(after.bestSpeed, (std::vector<int>{0, 0, 0, 7, 0}));
    EXPECT_EQ(after.bestWeight, (std::vector<int>{0, 0, 0, 2, 0}));
    EXPECT_EQ(after.bestGrip, (std::vector<int>{0, 0, 0, 14, 0}));
    ms(500);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(shop().shownKind(), PartKind::frontWheel);
    EXPECT_EQ(knobPicture(5), "knop.png");
    EXPECT_EQ(knobPicture(3), "knopover.png");
    EXPECT_FLOAT_EQ(markerY(), rowCentre(5));
    EXPECT_EQ(shop().preview().shownItem(quorvane::RigPart::frontWheel), 5);
    EXPECT_EQ(textOf("purse.money"), "19500");
    // The bought item is now equipped and no longer selected, so the price goes and the cart dims
    // again.
    EXPECT_EQ(shop().selectedItem(), 0);
    EXPECT_FALSE(shown("shop.costs"));
    EXPECT_FLOAT_EQ(alphaOf("shop.cart"), 0.5f);
}

TEST_F(ShopTest, APurchaseIsPaidOnceWhateverIsTappedTwice) {
    SaveRecord stored;
    stored.levels = 2;
    stored.money = 12000;  // two of rim 2 at 6000 would fit
    openShop(stored);
    tapKnob(2);
    // Two taps on the cart before the overlay has faded in: one overlay.
    app->injectTouch(platform::TouchPhase::began, 445, 35);
    // The touches are injected directly, with no frame run between them, so both taps reach the
    // game before it can redraw.
    app->injectTouch(platform::TouchPhase::ended, 445, 35);
    app->injectTouch(platform::TouchPhase::began, 445, 35);
    app->injectTouch(platform::TouchPhase::ended, 445, 35);
    frames(1);
    tapNamed("shop.cart");
    ASSERT_TRUE(overlay());
    platform::Scene* opened = overlay();
    ms(150);
    // Comparing the pointers shows that this is still the first overlay and not a second one put
    // in its place.
    EXPECT_EQ(overlay(), opened);
    // "Yes", and "Yes" again while the overlay fades out.
    tapOn(inOverlay("sureBuy.Yes"));
    ms(100);
    // The overlay must still be there for the second Yes, or the test would prove nothing about a
    // double tap.
    ASSERT_TRUE(overlay());
    tapOn(inOverlay("sureBuy.Yes"));
    ms(500);
    EXPECT_EQ(overlay(), nullptr);
    // One payment leaves 12000 - 6000 = 6000 and a second would leave 0. The file and the running
    // game's record must agree.
    EXPECT_EQ(storedRecord().money, 6000);
    EXPECT_EQ(record().money, 6000);
}

TEST_F(ShopTest, NoLeavesTheRecordUntouchedAndClearsTheSelection) {
    SaveRecord stored;
    stored.levels = 2;
    stored.money = 9000;
    openShop(stored);
    tapTab(PartKind::chair);
    tapKnob(4);  // "Quarry", 9000: all the money
    // Taken after the item is tried on and before the cart, so the comparison covers just the
    // question and its No.
    const std::string before = storedBytes();
    tapNamed("shop.cart");
    ms(150);
    tapOn(inOverlay("sureBuy.No"));
    ms(500);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(storedBytes(), before);
    EXPECT_EQ(shop().shownKind(), PartKind::chair);
    EXPECT_EQ(shop().selectedItem(), 0);
    // The knob still shows the item as not owned, although there was money enough to buy it.
    EXPECT_EQ(knobPicture(4), "knopover.png");
    EXPECT_FLOAT_EQ(alphaOf("shop.cart"), 0.5f);
}

TEST_F(ShopTest, ADragFromAKnobScrollsTheListAndDimsTheMoneyBagMeanwhile) {
    SaveRecord stored;
    stored.levels = 6;
    openShop(stored);
    auto list = find<platform::ScrollView>("shop.list");
    auto purse = find<platform::Group>("purse");
    ASSERT_TRUE(purse);
    auto bag = purse->children().front();  // the money bag
    // The middle of the knob, from which the moves below are measured.
    const platform::Vec2 knob = find("shop.knob4")->contentTransform().apply({0, 0});
    down(knob.x, knob.y);
    frames(1);
    move(knob.x, knob.y - 8);  // within the knob's reach
    frames(1);
    EXPECT_FLOAT_EQ(list->offset().y, 0);
    move(knob.x, knob.y - 40);  // the list takes the touch over here
    frames(1);
    move(knob.x, knob.y - 60);
    frames(1);
    // The list scrolls from the point where it took the touch over, not from where the finger went
    // down: 60 - 40 = 20 units up.
    EXPECT_FLOAT_EQ(list->offset().y, -20);
    // Waits out the fade of the money bag while the finger is still down. The same wait after the
    // release lets it come back.
    ms(600);
    EXPECT_FLOAT_EQ(bag->alpha, 0.3f);
    up(knob.x, knob.y - 60);
    ms(600);
    // Once the list has the touch, letting go must not count as a tap on the knob.
    EXPECT_EQ(shop().selectedItem(), 0);
    EXPECT_FLOAT_EQ(bag->alpha, 1.0f);
}

TEST_F(ShopTest, SwitchingKindsClearsTheSelectionAndDressesThePreviewAsEquipped) {
    SaveRecord stored;
    stored.levels = 2;
    openShop(stored);
    tapKnob(1);
    tapTab(PartKind::head);
    // Tries on a head that is not bought, so the next tab has something to undo.
    tapKnob(2);
    EXPECT_EQ(shop().preview().shownItem(quorvane::RigPart::head), 2);
    tapTab(PartKind::chair);
    EXPECT_EQ(shop().selectedItem(), 0);
    EXPECT_FALSE(shown("shop.costs"));
    EXPECT_FLOAT_EQ(alphaOf("shop.cart"), 0.5f);
    // Head 2 was only tried on, so the preview goes back to the equipped head 1.
    EXPECT_EQ(shop().preview().shownItem(quorvane::RigPart::head), 1);
    // The tab of the shown kind is at full strength and the others are dimmed.
    EXPECT_FLOAT_EQ(alphaOf("shop.tab5"), 1.0f);
    EXPECT_FLOAT_EQ(alphaOf("shop.tab3"), 0.6f);
    EXPECT_EQ(textOf("shop.speed"), "Speed:  15 (50)");
    tapNamed("shop.cart");
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(ShopTest, TheKindTabsStandApartTheTurnedOneToo) {
    openShop(SaveRecord{});
    // Starting at 0 also demands that the first tab does not stick out above the top.
    float bottomAbove = 0;
    for (int kind = 1; kind <= 5; ++kind) {
        auto tab = find("shop.tab" + std::to_string(kind));
        ASSERT_TRUE(tab);
        const bool turned = std::abs(std::abs(tab->rotation) - 90) < 1;
        // A tab turned by 90 degrees either way stands on its side, so its width is what it takes
        // up vertically.
        const float half = (turned ? tab->width() : tab->height()) / 2;
        EXPECT_GE(tab->y - half, bottomAbove) << "tab " << kind << " overlaps the one above";
        bottomAbove = tab->y + half;
    }
}

TEST_F(ShopTest, AnEquippedItemThatIsNotOwnedShowsAsStored) {
    SaveRecord stored;
    stored.levels = 1;
    // With one area open the chairs have a single knob, so row 24 is padlocked and the marker has
    // to reach it all the same.
    stored.outfit.at(4) = 24;  // chair 24, never bought, beyond the knobs
    openShop(stored);
    tapTab(PartKind::chair);
    EXPECT_FLOAT_EQ(markerY(), rowCentre(24));
    // The values count as if the chair were owned: 45 and the 35 of the other standard parts make
    // 80.
    EXPECT_EQ(textOf("shop.speed"), "Speed:  45 (80)");
    EXPECT_EQ(shop().preview().shownItem(quorvane::RigPart::chair), 24);
}

TEST_F(ShopTest, TheBackKeyOverAnOpenOverlayLeadsToTheMenuAndTheShopAnswersAgain) {
    SaveRecord stored;
    stored.levels = 2;
    openShop(stored);
    tapKnob(3);  // 3000 of the 5000
    tapNamed("shop.cart");
    ASSERT_TRUE(overlay());
    // The back key leaves the shop while the question is still open, so neither Yes nor No ever
    // ends the purchase.
    key("back");
    frames(2);
    EXPECT_EQ(app->scenes().currentName(), "menu");
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(record().money, 5000);
    goTo("shop1");
    frames(1);
    // A purchase still marked as open would keep the cart from answering, so the shop has to come
    // back without one.
    EXPECT_EQ(shop().purchaseOpen(), false);
    tapKnob(3);
    tapNamed("shop.cart");
    EXPECT_TRUE(overlay());
}

TEST_F(ShopTest, AnOverlayWithoutAnItemToBuyPaysNothing) {
    SaveRecord stored;
    stored.levels = 2;
    openShop(stored);
    platform::OverlayOptions options;
    options.params = {{"toBuy2", "two"}};
    // The overlay is shown directly, past the cart, so the shop has no selected item when Yes is
    // tapped.
    app->scenes().showOverlay("sureBuy", options);
    frames(1);
    tapOn(inOverlay("sureBuy.Yes"));
    ms(500);
    // The whole record is compared, so neither the money nor the owned items or the outfit may
    // change.
    EXPECT_EQ(record(), stored);
    EXPECT_EQ(shop().purchaseOpen(), false);
}

TEST_F(ShopTest, ThePreviewStandsStillAfterThreeSecondsWithItsWheelsTurning) {
    openShop(SaveRecord{});
    const quorvane::Rig& rig = shop().preview().rig();
    // Just past three seconds, when the hub must already be fixed in place.
    ms(3100);
    EXPECT_EQ(rig.hub->type(), platform::physics::BodyType::Static);
    const platform::Vec2 standing = rig.chair->position();
    const float angle = rig.chair->angleDegrees();
    ms(5000);
    // Five more seconds may move the chair by no more than half a unit or half a degree, which
    // rules out a slow drift.
    EXPECT_NEAR(rig.chair->position().x, standing.x, 0.5f);
    EXPECT_NEAR(rig.chair->position().y, standing.y, 0.5f);
    EXPECT_NEAR(rig.chair->angleDegrees(), angle, 0.5f);
    EXPECT_NEAR(rig.chair->position().x, 400, 30);  // on its place, not fallen over
    EXPECT_NEAR(angle, -22, 10);
    // Fixing the hub must not stop the wheels: they keep their own speeds, each checked to within
    // a tenth.
    EXPECT_NEAR(rig.rearWheel->angularVelocityDegPerSec(), -150, 15);
    EXPECT_NEAR(rig.frontWheel->angularVelocityDegPerSec(), -200, 20);
}

}  // namespace
}  // namespace quorvane_test
