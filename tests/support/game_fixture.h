#pragma once

#include "headless_app.h"

#include "app/game.h"

#include <platform/json_store.h>

#include <memory>

namespace quorvane_test {

// The whole game booted headless: start-up run, scenes defined, the first frame shown.
// A test may write a save record into data.path() before calling boot().
class GameTest : public HeadlessAppTest {
protected:
    void boot(const quorvane::SceneTable& defineScenes) {
        booted = std::make_unique<quorvane::Game>(*app, defineScenes);
        game = &booted->context();
        frames(1);
    }
    void writeSettings(const quorvane::SaveRecord& record) {
        platform::JsonStore(data.path()).save(quorvane::kSettingsFile, quorvane::toJson(record));
    }
    void goTo(const std::string& scene) {
        app->scenes().gotoScene(scene);
        frames(1);
    }
    quorvane::Globals& globals() { return game->globals; }
    quorvane::SaveRecord& record() { return game->myGameSettings; }
    platform::Scene* current() { return app->scenes().current(); }
    // A named object in the current scene's view (the first one, depth first).
    template <typename T = platform::DisplayObject>
    std::shared_ptr<T> find(const std::string& name) {
        auto* scene = current();
        return scene ? std::dynamic_pointer_cast<T>(scene->view().findByName(name)) : nullptr;
    }

    void TearDown() override {
        game = nullptr;
        booted.reset();
        HeadlessAppTest::TearDown();
    }

    std::unique_ptr<quorvane::Game> booted;
    quorvane::GameContext* game = nullptr;
};

}  // namespace quorvane_test
