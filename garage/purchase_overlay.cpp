/*
 * Asks the player to confirm one purchase, and on "Yes" buys the item and saves the record. One
 * class serves each part kind in the table, registered under that kind's own overlay name. The
 * item number arrives in the scene parameters and is checked once, in create, with 0 standing for
 * no usable item. Both buttons end in close, and closing_ lets only the first answer count.
 */
#include "garage/purchase_overlay.h"

#include "core/item_names.h"
#include "core/ui/ui_style.h"

#include <platform/app.h>
#include <platform/widgets.h>

#include <array>
#include <functional>
#include <iostream>
#include <string>

namespace quorvane {
namespace {

constexpr platform::Color kQuestionText = platform::Color::rgb255(112, 96, 80);  // greyish brown
constexpr double kCloseFadeMs = 400;
constexpr float kMiddle = platform::App::kContentWidth / 2;

int itemToBuy(const platform::SceneParams& params, const PartKindInfo& kind) {
    const auto found = params.find("toBuy2");
    // The type is checked before the conversion, so text or a fraction such as 2.5 is refused
    // rather than thrown on or cut to 2. A missing entry or a number outside 1 to itemCount() also
    // ends in 0.
    if (found != params.end() && found->is_number_integer()) {
        const int item = found->get<int>();
        if (item >= 1 && item <= kind.itemCount()) return item;
    }
    std::cerr << kind.confirmOverlay << ": no item to buy in " << params.dump() << "\n";
    return 0;
}

}  // namespace

void PurchaseOverlay::create(const platform::SceneParams& params) {
    toBuy2_ = itemToBuy(params, kind_);
    auto cover =
        view().add(std::make_shared<platform::Rect>(platform::App::kContentWidth, platform::App::kContentHeight));
    cover->fill = platform::kBlack;
    cover->anchorX = cover->anchorY = 0;
    view().add(game_.app.runtime().newImage("paper.png"))->setPosition(kMiddle, platform::App::kContentHeight / 2);
    addQuestion();
    addButtons();
}

void PurchaseOverlay::addQuestion() {
    // Item 0 has no name to look up, so the last line is then just "?".
    const std::string name = toBuy2_ > 0 ? std::string(itemName(kind_.kind, toBuy2_)) : "";
    const std::array<std::string, 3> lines{"Are you sure", "you want to buy", name + "?"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto line = view().add(game_.app.runtime().newText(lines[i], kMainFont, 30));
        line->name = "sureBuy.line" + std::to_string(i + 1);
        line->fill = kQuestionText;
        // The three lines stand at y = 80, 120 and 160, above the buttons at 225.
        line->setPosition(kMiddle, 80 + 40 * static_cast<float>(i));
    }
}

void PurchaseOverlay::addButtons() {
    auto button = [this](const char* label, float x, std::function<void()> act) {
        platform::LabelButtonDef def;
        def.label = label;
        def.font = kMainFont;
        def.width = 80;
        def.height = 50;
        def.fontSize = 40;
        def.onRelease = [act = std::move(act)](const platform::TouchEvent&) { act(); };
        auto made = view().add(std::make_shared<platform::LabelButton>(game_.app.runtime(), def));
        made->name = std::string("sureBuy.") + label;
        made->setPosition(x, 225);
    };
    button("Yes", kMiddle - 50, [this] { yes(); });
    button("No", kMiddle + 50, [this] { close(); });
}

// Pays only what the shop would sell: a second "Yes" finds the item owned, and a price above
// the money is never paid.
void PurchaseOverlay::yes() {
    // The buttons stay on the screen during the fade of 400 ms, and a touch in that time must not
    // buy again.
    if (closing_) return;
    if (buyItem(game_.myGameSettings, kind_.kind, toBuy2_)) {
        game_.save();
    } else {
        std::cerr << kind_.confirmOverlay << ": item " << toBuy2_ << " cannot be bought now\n";
    }
    // Closes after a refused purchase too; the player sees no message, only the log does.
    close();
}

void PurchaseOverlay::close() {
    if (closing_) return;
    // Set before the fade starts, so that a further "Yes" or "No" returns at once.
    closing_ = true;
    game_.app.scenes().hideOverlay(kCloseFadeMs);
}

void PurchaseOverlay::hide(platform::Phase) {
    // Covers a hide that did not start in close(); from the first phase on, the buttons do
    // nothing.
    closing_ = true;
}

void definePurchaseOverlays(GameContext& game) {
    for (const PartKindInfo& info : partKindTable()) {
        // Copied so that the factory holds the kind itself, while `game` is held by reference and
        // must outlive the factory.
        const PartKind kind = info.kind;
        game.app.scenes().define(std::string(info.confirmOverlay),
                                 [&game, kind] { return std::make_unique<PurchaseOverlay>(game, kind); });
    }
}

}  // namespace quorvane
