#pragma once
// A token bucket per key (a player or an address): `perMinute` requests a minute on average, at
// most `burst` at once. Buckets refilled to the brim are dropped again now and then, so the
// table holds only the keys that were busy lately.

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace leaderboard {

class RateLimit {
public:
    using Clock = std::chrono::steady_clock;
    RateLimit(double perMinute, double burst) : perMinute_(perMinute), burst_(burst) {}
    // True, and one request counted, when `key` may make one now.
    bool allow(const std::string& key, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens;
        Clock::time_point at;
    };
    void sweep(Clock::time_point now);

    double perMinute_, burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    Clock::time_point lastSweep_{};
};

}  // namespace leaderboard
