#include "menus/leaderboard_actions.h"

#include <platform/services.h>

namespace quorvane {
namespace {

bool onAndroid(const GameContext& game) {
    return game.app.platformName() == "Android";
}

}  // namespace

std::string leaderboardProvider(const GameContext& game) {
    return onAndroid(game) ? "google" : "gamecenter";
}

std::string leaderboardId(const GameContext& game) {
    return onAndroid(game) ? game.settings.leaderboardAndroid : game.settings.leaderboardIos;
}

void signIn(GameContext& game) {
    auto& board = game.app.leaderboard();
    auto loadPlayer = [&board] { board.loadLocalPlayer({}); };
    if (onAndroid(game)) {
        board.init(leaderboardProvider(game), [&board, loadPlayer] { board.login(true, loadPlayer); });
    } else {
        board.init(leaderboardProvider(game), loadPlayer);
    }
}

void submitAndView(GameContext& game) {
    auto& board = game.app.leaderboard();
    if (game.myGameSettings.highScoreAssisted) {
        board.showLeaderboards();
        return;
    }
    board.setNoScoreValue(kNoRecordSeconds * 1000);
    const double milliseconds = game.myGameSettings.highScore * 1000;
    board.submitScore(leaderboardId(game), milliseconds, [&board] { board.showLeaderboards(); });
}

}  // namespace quorvane
