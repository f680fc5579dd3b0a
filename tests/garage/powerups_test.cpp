/*
 * Plays the powerups screen as a player would: a record is written to disk, the game boots from it
 * with the real screens, and taps land where named objects stand. The record has to be written
 * before boot, which loads it. Outcomes are read in three places: the objects on view, the record
 * in memory and the file on disk. A tile's state is judged by its colour, and the panel's offer by
 * which buttons are shown. The last two tests carry a purchase on into the menu and into a race.
 */
#include "app/game.h"
#include "game_fixture.h"

#include "core/outfit_catalogue.h"
#include "garage/boost_tiles.h"
#include "race/race_scene.h"

#include <platform/json_store.h>
#include <platform/widgets.h>

#include <climits>
#include <string>

namespace quorvane_test {
namespace {

using quorvane::at1;
using quorvane::SaveRecord;
using quorvane::TileState;

// buttonsShown() follows this order and its result is compared entry by entry, so the expected
// lists in the tests have to keep it too.
constexpr std::array kPanelButtons{"nobutton.png", "buybutton.png", "equipbutton.png", "unequipbutton.png"};

class Powerups : public GameTest {
protected:
    void open(const SaveRecord& stored) {
        writeSettings(stored);
        boot(quorvane::defineAllScenes);
        goTo("powerups");
    }
    // Taps the point where the object's own origin lies on the screen, so the touch goes to
    // whatever takes it there, which need not be this object. A missing object ends just this
    // helper: the failure is recorded and the calling test goes on.
    void tapObject(const std::string& name) {
        auto object = find(name);
        ASSERT_TRUE(object) << name;
        const platform::Vec2 at = object->contentTransform().apply({0, 0});
        tap(at.x, at.y);
    }
    void tapTile(int boost) { tapObject("powerups.tile" + std::to_string(boost)); }
    // Works back from colour to state: the fill of the tile's first child is compared with the
    // tint of each state, which needs the three tints to differ. The value returned after a failed
    // search is a filler, as the failure is already recorded.
    TileState stateOf(int boost) {
        const platform::Color tint =
            find<platform::ImageButton>("powerups.tile" + std::to_string(boost))->children().front()->fill;
        for (TileState s : {TileState::notOwned, TileState::owned, TileState::equipped}) {
            if (quorvane::tileTint(s) == tint) return s;
        }
        ADD_FAILURE() << "tile " << boost << " has no tint of a state";
        return TileState::notOwned;
    }
    // The panel buttons on view, in the order of kPanelButtons.
    std::vector<std::string> buttonsShown() {
        std::vector<std::string> names;
        for (const char* name : kPanelButtons) {
            if (shown(name)) names.emplace_back(name);
        }
        return names;
    }
    // A hidden object and one that does not exist both give false, so a check that something is
    // not shown also passes for a misspelt name.
    bool shown(const std::string& name) {
        auto object = find(name);
        return object && object->isShown();
    }
    std::string textOf(const std::string& name) { return find<platform::Text>(name)->text(); }
    int cookieFrame() { return find<platform::Sprite>("cookiesheet.png")->frame(); }
    // Reads the file anew on each call and passes it through repairRecord, so a check on the
    // result proves that a change was saved, while record() shows the one in memory.
    SaveRecord stored() {
        return quorvane::repairRecord(platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table).record;
    }
};

SaveRecord withTokens(int tokens) {
    SaveRecord r;
    r.tokens = tokens;
    return r;
}

TEST_F(Powerups, FreshRecordShowsTheWalkingStickEquippedAndOnlyTheDenturesAffordable) {
    open({});
    for (const auto& tile : quorvane::boostTiles()) {
        EXPECT_EQ(stateOf(tile.boost), tile.boost == 9 ? TileState::equipped : TileState::notOwned) << tile.boost;
        EXPECT_EQ(find("boost" + std::to_string(tile.boost) + ".png")->rotation, 0) << "pictures are not turned";
    }
    EXPECT_EQ(textOf("purse.tokens"), "1");
    EXPECT_EQ(cookieFrame(), 2);
    EXPECT_FALSE(shown("powerups.title"));
    EXPECT_TRUE(buttonsShown().empty());
    for (const auto& tile : quorvane::boostTiles()) {
        if (tile.boost == 9) continue;
        tapTile(tile.boost);
        ASSERT_TRUE(shown("buybutton.png")) << tile.boost;
        // With one token, boost 4 at a price of 1 has its button at full strength; the others are
        // drawn at half.
        EXPECT_EQ(find("buybutton.png")->alpha, tile.boost == 4 ? 1.0f : 0.5f) << tile.boost;
        EXPECT_EQ(textOf("powerups.price"), std::to_string(quorvane::outfitdata::boost(tile.boost).costs));
        // The panel has to close first, as tiles ignore taps while it is open.
        tapObject("nobutton.png");
        EXPECT_FALSE(shown("paper.png"));
    }
}

TEST_F(Powerups, PanelShowsFiguresForARaceBoostAndBestValuesForTheGlasses) {
    SaveRecord r;
    r.bestSpeed = {30, 20, 10, 5, INT_MAX};  // hand-edited past every chair: loads as the best chair's 45
    open(r);
    tapTile(2);
    EXPECT_EQ(textOf("powerups.title"), "Insulin Injection");
    for (const char* figure : {"powerups.labels", "powerups.speed", "powerups.time", "powerups.perRace"}) {
        EXPECT_TRUE(shown(figure)) << figure;
    }
    EXPECT_EQ(textOf("powerups.speed"), "150");
    EXPECT_EQ(textOf("powerups.perRace"), "Boosts per Race:   3");
    EXPECT_FALSE(shown("powerups.best"));
    tapObject("nobutton.png");
    tapTile(5);
    EXPECT_EQ(textOf("powerups.title"), "Glasses");
    EXPECT_TRUE(shown("powerups.best"));
    // 30 + 20 + 10 + 5 + 45 = 110, with INT_MAX brought down to 45 on loading; added unchanged it
    // would overflow an int.
    EXPECT_EQ(textOf("powerups.best"), "Top Speed: 110");
    for (const char* figure : {"powerups.labels", "powerups.speed", "powerups.time", "powerups.perRace"}) {
        EXPECT_FALSE(shown(figure)) << figure;
    }
    EXPECT_TRUE(shown("powerups.costsLabel"));
}

TEST_F(Powerups, BuyingASlotBoostEquipsItAndTheWalkingStickTurnsRed) {
    open(withTokens(10));
    tapTile(1);
    tapObject("buybutton.png");
    tap(358, 248);  // where the buy button stood: the panel has closed, nothing buys twice
    EXPECT_EQ(record().tokens, 7);
    EXPECT_EQ(stored().tokens, 7);
    EXPECT_EQ(at1(stored().ownedBoosts, 1), 1);
    EXPECT_EQ(at1(stored().outfit, 6), 1);
    EXPECT_EQ(stateOf(1), TileState::equipped);
    EXPECT_EQ(stateOf(9), TileState::owned);
    EXPECT_EQ(textOf("purse.tokens"), "7");
    EXPECT_EQ(cookieFrame(), 4);

    tapTile(1);
    // No unequip button: the slot changes by equipping another boost, which puts its number in
    // outfit[6] in place of the old one. Flag boosts, in contrast, can be switched off.
    EXPECT_EQ(buttonsShown(), std::vector<std::string>{"nobutton.png"}) << "the equipped slot boost";
    EXPECT_FALSE(shown("powerups.price"));
    tapObject("nobutton.png");

    tapTile(9);
    EXPECT_EQ(buttonsShown(), (std::vector<std::string>{"nobutton.png", "equipbutton.png"}));
    tapObject("equipbutton.png");
    EXPECT_EQ(at1(stored().outfit, 6), 9);
    EXPECT_EQ(stateOf(9), TileState::equipped);
    EXPECT_EQ(stateOf(1), TileState::owned);
}

TEST_F(Powerups, AllFourFlagBoostsGoOnBesideTheSlotBoostAndComeOffAlone) {
    open(withTokens(20));
    for (int boost : {5, 3, 4, 14}) {
        tapTile(boost);
        tapObject("buybutton.png");
    }
    for (int boost : {5, 3, 4, 14, 9}) EXPECT_EQ(stateOf(boost), TileState::equipped) << boost;
    // The flag boosts are kept in boosts, apart from the slot in outfit[6], so buying them leaves
    // the walking stick on.
    EXPECT_EQ(stored().boosts, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(at1(stored().outfit, 6), 9);
    EXPECT_EQ(record().tokens, 20 - 3 - 2 - 1 - 2);

    tapTile(3);
    EXPECT_EQ(buttonsShown(), (std::vector<std::string>{"nobutton.png", "unequipbutton.png"}));
    tapObject("unequipbutton.png");
    // Boost 3 has the second flag; the other three keep theirs.
    EXPECT_EQ(stored().boosts, (std::vector<int>{1, 0, 1, 1}));
    EXPECT_EQ(stateOf(3), TileState::owned);
    tapTile(3);
    tapObject("equipbutton.png");
    EXPECT_EQ(stored().boosts, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(Powerups, ATileTappedWhileThePanelIsOpenDoesNothing) {
    open(withTokens(10));
    tapTile(1);
    tapTile(9);  // under the sheet, which lets the touch through to the tile
    tapTile(14);
    EXPECT_EQ(textOf("powerups.title"), "Painkiller");
    tapObject("buybutton.png");
    EXPECT_EQ(at1(record().outfit, 6), 1) << "the boost selected first is the one bought";
}

struct PurchaseCase {
    // Becomes part of the test's name, so it has to be made of letters and digits and differ from
    // the other cases.
    const char* name;
    int tokens;
    int boost;
    bool affordable;
};

class Purchase : public Powerups, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(Purchase, NeedsTokensAtLeastThePrice) {
    const PurchaseCase& c = GetParam();
    open(withTokens(c.tokens));
    tapTile(c.boost);
    EXPECT_EQ(find("buybutton.png")->alpha, c.affordable ? 1.0f : 0.5f);
    tapObject("buybutton.png");
    const int price = quorvane::outfitdata::boost(c.boost).costs;
    // A tap on a half-strength button must change nothing: at a price of 3, 3 tokens become 0
    // while 2 stay 2, and a hand-edited -3 stays -3.
    EXPECT_EQ(stored().tokens, c.affordable ? c.tokens - price : c.tokens);
    EXPECT_EQ(at1(stored().ownedBoosts, c.boost), c.affordable ? 1 : 0);
    EXPECT_EQ(shown("paper.png"), !c.affordable) << "a half-strength buy leaves the panel open";
    EXPECT_EQ(shown("notice"), c.affordable) << "a purchase, and only a purchase, is confirmed";
    if (c.affordable) {
        EXPECT_EQ(
            find<platform::Text>("notice.words")->text(),
            "Bought: " + std::string(quorvane::outfitdata::boost(c.boost).title) + ". It is on for your next race.");
        tapTile(c.boost);
        EXPECT_FALSE(shown("notice")) << "an opened panel is not covered by it";
    }
}

INSTANTIATE_TEST_SUITE_P(Tokens, Purchase,
                         ::testing::Values(PurchaseCase{"OneShort", 2, 1, false},
                                           PurchaseCase{"ExactlyThePrice", 3, 1, true},
                                           PurchaseCase{"None", 0, 4, false},
                                           PurchaseCase{"NegativeByHand", -3, 4, false},
                                           PurchaseCase{"HugeByHand", INT_MAX, 8, true}),
                         [](const auto& test) { return std::string(test.param.name); });

struct CookieCase {
    int tokens;
    int frame;
};

class Cookie : public Powerups, public ::testing::WithParamInterface<CookieCase> {};

TEST_P(Cookie, ShowsTheFrameForTheTokens) {
    open(withTokens(GetParam().tokens));
    EXPECT_EQ(cookieFrame(), GetParam().frame);
    EXPECT_EQ(textOf("purse.tokens"), std::to_string(GetParam().tokens));
}

// Anything up to 0 tokens gives frame 1, then 1 gives 2, 2 gives 3, and from 3 on it is frame 4,
// however many there are.
INSTANTIATE_TEST_SUITE_P(Tokens, Cookie,
                         ::testing::Values(CookieCase{-5, 1}, CookieCase{0, 1}, CookieCase{1, 2}, CookieCase{2, 3},
                                           CookieCase{3, 4}, CookieCase{4, 4}, CookieCase{INT_MAX, 4}),
                         [](const auto& test) {
                             const int tokens = test.param.tokens;
                             // GoogleTest does not accept a minus sign in a test name, so -5
                             // becomes minus5Tokens.
                             return (tokens < 0 ? "minus" + std::to_string(-tokens) : std::to_string(tokens)) +
                                    "Tokens";
                         });

// Hand-edited records whose outfit[6] breaks the rule that it names an owned slot boost.
TEST_F(Powerups, SlotNamingAFlagBoostLeavesNoSlotTileGreenUntilOneIsEquipped) {
    SaveRecord r;
    // Boost 5 is worn through its flag in boosts, not through the slot, so naming it here turns
    // neither its own tile nor that of the owned boost 9 green.
    at1(r.outfit, 6) = 5;
    open(r);
    for (const auto& tile : quorvane::boostTiles()) EXPECT_NE(stateOf(tile.boost), TileState::equipped) << tile.boost;
    tapTile(9);
    tapObject("equipbutton.png");
    EXPECT_EQ(at1(stored().outfit, 6), 9);
    EXPECT_EQ(stateOf(9), TileState::equipped);
}

TEST_F(Powerups, SlotNamingAnUnownedBoostShowsItEquippedAndForSale) {
    SaveRecord r = withTokens(3);
    at1(r.outfit, 6) = 1;
    open(r);
    // The tile's colour follows outfit[6] whether or not the boost is owned, while the panel's
    // buttons follow ownership, so it looks equipped and can still be bought.
    EXPECT_EQ(stateOf(1), TileState::equipped);
    EXPECT_EQ(stateOf(9), TileState::owned);
    tapTile(1);
    EXPECT_EQ(buttonsShown(), (std::vector<std::string>{"nobutton.png", "buybutton.png"}));
    tapObject("buybutton.png");
    EXPECT_EQ(at1(stored().ownedBoosts, 1), 1);
    EXPECT_EQ(stored().tokens, 0);
}

TEST_F(Powerups, TilesAreTurnedAndMirroredAndTheDiceTileIsTheGlobal) {
    open({});
    bool someMirrored = false, someUnmirrored = false;
    for (const auto& tile : quorvane::boostTiles()) {
        auto button = find("powerups.tile" + std::to_string(tile.boost));
        EXPECT_TRUE(button->rotation == 90 || button->rotation == 180 || button->rotation == 270 ||
                    button->rotation == 360)
            << tile.boost << ": " << button->rotation;
        EXPECT_EQ(button->yScale, 1);
        someMirrored |= button->xScale == -1;
        someUnmirrored |= button->xScale == 1;
    }
    // If both directions are equally likely, fourteen equal draws come up twice in 16384 runs, so
    // a failure by chance is rare.
    EXPECT_TRUE(someMirrored && someUnmirrored) << "fourteen draws of m, all alike";
    EXPECT_EQ(globals().diceButton.lock(), find("powerups.tile14"));
}

TEST_F(Powerups, HomeShowsTheMenuAfreshWithTheTokensLeft) {
    writeSettings(withTokens(5));
    boot(quorvane::defineAllScenes);
    // Visited first, so that a menu with the old purse of 5 has existed and its number must not
    // come back.
    goTo("menu");
    goTo("powerups");
    tapTile(12);
    tapObject("buybutton.png");
    tapObject("home.png");
    frames(1);
    ASSERT_EQ(app->scenes().currentName(), "menu");
    // Boost 12 costs 4, and 5 - 4 = 1.
    EXPECT_EQ(textOf("purse.tokens"), "1");
}

// Bought and equipped here, read back by the next race.
TEST_F(Powerups, TheNextRaceRunsWithTheBoostsBoughtHere) {
    open(withTokens(6));
    tapTile(2);  // "Insulin Injection", three boosts a race
    tapObject("buybutton.png");
    tapTile(3);  // "Hearing Device": the weight total becomes the sum of Hbalans, 0 before any purchase
    tapObject("buybutton.png");
    // Set before the switch, which is what builds the race.
    globals().selectedLevel = 1;
    goTo("level1");
    // The cast to a reference throws std::bad_cast if the current scene is no race, which ends the
    // test before it reads race data.
    auto& race = dynamic_cast<quorvane::RaceScene&>(*current());
    EXPECT_EQ(race.boost().boost().title, "Insulin Injection");
    EXPECT_EQ(race.boost().left(), 3);
    EXPECT_EQ(race.performance().weightTotal, 0);
}

}  // namespace
}  // namespace quorvane_test
