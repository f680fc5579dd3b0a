#include "bingo/bingo_card.h"

#include "core/ui/fit_text.h"
#include "core/ui/ui_style.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr const char* kHeaderFont = kMainFont;
constexpr const char* kNumberFont = "GoodDog Plain";
constexpr platform::Color kHeaderBar = platform::Color::rgb255(255, 206, 60);

// The card's geometry, in content units.
constexpr float kPanelLeft = 108, kPanelTop = 44, kPanelWidth = 368, kPanelHeight = 230;
constexpr float kInset = 4;
constexpr float kHeaderHeight = 36;
constexpr float kGridLeft = kPanelLeft + kInset, kGridTop = kPanelTop + kInset + kHeaderHeight + kInset;
constexpr float kCellSize = 58, kPitch = 60;
constexpr float kNumberSize = 40;
constexpr float kNumberWidth = kCellSize - 16;  // clear of the cell's edges
constexpr float kTabWidth = 28, kTabPitch = 30, kCardTabHeight = 178;
constexpr float kRowTabsLeft = kGridLeft + kColumns * kPitch;
constexpr float kCardTabLeft = kRowTabsLeft + kTabPitch;

std::size_t cellIndex(int row, int column) {
    return static_cast<std::size_t>((row - 1) * kColumns + column - 1);
}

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

// A tab text reads downwards along the tab.
void tabLabel(const platform::Runtime& runtime, platform::Group& view, const platform::Rect& tab, std::string text) {
    constexpr float kSize = 20, kMargin = 8;
    auto label = blackText(runtime, view, std::move(text), kHeaderFont, kSize);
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

std::shared_ptr<platform::Rect>& BingoCard::cell(int row, int column) {
    return cells_[cellIndex(row, column)];
}
std::shared_ptr<platform::Text>& BingoCard::cellNumber(int row, int column) {
    return cellNumbers_[cellIndex(row, column)];
}

void BingoCard::build(const platform::Runtime& runtime, platform::Group& view, int ballsLeft) {
    box(view, kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight, platform::kBlack)->name = "cardpanel";
    buildHeader(runtime, view, ballsLeft);
    buildGrid(runtime, view);
    buildTabs(runtime, view);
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
    ballsLeft_->anchorX = 1;
    ballsLeft_->setPosition(left + width - 8, middle);
}

void BingoCard::buildGrid(const platform::Runtime& runtime, platform::Group& view) {
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const float left = kGridLeft + static_cast<float>(column - 1) * kPitch;
            const float top = kGridTop + static_cast<float>(row - 1) * kPitch;
            cell(row, column) = box(view, left, top, kCellSize, kCellSize, kOpenColour);
            cell(row, column)->name = cellName(row, column);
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
        auto& tab = rowTabs_[static_cast<std::size_t>(row - 1)];
        tab = box(view, kRowTabsLeft, top, kTabWidth, kCellSize, kOpenColour);
        tab->name = rowTabName(row);
        tabLabel(runtime, view, *tab, std::to_string(kRowPrizes[static_cast<std::size_t>(row - 1)]));
    }
    cardTab_ = box(view, kCardTabLeft, kGridTop, kTabWidth, kCardTabHeight, kOpenColour);
    cardTab_->name = kCardTabName;
    tabLabel(runtime, view, *cardTab_, "1 Cookie");
}

void BingoCard::redraw(const SaveRecord& record) {
    // Every number at the size the widest of them fits, so the card reads as one print.
    float size = kNumberSize;
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            platform::Text& number = *cellNumber(row, column);
            number.setText(std::to_string(cardNumber(record, row, column)));
            fitText(number, kNumberSize, kNumberWidth);
            size = std::min(size, number.fontSize());
        }
    }
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            cellNumber(row, column)->setFontSize(size);
            const bool marked = at1(rowMarks(record, row), column) == 1;
            cell(row, column)->fill = marked ? kEarlierColour : kOpenColour;
        }
        const bool paid = at1(record.bingokaart, row) == 1;
        rowTabs_[static_cast<std::size_t>(row - 1)]->fill = paid ? kEarlierColour : kOpenColour;
    }
    cardTab_->fill = kOpenColour;
}

void BingoCard::showReveal(const Reveal& reveal) {
    for (const Cell& marked : reveal.marked) cell(marked.row, marked.column)->fill = kJustNowColour;
    for (int row : reveal.rowsPaid) rowTabs_[static_cast<std::size_t>(row - 1)]->fill = kJustNowColour;
    if (reveal.cardFull) cardTab_->fill = kJustNowColour;
}

void BingoCard::setBallsLeft(int balls) {
    ballsLeft_->setText(ballsLeftText(balls));
}

}  // namespace quorvane
