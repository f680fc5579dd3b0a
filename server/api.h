#pragma once
// The leaderboard's HTTP API, version 1, under /api/v1/. Bodies are JSON both ways; every error
// is a JSON object {"error": "..."} with a status that says what kind of error it is. The
// README lists the calls.

#include "board_store.h"
#include "rate_limit.h"
#include "replay_checker.h"

#include <cstddef>

namespace httplib {
class Server;
}

namespace leaderboard {

inline constexpr std::size_t kMaxBodyBytes = 64 * 1024;

struct Limits {
    double submitsPerMinutePerPlayer = 6, submitBurstPerPlayer = 3;
    double postsPerMinutePerAddress = 30, postBurstPerAddress = 10;
};

// What the routes share; it must outlive the server.
struct Service {
    Service(BoardStore& boardStore, ReplayChecker& checker, Limits limits)
        : store(boardStore),
          replays(checker),
          perPlayer(limits.submitsPerMinutePerPlayer, limits.submitBurstPerPlayer),
          perAddress(limits.postsPerMinutePerAddress, limits.postBurstPerAddress) {}
    BoardStore& store;
    ReplayChecker& replays;
    RateLimit perPlayer;
    RateLimit perAddress;
};

// Routes, size limit and error bodies.
void addRoutes(httplib::Server& server, Service& service);

}  // namespace leaderboard
