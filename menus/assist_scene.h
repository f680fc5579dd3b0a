#pragma once
// The assist page: a wider timing window, slower opponents and no falls, for a player who finds
// the races too hard. Each choice is stored at once; the page leads back to where it was opened
// from (`leadsBackTo`).

#include "core/game_context.h"

#include <platform/scene.h>
#include <platform/widgets.h>

#include <functional>
#include <memory>
#include <vector>

namespace quorvane {

class AssistScene : public platform::Scene {
public:
    explicit AssistScene(GameContext& game) : game_(game) {}
    void create(const platform::SceneParams& params) override;
    platform::Back back() override { return platform::Back::to(game_.globals.leadsBackTo); }

private:
    // One row of choices, the chosen one framed.
    struct ChoiceRow {
        std::vector<std::shared_ptr<platform::LabelButton>> buttons;
        std::shared_ptr<platform::Rect> frame;
        void mark(std::size_t chosen) const;
    };
    struct Choice {
        const char* label;
        const char* name;
        std::function<void(SaveRecord&)> choose;
    };

    void addTexts();
    // Its frame is named "assist.<name>Chosen".
    void addRow(ChoiceRow& row, const char* name, float top, const std::vector<Choice>& choices, std::size_t chosen);
    void addRows();

    GameContext& game_;
    ChoiceRow timing_, pace_, falls_;
};

}  // namespace quorvane
