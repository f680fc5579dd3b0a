/*
 * Boots the game on a chosen save record, brings it to the shop and gives tests short ways to tap
 * and read what is there. openShop has to come first, since shop() and the readers look at the
 * scene it has brought up. Reads go either to the objects on screen or to the settings file on
 * disk, so a test can tell a change on show from one that was saved.
 */
#pragma once

#include "app/game.h"
#include "game_fixture.h"
#include "garage/shop_scene.h"

#include <platform/widgets.h>

#include <fstream>
#include <sstream>
#include <string>

namespace quorvane_test {

// The game booted on a save record and gone to the shop, with its opening title faded.
class ShopTest : public GameTest {
protected:
    // The record is written before the boot, so that the game starts from it.
    void openShop(const quorvane::SaveRecord& stored) {
        writeSettings(stored);
        boot(quorvane::defineAllScenes);
        goTo("shop1");
        frames(1);
    }
    quorvane::ShopScene& shop() { return dynamic_cast<quorvane::ShopScene&>(*current()); }
    platform::Scene* overlay() { return app->scenes().overlay(); }

    std::shared_ptr<platform::DisplayObject> inOverlay(const std::string& name) {
        return overlay() ? overlay()->view().findByName(name) : nullptr;
    }
    // Taps the middle of a button, wherever the list has scrolled it.
    void tapOn(const std::shared_ptr<platform::DisplayObject>& object) {
        // A failed ASSERT_TRUE leaves only this helper: the test is marked as failed but runs on.
        ASSERT_TRUE(object);
        const platform::Vec2 at = object->contentTransform().apply({0, 0});
        tap(at.x, at.y);
    }
    void tapNamed(const std::string& name) { tapOn(find(name)); }
    void tapKnob(int row) { tapNamed("shop.knob" + std::to_string(row)); }
    void tapTab(quorvane::PartKind kind) { tapNamed("shop.tab" + std::to_string(static_cast<int>(kind))); }
    // The picture a knob shows: "knop.png" owned, "knopover.png" not.
    std::string knobPicture(int row) {
        auto knob = find<platform::Group>("shop.knob" + std::to_string(row));
        return knob ? knob->children().front()->name : "<no knob " + std::to_string(row) + ">";
    }
    std::string textOf(const std::string& name) {
        auto text = find<platform::Text>(name);
        return text ? text->text() : "<no " + name + ">";
    }
    float alphaOf(const std::string& name) {
        auto object = find(name);
        // A missing object gives -1, which is outside the range of an alpha and so fails the
        // comparison.
        return object ? object->alpha : -1;
    }
    bool shown(const std::string& name) {
        auto object = find(name);
        return object && object->isShown();
    }
    float markerY() { return find("shop.marker")->y; }
    std::string storedBytes() {
        // A missing file reads as an empty string.
        std::ifstream file(data.path() / quorvane::kSettingsFile);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    quorvane::SaveRecord storedRecord() {
        return quorvane::repairRecord(platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table).record;
    }
};

}  // namespace quorvane_test
