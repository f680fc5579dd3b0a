/*
 * Refills a key's bucket by the time passed since it was last seen, then takes one token if a
 * whole one is there.
 */
#include "rate_limit.h"

#include <algorithm>

namespace leaderboard {
namespace {

constexpr auto kSweepEvery = std::chrono::minutes(1);

}  // namespace

bool RateLimit::allow(const std::string& key, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    if (now - lastSweep_ > kSweepEvery) sweep(now);
    auto [it, fresh] = buckets_.try_emplace(key, Bucket{burst_, now});
    Bucket& bucket = it->second;
    const double minutes = std::chrono::duration<double, std::ratio<60>>(now - bucket.at).count();
    // At 6 a minute, 10 seconds bring back one token.
    bucket.tokens = std::min(burst_, bucket.tokens + minutes * perMinute_);
    bucket.at = now;
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

void RateLimit::sweep(Clock::time_point now) {
    lastSweep_ = now;
    std::erase_if(buckets_, [&](const auto& entry) {
        const double minutes = std::chrono::duration<double, std::ratio<60>>(now - entry.second.at).count();
        // A full bucket can go: a returning key starts with a full one anyway.
        return entry.second.tokens + minutes * perMinute_ >= burst_;
    });
}

}  // namespace leaderboard
