/*
 * Lays out the boost tiles and lets one panel at a time act on the shared save record. A tap on a
 * tile opens the panel for it; the panel's buttons call back into buy, change or closePanel. The
 * first two edit the record, save it and then close the panel, and closing retints the tiles from
 * the record as it now stands. The panel and the notice are built after the tiles, so that they
 * lie in front.
 */
#include "garage/powerups_scene.h"

#include "core/outfit_catalogue.h"
#include "core/ui/button_looks.h"
#include "core/scene_names.h"

#include <vector>

namespace quorvane {
namespace {

constexpr int kDiceBoost = 14;  // its tile is the global `diceButton`

constexpr float kTilePitch = 72;
constexpr float kFirstTileX = platform::App::kContentWidth / 2 - 2 * kTilePitch;  // five tiles, centred
constexpr float kFirstTileY = 46;
constexpr float kNoticeX = 262, kNoticeY = 150, kNoticeWidth = 280;  // where the panel was

// Boost 5, in row 2 and column 0, lands 36 right of the first column at y = 46 + 144 = 190. The
// bottom row's four tiles, at 0.5 to 3.5 pitches, thus share their middle with the five at 0 to 4.
platform::Vec2 tileCentre(const BoostTile& tile) {
    const float shift = tile.row == 2 ? 0.5f : 0.0f;  // the bottom row stands half a tile to the right
    return {kFirstTileX + (static_cast<float>(tile.column) + shift) * kTilePitch,
            kFirstTileY + static_cast<float>(tile.row) * kTilePitch};
}

// The wood of both looks of the button.
void tint(platform::ImageButton& button, platform::Color colour) {
    for (const auto& look : button.children()) look->fill = colour;
}

}  // namespace

void PowerupsScene::create(const platform::SceneParams&) {
    game_.app.setBackground(platform::kBlack);
    auto& runtime = game_.app.runtime();
    auto background = view().add(runtime.newImage("startscherm2.png"));
    background->setPosition(platform::App::kContentWidth / 2, platform::App::kContentHeight / 2);
    const SaveRecord& record = game_.myGameSettings;
    purse_ = makePurseCorner(runtime, record.money, record.tokens, CookieLook::sheet);
    view().insert(purse_.group);
    addTiles();
    addHome();
    panel_.emplace(runtime, view(), record,
                   BoostPanelActions{[this] { buy(); }, [this] { change(equip); }, [this] { change(unequip); },
                                     [this] { closePanel(); }});
    notice_.emplace(runtime, view(), kNoticeX, kNoticeY, kNoticeWidth);
    tintTiles();
    // The buttons are copied into a vector because a span of base-class pointers cannot view an
    // array of button pointers. Only the wood is turned; the pictures are separate objects and
    // stay upright.
    turnAndMirror(std::vector<std::shared_ptr<platform::DisplayObject>>(tiles_.begin(), tiles_.end()),
                  game_.app.random());
}

void PowerupsScene::addTiles() {
    auto& runtime = game_.app.runtime();
    for (const BoostTile& tile : boostTiles()) {
        auto button =
            view().add(std::make_shared<platform::ImageButton>(runtime, buttonLooks("wood1.png", "wood2.png")));
        button->name = "powerups.tile" + std::to_string(tile.boost);
        const platform::Vec2 centre = tileCentre(tile);
        button->setPosition(centre.x, centre.y);
        // The captured reference outlives the loop because it refers to an entry of the static
        // tile table.
        button->onRelease = [this, &tile](const platform::TouchEvent&) { tapTile(tile); };
        // The picture lies on the tile unturned, and lets the touch through to it.
        view().add(runtime.newImage(std::string(outfitdata::boost(tile.boost).icon)))->setPosition(centre.x, centre.y);
        tiles_.at(static_cast<std::size_t>(tile.boost - 1)) = button;
    }
    // Set after the loop, once the entry for this boost has been filled.
    game_.globals.diceButton = tileButton(kDiceBoost);
}

const std::shared_ptr<platform::ImageButton>& PowerupsScene::tileButton(int boost) const {
    return tiles_.at(static_cast<std::size_t>(boost - 1));
}

void PowerupsScene::addHome() {
    auto home = view().add(
        std::make_shared<platform::ImageButton>(game_.app.runtime(), buttonLooks("home.png", "homeover.png")));
    home->placeTopLeft(440, 280);
    home->onRelease = [this](const platform::TouchEvent&) { game_.app.scenes().gotoScene(scene::menu); };
}

void PowerupsScene::tintTiles() {
    for (const BoostTile& tile : boostTiles()) {
        tint(*tileButton(tile.boost), tileTint(tileState(game_.myGameSettings, tile)));
    }
}

void PowerupsScene::tapTile(const BoostTile& tile) {
    // Tiles are not disabled while the panel is open, so without this a tap on one would switch
    // the boost under the player's hand.
    if (panel_->isOpen()) return;
    notice_->hide();
    panel_->open(tile, game_.myGameSettings);
}

// Acts only on an open panel, so that a touch still held on a button as it closes buys nothing.
void PowerupsScene::buy() {
    SaveRecord& record = game_.myGameSettings;
    // Looked up before the open check, which works even before the first open because the panel's
    // selection starts at 1, a valid boost.
    const BoostTile& tile = boostTile(panel_->selected());
    const int price = outfitdata::boost(tile.boost).costs;
    if (!panel_->isOpen() || record.tokens < price) return;
    record.tokens -= price;
    at1(record.ownedBoosts, tile.boost) = 1;
    // A bought boost is put on at once, and a slot boost thereby replaces the one worn before.
    equip(record, tile);
    // Saved only after payment, ownership and equipping are done, so that the stored record holds
    // the three together.
    game_.save();
    closePanel();
    showTokens(purse_, record.tokens);
    notice_->say("Bought: " + std::string(outfitdata::boost(tile.boost).title) + ". It is on for your next race.");
}

// `how` is equip or unequip, applied to the tile the panel was opened for.
void PowerupsScene::change(void (*how)(SaveRecord&, const BoostTile&)) {
    if (!panel_->isOpen()) return;
    how(game_.myGameSettings, boostTile(panel_->selected()));
    game_.save();
    closePanel();
}

void PowerupsScene::closePanel() {
    panel_->close();
    tintTiles();
}

}  // namespace quorvane
