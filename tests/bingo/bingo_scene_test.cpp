/*
 * Plays the bingo scene from entry to the way home and compares what the screen shows with the
 * live record and with the settings file. Entering the scene starts the first ball by itself, and
 * later balls need the push button. A ball is taken off the count when its roll starts, but its
 * number, marks and prizes appear only when it stops, so most tests call rollToReveal before they
 * look. Where a test prepares a game under way, the draw order is fixed and each ball is known
 * beforehand.
 */
#include "bingo_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace quorvane_test {
namespace {

using quorvane::kEarlierColour;
using quorvane::kHomeButtonName;
using quorvane::kJustNowColour;
using quorvane::kOpenColour;
using quorvane::kPushButtonName;
using Cells = std::vector<std::string>;

TEST_F(BingoTest, EntryDrawsTheFirstBallAndCountsItOnceItStops) {
    quorvane::SaveRecord fresh;
    fresh.bingoBalls = 3;
    enter(fresh);

    // The record loses the ball at once, while the text goes on showing 3 until the ball has
    // stopped.
    EXPECT_EQ(record().bingoBalls, 2);
    EXPECT_EQ(textOf(quorvane::kBallsLeftName), "Balls left: 3");
    EXPECT_FALSE(shown(kPushButtonName));
    EXPECT_TRUE(shown("pushpressedlook"));
    EXPECT_FALSE(shown(kHomeButtonName));
    EXPECT_TRUE(inFront("rollingball", "stillball"));

    rollToReveal();
    EXPECT_EQ(textOf(quorvane::kBallsLeftName), "Balls left: 2");
    EXPECT_TRUE(shown(kPushButtonName));
    const std::string drawn = std::to_string(record().bingoDrawOrder.front());
    EXPECT_EQ(textOf("number"), drawn);
    EXPECT_TRUE(shown("number"));
    EXPECT_TRUE(inFront("number", "stillball"));
    EXPECT_TRUE(inFront("stillball", "rollingball"));
    // Both the count and the place of the next ball have to be on file by now, or a restart would
    // give the ball back or draw it again.
    EXPECT_EQ(onFile().bingoBalls, 2);
    EXPECT_EQ(onFile().bingoPosition, 2);
}

// The entry draw takes a ball off whatever count is stored; the smallest stays the smallest.
TEST_F(BingoTest, EntryWithTheSmallestCountTakesNoBallAroundToTheLargest) {
    quorvane::SaveRecord stored;
    // Taking one off this value would overflow. Since it is far below zero, the scene must also
    // treat it as having no balls left, with the home button showing instead of push.
    stored.bingoBalls = std::numeric_limits<int>::min();
    enter(stored);
    EXPECT_EQ(record().bingoBalls, std::numeric_limits<int>::min());
    rollToReveal();
    EXPECT_EQ(onFile().bingoBalls, std::numeric_limits<int>::min());
    EXPECT_FALSE(shown(kPushButtonName));
    EXPECT_TRUE(shown(kHomeButtonName));
}

TEST_F(BingoTest, FreshRecordBeginsANewGameOnAWhiteCard) {
    quorvane::SaveRecord fresh;
    fresh.bingoBalls = 1;
    enter(fresh);

    EXPECT_EQ(cellsIn(kOpenColour).size(), 15u);
    // Read while the first ball still rolls, so the new card and draw order must be saved on entry
    // and not only at the reveal.
    const quorvane::SaveRecord stored = onFile();
    EXPECT_EQ(stored.bingoDrawOrder.size(), 99u);
    EXPECT_EQ(stored.bingoCard, record().bingoCard);
    for (int row = 1; row <= quorvane::kRows; ++row) {
        for (int column = 1; column <= quorvane::kColumns; ++column) {
            EXPECT_EQ(textOf(quorvane::cellNumberName(row, column)),
                      std::to_string(quorvane::cardNumber(stored, row, column)));
        }
    }
}

// One-digit and wide two-digit numbers side by side: all at one size, each inside its cell.
TEST_F(BingoTest, CardNumbersShareOneSizeThatFitsTheirCells) {
    quorvane::SaveRecord stored = gameUnderWay({1}, 2, 1);
    // The index of at() starts from 0, so 44 goes to cell 1-2 and 98 to cell 1-3, beside the
    // single digit in 1-1.
    stored.bingoCard.at(1) = 44;
    stored.bingoCard.at(2) = 98;
    enter(stored);

    std::vector<float> sizes;
    for (int row = 1; row <= quorvane::kRows; ++row) {
        for (int column = 1; column <= quorvane::kColumns; ++column) {
            auto number = find<platform::Text>(quorvane::cellNumberName(row, column));
            auto cell = find<platform::Rect>(quorvane::cellName(row, column));
            ASSERT_TRUE(number && cell);
            // The text's own width is multiplied by xScale, because a number squeezed to fit would
            // otherwise be measured at its unsqueezed width.
            EXPECT_LT(number->width() * number->xScale, cell->width()) << number->text();
            sizes.push_back(number->fontSize());
        }
    }
    EXPECT_EQ(std::count(sizes.begin(), sizes.end(), sizes.front()), static_cast<long>(sizes.size()));
}

TEST_F(BingoTest, NumberOnNoRowMarksNothingAndMovesOn) {
    // Number 1 was drawn earlier and is marked; the ball at place 2 is 50, which the card 1 to 15
    // does not hold.
    enter(gameUnderWay({1, 50}, 2, 1));
    rollToReveal();

    EXPECT_EQ(textOf("number"), "50");
    EXPECT_EQ(cellsIn(kEarlierColour), Cells{"1-1"});
    EXPECT_TRUE(cellsIn(kJustNowColour).empty());
    EXPECT_EQ(record().bingoMarks1, (std::vector<int>{1, 0, 0, 0, 0}));
    EXPECT_EQ(record().bingoPosition, 3);
    EXPECT_EQ(record().money, 5000);
    EXPECT_EQ(fillOf("tab1"), kOpenColour);
}

TEST_F(BingoTest, FullRowPaysOncePerCard) {
    // Four numbers of row 1 are marked and the ball at place 5 is the missing 5, so the row fills
    // and pays 15000 on top of the starting 5000.
    enter(gameUnderWay({1, 2, 3, 4, 5, 60}, 5, 2));
    EXPECT_EQ(cellsIn(kEarlierColour), (Cells{"1-1", "1-2", "1-3", "1-4"}));
    rollToReveal();

    EXPECT_EQ(cellsIn(kJustNowColour), Cells{"1-5"});
    EXPECT_EQ(fillOf("tab1"), kJustNowColour);
    EXPECT_EQ(record().money, 5000 + 15000);
    EXPECT_EQ(onFile().bingoRowsPaid, (std::vector<int>{1, 0, 0}));

    // Starting the next roll turns the cell and the tab from the just-now colour to the earlier
    // one. Ball 60 then finds row 1 still full, and only the entry in bingoRowsPaid keeps it from
    // paying again.
    push();
    EXPECT_EQ(fillOf("tab1"), kEarlierColour);
    EXPECT_EQ(cellsIn(kEarlierColour).size(), 5u);
    rollToReveal();
    EXPECT_EQ(textOf("number"), "60");
    EXPECT_EQ(fillOf("tab1"), kEarlierColour);
    EXPECT_EQ(record().money, 5000 + 15000);
    EXPECT_EQ(onFile().money, 5000 + 15000);
}

// The last number completes row 3 and the card at once: the row is paid before the card prize
// clears the paid rows, so nothing is left paid for the next card.
TEST_F(BingoTest, FullCardPaysItsLastRowThenATokenAndTheNextBallBeginsANewGame) {
    // With no first balls given, the draw order is simply 1 to 99, so place 15 brings number 15
    // into cell 3-5. Rows 1 and 2 are set as paid, which leaves the 45000 of row 3 as the only row
    // prize.
    quorvane::SaveRecord stored = gameUnderWay({}, 15, 2);
    stored.bingoRowsPaid = {1, 1, 0};
    enter(stored);
    EXPECT_EQ(fillOf("tab1"), kEarlierColour);
    EXPECT_EQ(fillOf("tab3"), kOpenColour);
    rollToReveal();

    EXPECT_EQ(cellsIn(kJustNowColour), Cells{"3-5"});
    EXPECT_EQ(fillOf("tab2"), kEarlierColour);
    EXPECT_EQ(fillOf("tab3"), kJustNowColour);
    EXPECT_EQ(fillOf(quorvane::kCardTabName), kJustNowColour);
    const quorvane::SaveRecord won = onFile();
    EXPECT_EQ(won.money, 5000 + 45000);
    EXPECT_EQ(won.tokens, 2);
    // Place 1 is what tells the next ball to begin a new game, and it is saved together with the
    // prizes.
    EXPECT_EQ(won.bingoPosition, 1);
    EXPECT_EQ(won.bingoRowsPaid, (std::vector<int>{0, 0, 0}));

    push();
    EXPECT_EQ(cellsIn(kOpenColour).size(), 15u);
    EXPECT_EQ(fillOf(quorvane::kCardTabName), kOpenColour);
    EXPECT_EQ(fillOf("tab3"), kOpenColour);
    // The old order was plainly rising, so a freshly shuffled one differs from it for all
    // practical purposes.
    EXPECT_NE(record().bingoDrawOrder, stored.bingoDrawOrder);
    rollToReveal();
    EXPECT_EQ(record().bingoPosition, 2);
    EXPECT_EQ(record().tokens, 2);
}

TEST_F(BingoTest, GameOutOfBallsGoesOnAtTheNextVisitWithTheSameCard) {
    // Places 1 and 2 are marked and the only ball draws number 3, so the game stops at place 4
    // with no balls left.
    const quorvane::SaveRecord stored = gameUnderWay({}, 3, 1);
    enter(stored);
    rollToReveal();
    ASSERT_TRUE(shown(kHomeButtonName));
    const quorvane::SaveRecord kept = onFile();
    EXPECT_EQ(kept.bingoCard, stored.bingoCard);
    EXPECT_EQ(kept.bingoDrawOrder, stored.bingoDrawOrder);
    EXPECT_EQ(kept.bingoMarks1, (std::vector<int>{1, 1, 1, 0, 0}));
    EXPECT_EQ(kept.bingoPosition, 4);
    EXPECT_EQ(kept.bingoBalls, 0);

    tap(kButtonX, kButtonY);
    frames(1);
    ASSERT_EQ(scene(), "menu");
    record().bingoBalls = 2;  // as the next race leaves it
    // The second visit must pick up the game from the record: the same card, three marks in the
    // earlier colour, and number 4 as the next ball.
    goTo("bingo");
    EXPECT_EQ(textOf("number1-4"), "4");
    EXPECT_EQ(cellsIn(kEarlierColour), (Cells{"1-1", "1-2", "1-3"}));
    rollToReveal();
    EXPECT_EQ(textOf("number"), "4");
    EXPECT_EQ(record().bingoPosition, 5);
}

TEST_F(BingoTest, ButtonsIgnoreReleasesAtTheWrongTime) {
    // The release helper calls onRelease on the button directly, so even a hidden button gets the
    // event, and it is the scene's own conditions that must turn it down. Entry has already taken
    // one of the two balls, hence the count of 1 below.
    enter(gameUnderWay({}, 2, 2));
    release(kPushButtonName);  // while the first ball rolls
    release(kHomeButtonName);
    frames(1);
    EXPECT_EQ(record().bingoBalls, 1);
    rollToReveal();
    EXPECT_EQ(record().bingoPosition, 3);

    release(kHomeButtonName);  // a ball is left
    frames(1);
    EXPECT_EQ(scene(), "bingo");

    // This push is accepted and takes the count from 1 to 0; the two releases after it come while
    // that ball is still rolling.
    push();
    release(kHomeButtonName);  // the last ball rolls
    release(kPushButtonName);
    frames(1);
    EXPECT_EQ(scene(), "bingo");
    EXPECT_EQ(record().bingoBalls, 0);

    rollToReveal();
    release(kPushButtonName);  // no ball is left
    frames(1);
    // The count must stay at 0 and not fall to -1, and the place must not move on without a ball.
    EXPECT_EQ(record().bingoBalls, 0);
    EXPECT_EQ(record().bingoPosition, 4);
}

TEST_F(BingoTest, HomeButtonShowsOnlyOnceTheLastBallStopsAndTakesTapsAMomentLater) {
    enter(gameUnderWay({}, 2, 2));
    rollToReveal();
    EXPECT_FALSE(shown(kHomeButtonName));

    push();
    // Steps frame by frame so that the test stops right at the reveal, where rollToReveal could
    // run past it. The limit of 130 frames keeps a ball that never stops from hanging the test.
    for (int frame = 0; frame < 130 && !shown("number"); ++frame) {
        ASSERT_FALSE(shown(kHomeButtonName));
        ASSERT_TRUE(shown("pushpressedlook"));
        frames(1);
    }
    // The buttons get one more frame after the number appears to change places.
    frames(1);
    EXPECT_TRUE(shown(kHomeButtonName));
    EXPECT_FALSE(shown(kPushButtonName));
    EXPECT_FALSE(shown("pushpressedlook"));
    tap(kButtonX, kButtonY);  // meant for push, where home now is
    frames(1);
    EXPECT_EQ(scene(), "bingo") << "the player has not seen his last number yet";
    // After this wait the same tap at the same spot is accepted, which shows that only the time
    // since the reveal held it back.
    ms(1500);
    tap(kButtonX, kButtonY);
    frames(1);
    EXPECT_EQ(scene(), "menu");
}

}  // namespace
}  // namespace quorvane_test
