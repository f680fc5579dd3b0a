/*
 * Picks the leaderboard's provider and board id by platform and runs the menu's two leaderboard
 * actions as chains of callbacks, each step started from the completion of the one before.
 */
#include "menus/leaderboard_actions.h"

#include "core/drag_run.h"

#include <platform/services.h>

#include <iostream>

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

void signIn(GameContext& game, const std::function<void()>& askName) {
    auto& board = game.app.leaderboard();
    // Holds its own copy of askName, since it may run after signIn has returned. While a name is
    // needed, the local player is not loaded here.
    auto loadPlayer = [&board, askName] {
        if (board.needsPlayerName()) return askName();
        board.loadLocalPlayer({});
    };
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
    // Serves to recognise "no record yet" and to find the matching run; the score sent is the
    // double above, so 12.5 s goes out as 12500. Without a run, a JSON null goes along.
    const long long recordMs = recordMsOf(game.myGameSettings.highScore);
    const auto run =
        recordMs == recordMsOf(kNoRecordSeconds) ? std::nullopt : loadRecordRun(game.app.store(), recordMs, std::cerr);
    board.submitScore(leaderboardId(game), milliseconds, run ? toJson(*run) : nlohmann::json(),
                      [&board] { board.showLeaderboards(); });
}

}  // namespace quorvane
