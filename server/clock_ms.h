#pragma once

#include <chrono>

namespace leaderboard {

// Wall-clock milliseconds since 1970: when a player registered or set his best.
inline long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace leaderboard
