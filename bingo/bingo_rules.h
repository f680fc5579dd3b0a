#pragma once
// The bingo game as it lives in the save record: the draw order, the card, the marks and the
// paid rows. Rows and columns count from 1, as in the record.

#include "core/save_record.h"

#include <platform/random.h>

#include <array>
#include <vector>

namespace quorvane {

inline constexpr int kRows = 3;
inline constexpr int kColumns = 5;
inline constexpr int kCells = kRows * kColumns;
inline constexpr int kNumbersInDraw = 99;
inline constexpr int kCardPrizeTokens = 1;

using CardTemplate = std::array<int, kCells>;

// Every number lies in 1..98 and none repeats, so a game ends within the 99 balls of its order.
inline constexpr std::array<CardTemplate, 7> kCardTemplates{{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
    {11, 2, 43, 42, 75, 6, 34, 98, 96, 1, 87, 92, 19, 14, 16},
    {43, 42, 75, 6, 34, 16, 7, 8, 9, 18, 4, 76, 65, 90, 22},
    {56, 23, 68, 36, 62, 28, 89, 91, 13, 34, 40, 2, 43, 32, 67},
    {11, 7, 23, 66, 78, 55, 71, 43, 44, 22, 61, 14, 46, 86, 12},
    {74, 62, 97, 25, 11, 12, 3, 1, 56, 34, 32, 86, 87, 44, 93},
    {84, 72, 7, 35, 21, 22, 13, 11, 66, 44, 42, 96, 97, 54, 3},
}};

// The money a full row pays, once per card.
inline constexpr std::array<int, kRows> kRowPrizes{15000, 30000, 45000};

// The marks of card row `row`.
std::vector<int>& rowMarks(SaveRecord& record, int row);
const std::vector<int>& rowMarks(const SaveRecord& record, int row);
// The number in a cell of the card.
int cardNumber(const SaveRecord& record, int row, int column);

bool beginsNewGame(const SaveRecord& record);
void clearMarks(SaveRecord& record);
void makeDrawOrder(SaveRecord& record, platform::Random& random);
void makeCard(SaveRecord& record, platform::Random& random);
int nextNumber(const SaveRecord& record);

struct Cell {
    int row, column;
};

struct Reveal {
    int number = 0;
    std::vector<Cell> marked;
    std::vector<int> rowsPaid;
    bool cardFull = false;
};

// Marks the next number of the order and pays what it completes: full rows first, then the
// card, whose prize clears the paid rows for the next card.
Reveal revealNextBall(SaveRecord& record);

}  // namespace quorvane
