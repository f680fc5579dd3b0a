#pragma once
// Scene `bingo`: plays the balls won in the race just finished on the card kept in the record.
// Entering draws the first ball; the push button draws each further one; once the last ball has
// stopped the home button leads to the main menu.

#include "bingo/bingo_card.h"
#include "core/game_context.h"

#include <platform/scene.h>
#include <platform/subscription.h>
#include <platform/widgets.h>

#include <functional>
#include <memory>

namespace quorvane {

inline constexpr const char* kPushButtonName = "Mendd";
inline constexpr const char* kHomeButtonName = "Menu";
inline constexpr int kShortestRollMs = 800;
inline constexpr int kLongestRollMs = 4000;

class BingoScene : public platform::Scene {
public:
    explicit BingoScene(GameContext& game) : game_(game) {}
    void create(const platform::SceneParams& params) override;
    void hide(platform::Phase phase) override;

private:
    void buildBall();
    void buildButtons();
    std::shared_ptr<platform::ImageButton> addButton(const char* normal, const char* pressed,
                                                     std::function<void()> released);
    void bingorepeat();
    void bingo();
    void beginNewGame();
    void reveal();
    void showFinished();
    void pushReleased();
    void homeReleased();

    GameContext& game_;
    BingoCard card_;
    std::shared_ptr<platform::Text> number_;
    std::shared_ptr<platform::Image> stillBall_;
    std::shared_ptr<platform::Sprite> rollingBall_;
    std::shared_ptr<platform::ImageButton> push_, home_;
    std::shared_ptr<platform::Image> pushPressedLook_;
    bool drawUnderWay_ = false;
    bool homeReady_ = false;
    platform::Subscription revealTimer_;
};

}  // namespace quorvane
