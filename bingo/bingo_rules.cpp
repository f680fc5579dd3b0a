#include "bingo/bingo_rules.h"

#include "bingo/shuffle.h"
#include "core/saturating.h"

#include <algorithm>
#include <numeric>

namespace quorvane {
namespace {

template <typename Record>
auto& marksOf(Record& record, int row) {
    return row == 1 ? record.bingovrij1 : row == 2 ? record.bingovrij2 : record.bingovrij3;
}

bool allMarked(const std::vector<int>& marks) {
    return std::all_of(marks.begin(), marks.end(), [](int mark) { return mark == 1; });
}

std::vector<Cell> markNumber(SaveRecord& record, int number) {
    std::vector<Cell> marked;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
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
        int& rowPaid = at1(record.bingokaart, row);
        if (!allMarked(rowMarks(record, row)) || rowPaid != 0) continue;
        addSaturating(record.geld, kRowPrizes[static_cast<std::size_t>(row - 1)]);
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
    return at1(record.currentkaart, (row - 1) * kColumns + column);
}

bool beginsNewGame(const SaveRecord& record) {
    return record.bingoplaats == 1;
}

void clearMarks(SaveRecord& record) {
    for (int row = 1; row <= kRows; ++row) {
        auto& marks = rowMarks(record, row);
        std::fill(marks.begin(), marks.end(), 0);
    }
}

void makeDrawOrder(SaveRecord& record, platform::Random& random) {
    record.bingovolgorde.resize(kNumbersInDraw);
    std::iota(record.bingovolgorde.begin(), record.bingovolgorde.end(), 1);
    shuffle(record.bingovolgorde, random);
}

void makeCard(SaveRecord& record, platform::Random& random) {
    const int pick = random.uniform(1, static_cast<int>(kCardTemplates.size()));
    const CardTemplate& chosen = kCardTemplates[static_cast<std::size_t>(pick - 1)];
    record.currentkaart.assign(chosen.begin(), chosen.end());
    shuffle(record.currentkaart, random);
}

int nextNumber(const SaveRecord& record) {
    return at1(record.bingovolgorde, record.bingoplaats);
}

Reveal revealNextBall(SaveRecord& record) {
    Reveal reveal;
    reveal.number = nextNumber(record);
    reveal.marked = markNumber(record, reveal.number);
    record.bingoplaats += 1;
    reveal.rowsPaid = payFullRows(record);
    reveal.cardFull = cardFull(record);
    if (reveal.cardFull) {
        record.bingoplaats = 1;
        addSaturating(record.tokens, kCardPrizeTokens);
        std::fill(record.bingokaart.begin(), record.bingokaart.end(), 0);
    }
    return reveal;
}

}  // namespace quorvane
