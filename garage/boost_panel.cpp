/*
 * Lays out a boost's details on a sheet and shows or hides them to suit the tile and the save
 * record. The constructor makes each object once and ends closed; open then changes only texts,
 * visibility and the buy button's alpha. The record is only read: the buttons run actions handed
 * in by the owner, who has to change the record and call close. Ownership and tokens are read
 * afresh at each open, whereas the best-value sums stay as they were at construction.
 */
#include "garage/boost_panel.h"

#include "core/outfit_catalogue.h"
#include "core/ui/button_looks.h"
#include "core/ui/ui_style.h"

#include <cstdint>
#include <numeric>
#include <sstream>

namespace quorvane {
namespace {

// Positions from kMargin down are measured from the panel's top left corner, which lies at 262 -
// 180 = 82, 150 - 130 = 20 in the parent.
constexpr float kWidth = 360, kHeight = 260;
constexpr float kCentreX = 262, kCentreY = 150;  // a little right of the screen's centre
constexpr float kMargin = 24;
constexpr float kTitleY = 28, kDescriptionTop = 50, kDescriptionWidth = 280;
constexpr float kFiguresTop = 142, kPerRaceTop = 162, kCostsTop = 182;
constexpr float kButtonsY = 228, kNoX = 84, kActionX = 276;
constexpr float kTextSize = 15;
constexpr float kHalfStrength = 0.5f;

// The two strings after this one must stay exact beginnings of it, blanks included: their measured
// widths tell placeFigures where the gaps for the values end.
constexpr const char* kLabelLine = "Boost Speed:               Boost Time:       sec.       ";
constexpr const char* kSpeedGapEnd = "Boost Speed:               ";  // the label line up to "Boost Time:"
constexpr const char* kTimeGapEnd = "Boost Speed:               Boost Time:       ";  // up to "sec."

// Sums of the best-bought lists can pass the range of int in a hand-edited record.
std::string bestLine(const char* label, const std::vector<int>& best) {
    // The type of the start value is the type of the sum, so a plain 0 would add in int. An empty
    // list gives 0.
    return label + std::to_string(std::accumulate(best.begin(), best.end(), std::int64_t{0}));
}

// A stream drops trailing zeros, so 2.5 reads "2.5" and 3.0 reads "3", where std::to_string would
// give "2.500000".
std::string seconds(double time) {
    std::ostringstream text;
    text << time;
    return text.str();
}

}  // namespace

// The order of bestLines_ is that of BestLine, with an empty text for none, because open uses the
// enum value as the index.
BoostPanel::BoostPanel(const platform::Runtime& runtime, platform::Group& parent, const SaveRecord& record,
                       BoostPanelActions actions)
    : bestLines_{"", bestLine("Top Speed: ", record.bestSpeed), bestLine("Best Balance: ", record.bestWeight),
                 bestLine("Highest Grip: ", record.bestGrip)} {
    group_ = parent.add(std::make_shared<platform::Group>());
    group_->name = "powerups.panel";
    group_->setPosition(kCentreX - kWidth / 2, kCentreY - kHeight / 2);
    sheet_ = group_->add(runtime.newImage("paper.png"));
    sheet_->setSize(kWidth, kHeight);
    sheet_->anchorX = sheet_->anchorY = 0;
    addTexts(runtime);
    addButtons(runtime, std::move(actions));
    // Has to come last: close() goes through the pointers that addTexts and addButtons fill.
    close();
}

std::shared_ptr<platform::Text> BoostPanel::addText(const platform::Runtime& runtime, const std::string& name,
                                                    float size, float left, float top) {
    auto text = group_->add(runtime.newText("", kMainFont, size));
    text->name = "powerups." + name;
    text->fill = platform::kBlack;
    text->anchorX = text->anchorY = 0;
    text->setAlign(platform::TextAlign::left);
    text->setPosition(left, top);
    return text;
}

void BoostPanel::addTexts(const platform::Runtime& runtime) {
    title_ = addText(runtime, "title", 26, kWidth / 2, kTitleY);
    title_->anchorX = title_->anchorY = 0.5f;
    description_ = addText(runtime, "description", kTextSize, kMargin, kDescriptionTop);
    description_->setWrapWidth(kDescriptionWidth);
    labels_ = addText(runtime, "labels", kTextSize, kMargin, kFiguresTop);
    labels_->setText(kLabelLine);
    speed_ = addText(runtime, "speed", kTextSize, 0, kFiguresTop);
    time_ = addText(runtime, "time", kTextSize, 0, kFiguresTop);
    placeFigures(runtime);
    perRace_ = addText(runtime, "perRace", kTextSize, kMargin, kPerRaceTop);
    // Shares its row with the figures, which works because no tile in the table has both figures
    // and a best line.
    best_ = addText(runtime, "best", kTextSize, kMargin, kFiguresTop);
    costsLabel_ = addText(runtime, "costsLabel", kTextSize, kMargin, kCostsTop);
    costsLabel_->setText("Boost Costs:");
    // The label's text must be set before its width is read, since the price starts one blank
    // after its end.
    const float space = runtime.newText(" ", kMainFont, kTextSize)->width();
    price_ = addText(runtime, "price", kTextSize, kMargin + costsLabel_->width() + space, kCostsTop);
}

// The two values stand right-aligned in the gaps of the label line, two blanks short of each
// gap's end so that neither reads as part of the label after it.
void BoostPanel::placeFigures(const platform::Runtime& runtime) {
    // These texts are made only to be measured and are not added to the group; they need the label
    // line's font and size for the widths to match.
    const auto widthOf = [&runtime](const char* text) { return runtime.newText(text, kMainFont, kTextSize)->width(); };
    const float padding = widthOf("  ");
    speed_->anchorX = time_->anchorX = 1;
    speed_->x = kMargin + widthOf(kSpeedGapEnd) - padding;
    time_->x = kMargin + widthOf(kTimeGapEnd) - padding;
}

std::shared_ptr<platform::ImageButton> BoostPanel::addButton(const platform::Runtime& runtime, const char* normal,
                                                             const char* pressed, float centreX,
                                                             std::function<void()> action) {
    auto button = group_->add(std::make_shared<platform::ImageButton>(runtime, buttonLooks(normal, pressed)));
    button->setPosition(centreX, kButtonsY);
    // An empty std::function throws when called, so the owner has to supply each of the four
    // actions.
    button->onRelease = [action = std::move(action)](const platform::TouchEvent&) { action(); };
    return button;
}

void BoostPanel::addButtons(const platform::Runtime& runtime, BoostPanelActions actions) {
    no_ = addButton(runtime, "nobutton.png", "nobutton2.png", kNoX, std::move(actions.no));
    // Buy, equip and unequip share one place; open shows at most one of them.
    buy_ = addButton(runtime, "buybutton.png", "buybutton2.png", kActionX, std::move(actions.buy));
    equip_ = addButton(runtime, "equipbutton.png", "equipbutton2.png", kActionX, std::move(actions.equip));
    unequip_ = addButton(runtime, "unequipbutton.png", "unequipbutton2.png", kActionX, std::move(actions.unequip));
}

// close relies on this list being complete: an object left out would stay on the screen after
// closing.
std::vector<std::shared_ptr<platform::DisplayObject>> BoostPanel::parts() const {
    return {sheet_,      title_, description_, labels_, speed_, time_,  perRace_,
            costsLabel_, price_, best_,        no_,     buy_,   equip_, unequip_};
}

void BoostPanel::open(const BoostTile& tile, const SaveRecord& record) {
    const Boost& boost = outfitdata::boost(tile.boost);
    selected_ = tile.boost;
    title_->setText(std::string(boost.title));
    description_->setText(std::string(boost.description));
    speed_->setText(std::to_string(boost.speed));
    time_->setText(seconds(boost.time));
    perRace_->setText("Boosts per Race:   " + std::to_string(boost.count));
    price_->setText(std::to_string(boost.costs));
    best_->setText(bestLines_.at(static_cast<std::size_t>(tile.best)));

    sheet_->visible = title_->visible = description_->visible = no_->visible = true;
    for (const auto& figure : {labels_, speed_, time_, perRace_}) figure->visible = tile.figures;
    best_->visible = tile.best != BestLine::none;

    const bool owned = owns(record, tile.boost);
    const bool equipped = isEquipped(record, tile);
    buy_->visible = costsLabel_->visible = price_->visible = !owned;
    // Exactly enough tokens count as enough. The alpha is only a look, so the buy action has to
    // check the tokens itself.
    buy_->alpha = record.tokens >= boost.costs ? 1 : kHalfStrength;
    equip_->visible = owned && !equipped;
    unequip_->visible = owned && equipped && tile.flag != 0;
    open_ = true;
}

void BoostPanel::close() {
    for (const auto& part : parts()) part->visible = false;
    open_ = false;
}

}  // namespace quorvane
