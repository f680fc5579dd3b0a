#pragma once

#include "game_fixture.h"

#include "app/game.h"
#include "bingo/bingo_card.h"
#include "bingo/bingo_scene.h"

#include <platform/json_store.h>
#include <platform/widgets.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace quorvane_test {

// Bingo entered as after a race, on a record the test prepares.
class BingoTest : public GameTest {
protected:
    static constexpr float kButtonX = 56, kButtonY = 112;

    // A game under way on the card 1..15 (row 1 holds 1..5, row 2 6..10, row 3 11..15), whose
    // draw order starts with `firstBalls` and goes on with the other numbers in rising order;
    // the balls before `plaats` are marked.
    static quorvane::SaveRecord gameUnderWay(const std::vector<int>& firstBalls, int position, int balls) {
        quorvane::SaveRecord record;
        record.bingoCard.resize(quorvane::kCells);
        std::iota(record.bingoCard.begin(), record.bingoCard.end(), 1);
        record.bingoDrawOrder = firstBalls;
        for (int n = 1; n <= quorvane::kNumbersInDraw; ++n) {
            if (std::ranges::find(firstBalls, n) == firstBalls.end()) record.bingoDrawOrder.push_back(n);
        }
        for (int place = 1; place < position; ++place) {
            const int number = quorvane::at1(record.bingoDrawOrder, place);
            if (number <= quorvane::kCells) {
                quorvane::at1(quorvane::rowMarks(record, (number - 1) / 5 + 1), (number - 1) % 5 + 1) = 1;
            }
        }
        record.bingoPosition = position;
        record.bingoBalls = balls;
        return record;
    }

    void enter(const quorvane::SaveRecord& stored) {
        writeSettings(stored);
        boot(quorvane::defineAllScenes);
        goTo("bingo");
    }
    void rollToReveal() { ms(quorvane::kLongestRollMs + 100); }
    void push() { tap(kButtonX, kButtonY); }
    void release(const char* button) { find<platform::ImageButton>(button)->onRelease(platform::TouchEvent{}); }

    platform::Color fillOf(const std::string& name) { return find(name)->fill; }
    bool shown(const std::string& name) { return find(name)->visible; }
    // The cells of the card in a colour, as "row-column".
    std::vector<std::string> cellsIn(platform::Color colour) {
        std::vector<std::string> cells;
        for (int row = 1; row <= quorvane::kRows; ++row) {
            for (int column = 1; column <= quorvane::kColumns; ++column) {
                if (fillOf(quorvane::cellName(row, column)) == colour) {
                    cells.push_back(std::to_string(row) + "-" + std::to_string(column));
                }
            }
        }
        return cells;
    }
    std::string textOf(const std::string& name) { return find<platform::Text>(name)->text(); }
    std::string scene() { return app->scenes().currentName(); }
    // Whether `a` is drawn in front of `b`.
    bool inFront(const std::string& a, const std::string& b) {
        auto& view = current()->view();
        return view.indexOf(find(a).get()) > view.indexOf(find(b).get());
    }
    quorvane::SaveRecord onFile() {
        return quorvane::repairRecord(platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table).record;
    }
};

}  // namespace quorvane_test
