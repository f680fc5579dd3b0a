#pragma once

#include "app/game.h"
#include "game_fixture.h"

#include <platform/json_store.h>
#include <platform/widgets.h>

#include <string>

namespace quorvane_test {

// The game booted on a given save record, with helpers to read what the menus show.
class MenuTest : public GameTest {
protected:
    void bootWith(const quorvane::SaveRecord& stored) {
        writeSettings(stored);
        boot(quorvane::defineAllScenes);
    }
    std::string textOf(const std::string& name) {
        auto text = find<platform::Text>(name);
        return text ? text->text() : "<no " + name + ">";
    }
    bool shown(const std::string& name) {
        auto object = find(name);
        return object && object->isShown();
    }
    nlohmann::json storedRecord() { return platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table; }
};

}  // namespace quorvane_test
