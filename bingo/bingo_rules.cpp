/*
 * Runs the bingo directly on the save record, which holds the whole state between calls. A game
 * needs a draw order, a card and cleared marks; then each `revealNextBall` takes the number at the
 * current position, marks it, moves on and pays. A full card sets the position back to 1, which
 * `beginsNewGame` reports.
 */
#include "bingo/bingo_rules.h"

#include "bingo/shuffle.h"
#include "core/saturating.h"

#include <algorithm>
#include <numeric>

namespace quorvane {
namespace {

// A template so that the const and the mutable `rowMarks` share one choice; any row other than 1
// or 2 ends up at the third.
template <typename Record>
auto& marksOf(Record& record, int row) {
    return row == 1 ? record.bingoMarks1 : row == 2 ? record.bingoMarks2 : record.bingoMarks3;
}

bool allMarked(const std::vector<int>& marks) {
    return std::all_of(marks.begin(), marks.end(), [](int mark) { return mark == 1; });
}

std::vector<Cell> markNumber(SaveRecord& record, int number) {
    std::vector<Cell> marked;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            // The search goes on after a match; a number that isn't on the card gives an empty
            // list.
            if (cardNumber(record, row, column) != number) continue;
            at1(rowMarks(record, row), column) = 1;
            marked.push_back({row, column});
        }
    }
    return marked;
}

std::vector<int> payFullRows(SaveRecord& record) {
    std::vector<int> paid;
    for (int row = 1; row <= kRows; ++row) {
        int& rowPaid = at1(record.bingoRowsPaid, row);
        // The paid flag keeps a row that stays full from paying again with each later ball.
        if (!allMarked(rowMarks(record, row)) || rowPaid != 0) continue;
        addSaturating(record.money, kRowPrizes[static_cast<std::size_t>(row - 1)]);
        rowPaid = 1;
        paid.push_back(row);
    }
    return paid;
}

bool cardFull(const SaveRecord& record) {
    for (int row = 1; row <= kRows; ++row) {
        if (!allMarked(rowMarks(record, row))) return false;
    }
    return true;
}

}  // namespace

std::vector<int>& rowMarks(SaveRecord& record, int row) {
    return marksOf(record, row);
}
const std::vector<int>& rowMarks(const SaveRecord& record, int row) {
    return marksOf(record, row);
}

int cardNumber(const SaveRecord& record, int row, int column) {
    return at1(record.bingoCard, (row - 1) * kColumns + column);
}

bool beginsNewGame(const SaveRecord& record) {
    return record.bingoPosition == 1;
}

void clearMarks(SaveRecord& record) {
    for (int row = 1; row <= kRows; ++row) {
        auto& marks = rowMarks(record, row);
        std::fill(marks.begin(), marks.end(), 0);
    }
}

void makeDrawOrder(SaveRecord& record, platform::Random& random) {
    // Fills in 1 to 99 afresh, so nothing of the previous order matters.
    record.bingoDrawOrder.resize(kNumbersInDraw);
    std::iota(record.bingoDrawOrder.begin(), record.bingoDrawOrder.end(), 1);
    shuffle(record.bingoDrawOrder, random);
}

void makeCard(SaveRecord& record, platform::Random& random) {
    const int pick = random.uniform(1, static_cast<int>(kCardTemplates.size()));
    const CardTemplate& chosen = kCardTemplates[static_cast<std::size_t>(pick - 1)];
    record.bingoCard.assign(chosen.begin(), chosen.end());
    shuffle(record.bingoCard, random);
}

int nextNumber(const SaveRecord& record) {
    return at1(record.bingoDrawOrder, record.bingoPosition);
}

Reveal revealNextBall(SaveRecord& record) {
    Reveal reveal;
    reveal.number = nextNumber(record);
    reveal.marked = markNumber(record, reveal.number);
    // Moves on before the card is checked, so that the reset to 1 below has the last word.
    record.bingoPosition += 1;
    reveal.rowsPaid = payFullRows(record);
    reveal.cardFull = cardFull(record);
    if (reveal.cardFull) {
        record.bingoPosition = 1;
        addSaturating(record.tokens, kCardPrizeTokens);
        // The marks stay set so the full card can still be shown. `clearMarks` must therefore run
        // before the next reveal, or the full rows would count as unpaid and pay again.
        std::fill(record.bingoRowsPaid.begin(), record.bingoRowsPaid.end(), 0);
    }
    return reveal;
}

}  // namespace quorvane
