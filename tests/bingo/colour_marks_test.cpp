// The card's cells and tabs tell their states apart without their colours.
#include "mark_pictures.h"

#include "bingo/bingo_card.h"

#include <numeric>

namespace quorvane_test {
namespace {

using quorvane::Reveal;
using quorvane::SaveRecord;

class CardMarks : public MarkPictures {
protected:
    void SetUp() override {
        MarkPictures::SetUp();
        view = std::make_shared<platform::Group>();
        card.build(app->runtime(), *view, 1);
        stageOnly(view, platform::kBlack);
        freshGame_.bingoCard.resize(quorvane::kCells);
        std::iota(freshGame_.bingoCard.begin(), freshGame_.bingoCard.end(), 1);
    }
    // The card drawn from a record that `change` makes of a fresh game, then `reveal` shown.
    MarkState state(std::string name, std::function<void(SaveRecord&)> change, Reveal reveal = {}) {
        return {std::move(name), [this, change = std::move(change), reveal] {
                    SaveRecord record = freshGame_;
                    change(record);
                    card.redraw(record);
                    card.showReveal(reveal);
                }};
    }
    ContentBox boxOf(const std::string& name) { return boxAround({view->findByName(name).get()}); }

    std::shared_ptr<platform::Group> view;
    quorvane::BingoCard card;

private:
    SaveRecord freshGame_;
};

void nothing(SaveRecord&) {}

TEST_F(CardMarks, CellStatesStayApart) {
    auto markCell = [](SaveRecord& r) { quorvane::at1(quorvane::rowMarks(r, 2), 5) = 1; };
    expectStatesApart({state("open", nothing), state("earlier ball", markCell),
                       state("ball just drawn", nothing, Reveal{10, {{2, 5}}, {}, false})},
                      boxOf(quorvane::cellName(2, 5)));
}

TEST_F(CardMarks, RowTabStatesStayApart) {
    auto paid = [](SaveRecord& r) { quorvane::at1(r.bingoRowsPaid, 2) = 1; };
    expectStatesApart({state("unpaid", nothing), state("paid earlier", paid),
                       state("paid just now", nothing, Reveal{10, {}, {2}, false})},
                      boxOf(quorvane::rowTabName(2)));
}

// The card tab and the panel's margin round it, where the full card's frame runs.
TEST_F(CardMarks, FullCardStaysApartFromAnOpenOne) {
    constexpr float kMargin = 4;
    const ContentBox tab = boxOf(quorvane::kCardTabName);
    expectStatesApart({state("open", nothing), state("full just now", nothing, Reveal{15, {}, {}, true})},
                      {tab.left - kMargin, tab.top - kMargin, tab.width + 2 * kMargin, tab.height + 2 * kMargin});
}

}  // namespace
}  // namespace quorvane_test
