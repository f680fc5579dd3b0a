#pragma once
// The main menu's use of the online leaderboard: signing in, and submitting the drag-race
// record before showing the boards. No answer of the service is examined, but whether it
// needs the player's name.

#include "core/game_context.h"

#include <functional>
#include <string>

namespace quorvane {

// "google" on Android, "gamecenter" everywhere else.
std::string leaderboardProvider(const GameContext& game);
// The board of the platform the game runs on.
std::string leaderboardId(const GameContext& game);

// Initialise, (on Android) sign in, then load the local player; each step follows the last.
// A service that knows no player yet gets his name first: `askName` opens the screen for it.
void signIn(GameContext& game, const std::function<void()>& askName);

// Submits the record in milliseconds (also the 10000 s of "no record yet") with the run that set
// it, then shows the boards; a record set with an assist on stays off the boards, which only show.
void submitAndView(GameContext& game);

}  // namespace quorvane
