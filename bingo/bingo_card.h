#pragma once
// The card on its black panel: header with the balls left, the grid of numbers and the prize
// tabs. Colours carry the state: white open, red done by an earlier ball, green done just now;
// shapes carry it too, for eyes that tell red from green badly: a pen mark once done (a ring
// round a number, a line through a paid row, a frame round a full card) and a bold frame round
// what the ball just revealed.

#include "bingo/bingo_rules.h"

#include <platform/display.h>
#include <platform/runtime.h>

#include <array>
#include <memory>
#include <string>

namespace quorvane {

inline constexpr platform::Color kOpenColour = platform::kWhite;
inline constexpr platform::Color kEarlierColour = platform::Color::rgb255(220, 30, 30);
inline constexpr platform::Color kJustNowColour = platform::Color::rgb255(40, 190, 60);

// Names of the objects, for tests and tools: "cell2-4" is row 2, column 4.
std::string cellName(int row, int column);
std::string cellNumberName(int row, int column);
std::string rowTabName(int row);
inline constexpr const char* kCardTabName = "cardtab";
inline constexpr const char* kBallsLeftName = "ballsleft";

std::string ballsLeftText(int balls);

enum class MarkState { open, earlier, justNow };

// A cell or a tab with the shapes that show its state besides its colour.
struct MarkedBox {
    std::shared_ptr<platform::Rect> box;
    platform::DisplayPtr penMark;    // shown once done
    platform::DisplayPtr boldFrame;  // shown when done just now
    void show(MarkState state);
};

class BingoCard {
public:
    // Builds the panel, the header and the grid into `view`.
    void build(const platform::Runtime& runtime, platform::Group& view, int ballsLeft);
    // Numbers and marks from the record: red where marked or paid, the card tab white.
    void redraw(const SaveRecord& record);
    // Green for what the ball just revealed marked and paid.
    void showReveal(const Reveal& reveal);
    void setBallsLeft(int balls);

private:
    void buildHeader(const platform::Runtime& runtime, platform::Group& view, int ballsLeft);
    void buildGrid(const platform::Runtime& runtime, platform::Group& view);
    void buildTabs(const platform::Runtime& runtime, platform::Group& view);
    void buildMarks(const platform::Runtime& runtime, platform::Group& view);
    MarkedBox& cell(int row, int column);
    MarkedBox& rowTab(int row);
    std::shared_ptr<platform::Text>& cellNumber(int row, int column);

    std::shared_ptr<platform::Text> ballsLeft_;
    std::array<MarkedBox, kCells> cells_;
    std::array<std::shared_ptr<platform::Text>, kCells> cellNumbers_;
    std::array<MarkedBox, kRows> rowTabs_;
    MarkedBox cardTab_;
};

}  // namespace quorvane
