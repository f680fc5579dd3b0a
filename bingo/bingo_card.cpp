/*
 * Draws the bingo card and repaints it from the save record. `build` must run first: it creates
 * the boxes, texts and marks once and keeps pointers to those that change. After that `redraw`
 * sets every number and mark from the record, and `showReveal` paints the latest ball's result
 * over that picture. Both go through `MarkedBox::show`, which only recolours and shows or hides
 * shapes that already exist.
 */
#include "bingo/bingo_card.h"

#include "core/ui/fit_text.h"
#include "core/ui/ui_style.h"

#include <algorithm>
#include <array>

namespace quorvane {
namespace {

constexpr const char* kHeaderFont = kMainFont;
constexpr const char* kNumberFont = "GoodDog Plain";
constexpr platform::Color kHeaderBar = platform::Color::rgb255(255, 206, 60);

// The card's geometry, in content units.
constexpr float kPanelLeft = 108, kPanelTop = 44, kPanelWidth = 368, kPanelHeight = 230;
// The gap round the header and left of the grid; the card frame is drawn exactly this thick to
// fill it.
constexpr float kInset = 4;
constexpr float kHeaderHeight = 36;
// Works out at left 112 and top 44 + 4 + 36 + 4 = 88.
constexpr float kGridLeft = kPanelLeft + kInset, kGridTop = kPanelTop + kInset + kHeaderHeight + kInset;
// The pitch is 2 more than the cell, which leaves a thin black line of panel between neighbours.
constexpr float kCellSize = 58, kPitch = 60;
constexpr float kNumberSize = 40;
constexpr float kNumberWidth = kCellSize - 16;  // clear of the cell's edges
// The card tab spans all three rows with their gaps: 2 * 60 + 58 = 178. It is a plain number, so
// it must be changed along with the pitch, the cell size or the row count.
constexpr float kTabWidth = 28, kTabPitch = 30, kCardTabHeight = 178;
constexpr float kRowTabsLeft = kGridLeft + kColumns * kPitch;
constexpr float kCardTabLeft = kRowTabsLeft + kTabPitch;

// Row by row from 0: row 2, column 4 is index 8, and the last cell, row 3, column 5, is 14.
std::size_t cellIndex(int row, int column) {
    return static_cast<std::size_t>((row - 1) * kColumns + column - 1);
}

// The anchor at the top left makes `x` and `y` the box's corner. The frames, marks and tab labels
// add half a width or height to them to find the middle, so they depend on this.
std::shared_ptr<platform::Rect> box(platform::Group& view, float left, float top, float w, float h,
                                    platform::Color colour) {
    auto rect = view.add(std::make_shared<platform::Rect>(w, h));
    rect->anchorX = rect->anchorY = 0;
    rect->setPosition(left, top);
    rect->fill = colour;
    return rect;
}

std::shared_ptr<platform::Text> blackText(const platform::Runtime& runtime, platform::Group& view, std::string text,
                                          const char* font, float size) {
    auto label = view.add(runtime.newText(std::move(text), font, size));
    label->fill = platform::kBlack;
    return label;
}

// A white band inside the box's edge with a black line inside it: it stands out on the black
// panel and on every fill of a cell.
platform::DisplayPtr boldFrame(platform::Group& view, const platform::Rect& box) {
    constexpr float kBand = 3, kLine = 1.5f;
    auto frame = view.add(std::make_shared<platform::Group>());
    auto edge = [&](float inset, float width, platform::Color colour) {
        auto line = frame->add(std::make_shared<platform::Rect>(box.width() - 2 * inset, box.height() - 2 * inset));
        line->anchorX = line->anchorY = 0;
        line->setPosition(box.x + inset, box.y + inset);
        // Without a clear fill the frame would cover the number or tab text, which was added
        // before it.
        line->fill = platform::kClear;
        line->stroke = colour;
        line->strokeWidth = width;
    };
    edge(kBand / 2, kBand, platform::kWhite);
    edge(kBand + kLine / 2, kLine, platform::kBlack);
    return frame;
}

// A pen mark drawn at twice its size, centred on (x, y).
platform::DisplayPtr penMark(const platform::Runtime& runtime, platform::Group& view, const char* file, float x,
                             float y) {
    auto mark = view.add(runtime.newImage(file));
    mark->setScale(0.5f);
    mark->setPosition(x, y);
    return mark;
}

// A paid row: a line through its five cells and a stroke along its prize.
platform::DisplayPtr paidMark(const platform::Runtime& runtime, platform::Group& view, const platform::Rect& tab) {
    constexpr float kStrokeWidth = 2, kStrokeInset = 8;
    auto mark = view.add(std::make_shared<platform::Group>());
    // A row tab has the same top and height as the cells of its row, so its middle is also the
    // height for the line through them.
    const float middle = tab.y + tab.height() / 2;
    // Four pitches and one last cell, 4 * 60 + 58 = 298, so that the gap after the fifth cell does
    // not shift the line off centre.
    constexpr float kCellsWidth = (kColumns - 1) * kPitch + kCellSize;
    penMark(runtime, *mark, "bingoline.png", kGridLeft + kCellsWidth / 2, middle);
    auto stroke = mark->add(std::make_shared<platform::Rect>(kStrokeWidth, tab.height() - 2 * kStrokeInset));
    stroke->setPosition(tab.x + tab.width() / 2, middle);
    stroke->fill = platform::kBlack;
    return mark;
}

// The card's frame, in the header's yellow, round the grid and the tabs in the panel's margin.
platform::DisplayPtr cardFrame(platform::Group& view) {
    constexpr float kWidth = kInset;
    // The outline runs through the middle of the gap, 2 units outside the grid and tabs, so the 4
    // unit stroke ends where the cells begin.
    const float width = kCardTabLeft + kTabWidth - kGridLeft + kWidth, height = kCardTabHeight + kWidth;
    auto frame = view.add(std::make_shared<platform::Rect>(width, height));
    frame->anchorX = frame->anchorY = 0;
    frame->setPosition(kGridLeft - kWidth / 2, kGridTop - kWidth / 2);
    frame->fill = platform::kClear;
    frame->stroke = kHeaderBar;
    frame->strokeWidth = kWidth;
    frame->name = "cardframe";
    return frame;
}

// A tab text reads downwards along the tab.
void tabLabel(const platform::Runtime& runtime, platform::Group& view, const platform::Rect& tab, std::string text) {
    constexpr float kSize = 20, kMargin = 8;
    auto label = blackText(runtime, view, std::move(text), kHeaderFont, kSize);
    // The text is turned by 90 degrees, so its width has to fit the tab's height: 50 units in a
    // row tab, 170 in the card tab.
    fitText(*label, kSize, tab.height() - kMargin);
    label->rotation = 90;
    label->setPosition(tab.x + tab.width() / 2, tab.y + tab.height() / 2);
}

}  // namespace

std::string cellName(int row, int column) {
    return "cell" + std::to_string(row) + "-" + std::to_string(column);
}
std::string cellNumberName(int row, int column) {
    return "number" + std::to_string(row) + "-" + std::to_string(column);
}
std::string rowTabName(int row) {
    return "tab" + std::to_string(row);
}
std::string ballsLeftText(int balls) {
    return "Balls left: " + std::to_string(balls);
}

// The state is the index into the fills, so their order must match that of `MarkState`. The pen
// mark shows for both done states, the bold frame only for the newest. Both shapes must already
// exist, so this can't be called before `buildMarks` has set them.
void MarkedBox::show(MarkState state) {
    constexpr std::array<platform::Color, 3> kFills{kOpenColour, kEarlierColour, kJustNowColour};
    box->fill = kFills[static_cast<std::size_t>(state)];
    penMark->visible = state != MarkState::open;
    boldFrame->visible = state == MarkState::justNow;
}

MarkedBox& BingoCard::cell(int row, int column) {
    return cells_[cellIndex(row, column)];
}
MarkedBox& BingoCard::rowTab(int row) {
    return rowTabs_[static_cast<std::size_t>(row - 1)];
}
std::shared_ptr<platform::Text>& BingoCard::cellNumber(int row, int column) {
    return cellNumbers_[cellIndex(row, column)];
}

// Later objects lie over earlier ones, so the panel comes first and the marks last. `buildMarks`
// also reads the boxes that the grid and tab steps have stored.
void BingoCard::build(const platform::Runtime& runtime, platform::Group& view, int ballsLeft) {
    box(view, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, platform::kBlack)->name = "cardpanel";
    buildHeader(runtime, view, ballsLeft);
    buildGrid(runtime, view);
    buildTabs(runtime, view);
    buildMarks(runtime, view);
}

void BingoCard::buildHeader(const platform::Runtime& runtime, platform::Group& view, int ballsLeft) {
    const float left = kPanelLeft + kInset, top = kPanelTop + kInset, width = kPanelWidth - 2 * kInset;
    box(view, left, top, width, kHeaderHeight, kHeaderBar);
    const float middle = top + kHeaderHeight / 2;
    auto title = blackText(runtime, view, "Bingo", kHeaderFont, 28);
    title->anchorX = 0;
    title->setPosition(left + 8, middle);
    ballsLeft_ = blackText(runtime, view, ballsLeftText(ballsLeft), kHeaderFont, 24);
    ballsLeft_->name = kBallsLeftName;
    // Anchored at its right end, so the text keeps its distance from the header's edge when the
    // count loses a digit.
    ballsLeft_->anchorX = 1;
    ballsLeft_->setPosition(left + width - 8, middle);
}

void BingoCard::buildGrid(const platform::Runtime& runtime, platform::Group& view) {
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const float left = kGridLeft + static_cast<float>(column - 1) * kPitch;
            const float top = kGridTop + static_cast<float>(row - 1) * kPitch;
            cell(row, column).box = box(view, left, top, kCellSize, kCellSize, kOpenColour);
            cell(row, column).box->name = cellName(row, column);
            // A blank holds the place until `redraw` puts in the number from the record.
            auto number = blackText(runtime, view, " ", kNumberFont, kNumberSize);
            number->name = cellNumberName(row, column);
            number->setPosition(left + kCellSize / 2, top + kCellSize / 2);
            cellNumber(row, column) = number;
        }
    }
}

void BingoCard::buildTabs(const platform::Runtime& runtime, platform::Group& view) {
    for (int row = 1; row <= kRows; ++row) {
        const float top = kGridTop + static_cast<float>(row - 1) * kPitch;
        // A reference to the stored pointer, so the assignment below keeps the box for
        // `buildMarks` and `show`.
        auto& tab = rowTab(row).box;
        tab = box(view, kRowTabsLeft, top, kTabWidth, kCellSize, kOpenColour);
        tab->name = rowTabName(row);
        tabLabel(runtime, view, *tab, std::to_string(kRowPrizes[static_cast<std::size_t>(row - 1)]));
    }
    cardTab_.box = box(view, kCardTabLeft, kGridTop, kTabWidth, kCardTabHeight, kOpenColour);
    cardTab_.box->name = kCardTabName;
    tabLabel(runtime, view, *cardTab_.box, "1 Cookie");
}

// Over the numbers and tab texts: the bold frames, the rings, the row lines with a stroke
// through their prizes, and the card frame.
void BingoCard::buildMarks(const platform::Runtime& runtime, platform::Group& view) {
    // The bold frames go in before the pen marks, so a ring or line is drawn over them.
    for (MarkedBox& c : cells_) c.boldFrame = boldFrame(view, *c.box);
    for (MarkedBox& tab : rowTabs_) tab.boldFrame = boldFrame(view, *tab.box);
    cardTab_.boldFrame = boldFrame(view, *cardTab_.box);
    for (MarkedBox& c : cells_) {
        c.penMark = penMark(runtime, view, "bingoring.png", c.box->x + kCellSize / 2, c.box->y + kCellSize / 2);
    }
    for (MarkedBox& tab : rowTabs_) tab.penMark = paidMark(runtime, view, *tab.box);
    cardTab_.penMark = cardFrame(view);
    // New shapes start out visible; this hides every mark and frame until a state calls for them.
    for (MarkedBox& c : cells_) c.show(MarkState::open);
    for (MarkedBox& tab : rowTabs_) tab.show(MarkState::open);
    cardTab_.show(MarkState::open);
}

// Works in two passes: the first sets the texts and finds the smallest size that any of them
// needs, the second gives that size to all. If one number only fits at 34, all fifteen are shown
// at 34.
void BingoCard::redraw(const SaveRecord& record) {
    // Every number at the size the widest of them fits, so the card reads as one print.
    float size = kNumberSize;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            platform::Text& number = *cellNumber(row, column);
            number.setText(std::to_string(cardNumber(record, row, column)));
            // Fitting starts from the full size each time, so a new card is not held to the
            // smaller size of the last one.
            fitText(number, kNumberSize, kNumberWidth);
            size = std::min(size, number.fontSize());
        }
    }
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            cellNumber(row, column)->setFontSize(size);
            const bool marked = at1(rowMarks(record, row), column) == 1;
            // Anything green from an earlier reveal turns red here and loses its bold frame, since
            // the record only tells marked from unmarked.
            cell(row, column).show(marked ? MarkState::earlier : MarkState::open);
        }
        const bool paid = at1(record.bingoRowsPaid, row) == 1;
        rowTab(row).show(paid ? MarkState::earlier : MarkState::open);
    }
    // The record has no flag for a full card: the reveal that fills it pays the prize and resets
    // the paid rows at once.
    cardTab_.show(MarkState::open);
}

// Touches only what the ball changed and leaves the rest as it was painted, so green from the ball
// before stays until a `redraw`. A ball that completes row 2 at column 4 turns that cell and the
// row's tab green.
void BingoCard::showReveal(const Reveal& reveal) {
    for (const Cell& marked : reveal.marked) cell(marked.row, marked.column).show(MarkState::justNow);
    for (int row : reveal.rowsPaid) rowTab(row).show(MarkState::justNow);
    if (reveal.cardFull) cardTab_.show(MarkState::justNow);
}

void BingoCard::setBallsLeft(int balls) {
    ballsLeft_->setText(ballsLeftText(balls));
}

}  // namespace quorvane
