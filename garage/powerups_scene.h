#pragma once
// The power-up screen: the fourteen boost tiles, tinted by what the player owns and has equipped,
// and the panel where a boost is bought with tokens, equipped or taken off.

#include "core/game_context.h"
#include "core/ui/notice.h"
#include "core/ui/purse_corner.h"
#include "garage/boost_panel.h"

#include <platform/scene.h>
#include <platform/widgets.h>

#include <array>
#include <memory>
#include <optional>

namespace quorvane {

class PowerupsScene : public platform::Scene {
public:
    explicit PowerupsScene(GameContext& game) : game_(game) {}
    void create(const platform::SceneParams& params) override;
    platform::Back back() override { return platform::Back::to(scene::menu); }

private:
    void addTiles();
    void addHome();
    const std::shared_ptr<platform::ImageButton>& tileButton(int boost) const;
    void tintTiles();
    void tapTile(const BoostTile& tile);
    void buy();
    void change(void (*how)(SaveRecord&, const BoostTile&));
    void closePanel();

    GameContext& game_;
    PurseCorner purse_;
    std::array<std::shared_ptr<platform::ImageButton>, 14> tiles_;  // by boost number
    std::optional<BoostPanel> panel_;
    std::optional<Notice> notice_;  // says what was bought
};

}  // namespace quorvane
