#include "core/back_key.h"

#include "core/input_actions.h"
#include "core/scene_names.h"

#include <array>
#include <functional>

namespace quorvane {
namespace {

bool racing(const Globals& g) {
    return g.eindplekteller == eindplek::racing;
}
bool photoShown(const Globals& g) {
    return g.eindplekteller == eindplek::finished && g.fotogemaakt == 1;
}
bool endingDue(const Globals& g) {
    return photoShown(g) && g.endingDue;
}
bool always(const Globals&) {
    return true;
}

struct BackRule {
    const char* scene;
    bool (*when)(const Globals&);
    BackDecision decision;
};

// Rows are tried in order; a screen or race state that no row names does nothing.
constexpr std::array kBackRules{
    BackRule{scene::menu, always, {BackAction::closeApp, false}},
    BackRule{scene::levelselect, always, {BackAction::toMenu, false}},
    BackRule{scene::level1, racing, {BackAction::toLevelSelect, true}},
    BackRule{scene::level1, photoShown, {BackAction::toLevelSelect, true}},
    BackRule{scene::level1metspin, racing, {BackAction::toLevelSelect, true}},
    BackRule{scene::level1metspin, endingDue, {BackAction::throughEnding, true}},
    BackRule{scene::level1metspin, photoShown, {BackAction::toLevelSelect, true}},
    BackRule{scene::dragrace, racing, {BackAction::toMenu, true}},
    BackRule{scene::dragrace, photoShown, {BackAction::toMenu, true}},
    BackRule{scene::shop1, always, {BackAction::toMenu, false}},
    BackRule{scene::powerups, always, {BackAction::toMenu, false}},
    BackRule{scene::opties, always, {BackAction::toMenu, false}},
    BackRule{scene::calibration, always, {BackAction::toOptions, false}},
    BackRule{scene::assist, always, {BackAction::leadBack, false}},
    BackRule{scene::ending, always, {BackAction::leadBack, false}},
};

}  // namespace

BackDecision decideBack(const std::string& scene, const Globals& globals) {
    for (const auto& rule : kBackRules) {
        if (scene == rule.scene && rule.when(globals)) return rule.decision;
    }
    return {};
}

void followBack(GameContext& game) {
    const BackDecision decision = decideBack(game.app.scenes().currentName(), game.globals);
    if (decision.stopColourCycling) game.globals.veranderkleur.cancel();
    switch (decision.action) {
        case BackAction::closeApp:
            game.app.requestQuit();
            break;
        case BackAction::toMenu:
            game.app.scenes().gotoScene(scene::menu);
            break;
        case BackAction::toLevelSelect:
            game.app.scenes().gotoScene(scene::levelselect);
            break;
        case BackAction::toOptions:
            game.app.scenes().gotoScene(scene::opties);
            break;
        case BackAction::leadBack:
            game.app.scenes().gotoScene(game.globals.leadsBackTo);
            break;
        case BackAction::throughEnding:
            game.globals.leadsBackTo = scene::levelselect;
            game.app.scenes().gotoScene(scene::ending);
            break;
        case BackAction::nothing:
            break;
    }
}

bool handleBackKey(GameContext& game, const platform::KeyEvent& key) {
    const InputAction action = screenAction(key.name);
    if (key.phase != platform::KeyPhase::up || (action != InputAction::back && action != InputAction::menu))
        return false;
    followBack(game);
    return true;
}

}  // namespace quorvane
