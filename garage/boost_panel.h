#pragma once
// The detail panel of the power-up screen, on "paper.png": a boost's title and description, its
// race figures or best values, its price, and the no button beside the one of buy, equip and
// unequip that the boost's state calls for.

#include "core/save_record.h"
#include "garage/boost_tiles.h"

#include <platform/display.h>
#include <platform/runtime.h>
#include <platform/widgets.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quorvane {

struct BoostPanelActions {
    std::function<void()> buy, equip, unequip, no;  // on release of each button
};

class BoostPanel {
public:
    // Builds the panel, closed, at the front of `parent`; the best-values sums are taken now.
    BoostPanel(const platform::Runtime& runtime, platform::Group& parent, const SaveRecord& record,
               BoostPanelActions actions);

    // Shows the panel for `tile` as the record stands: the buy button at half strength when the
    // tokens fall short of the price, and no button but "no" for the equipped slot boost.
    void open(const BoostTile& tile, const SaveRecord& record);
    // Hides the sheet, every text on it and every button.
    void close();
    bool isOpen() const { return open_; }
    int selected() const { return selected_; }

private:
    void addTexts(const platform::Runtime& runtime);
    void addButtons(const platform::Runtime& runtime, BoostPanelActions actions);
    std::shared_ptr<platform::Text> addText(const platform::Runtime& runtime, const std::string& name, float size,
                                            float left, float top);
    std::shared_ptr<platform::ImageButton> addButton(const platform::Runtime& runtime, const char* normal,
                                                     const char* pressed, float centreX, std::function<void()> action);
    void placeFigures(const platform::Runtime& runtime);
    std::vector<std::shared_ptr<platform::DisplayObject>> parts() const;

    std::shared_ptr<platform::Group> group_;
    std::shared_ptr<platform::Image> sheet_;
    std::shared_ptr<platform::Text> title_, description_, labels_, speed_, time_, perRace_, costsLabel_, price_, best_;
    std::shared_ptr<platform::ImageButton> no_, buy_, equip_, unequip_;
    std::array<std::string, 4> bestLines_;  // by BestLine
    int selected_ = 1;
    bool open_ = false;
};

}  // namespace quorvane
