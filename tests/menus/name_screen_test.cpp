/*
 * Tests the rules for a player's name on their own, then the card that applies them. The card is
 * opened over a running menu and driven with keys, pad and touches. Typed letters pass through the
 * capital rule, and Return closes the card only when the name is accepted.
 */
#include "menu_fixture.h"
#include "menus/name_screen.h"

namespace quorvane_test {
namespace {

// The second argument is the name typed so far: empty or ending in a space, it makes the next
// letter a capital, otherwise a small one. Digits pass unchanged. An empty prompt means that the
// name is acceptable.
TEST(NameRules, AWordStartsWithACapitalAndANameNeedsThreeLettersAndNoTrailingSpace) {
    EXPECT_EQ(quorvane::letterFor('g', ""), 'G');
    EXPECT_EQ(quorvane::letterFor('R', "G"), 'r');
    EXPECT_EQ(quorvane::letterFor('t', "Grandpa "), 'T');
    EXPECT_EQ(quorvane::letterFor('7', "Opa"), '7');
    EXPECT_EQ(quorvane::namePrompt("Op"), "At least 3 letters");
    EXPECT_EQ(quorvane::namePrompt("Opa "), "No space at the end");
    EXPECT_EQ(quorvane::namePrompt("Opa"), "");
}

// The card over the menu, with the local stand-in taking any name at once.
class NameCard : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        bootWith({});
        goTo("menu");
        card = std::make_unique<quorvane::NameScreen>(*game, current()->view());
        card->open();
    }
    void TearDown() override {
        // The card was built on the game and the menu's view, so it has to go before the base
        // class tears them down.
        card.reset();
        MenuTest::TearDown();
    }
    std::unique_ptr<quorvane::NameScreen> card;
};

TEST_F(NameCard, KeysTypeAndDeleteAndThePadPressesTheKeyUnderItsCursor) {
    // After X the name has a space and one more letter; the two Backspaces take both away and
    // leave "Oma".
    for (const char* key : {"O", "M", "A", "Space", "X", "Backspace", "Backspace"}) press(key);
    EXPECT_EQ(card->name(), "Oma");
    press("pad right");  // from A to B
    press("pad down");   // to L
    press("pad south");
    EXPECT_EQ(card->name(), "Omal");
    tap(240, 160);  // the backdrop takes touches off the menu: nothing changes
    EXPECT_EQ(card->name(), "Omal");
    press("Return");
    EXPECT_FALSE(card->isOpen()) << "the name was taken";
}

TEST_F(NameCard, BackClosesTheCardAndTheMenuKeepsTheBackKey) {
    press("back");
    EXPECT_FALSE(card->isOpen());
    EXPECT_EQ(app->scenes().currentName(), "menu");
}

TEST_F(NameCard, AShortNameIsNotSent) {
    press("O");
    press("Return");
    EXPECT_TRUE(card->isOpen());
    EXPECT_EQ(textOf("namescreen.prompt"), "At least 3 letters");
}

}  // namespace
}  // namespace quorvane_test
