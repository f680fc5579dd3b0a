#pragma once
// Checks submitted drag-race times by replaying their runs on the game's own race. The engine
// the race needs is made on a thread of its own and used only there, one replay at a time;
// request threads hand their runs over and wait. A run replays the same every time, so the
// verdicts of recent runs are kept and a run submitted again is not replayed again.

#include "core/drag_run.h"
#include "race/drag_replay.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace leaderboard {

class ReplayChecker {
public:
    // `assetDir`: the game's assets, which the race is built from. `maxWaiting`: runs queued
    // beyond that are turned away at once.
    ReplayChecker(std::filesystem::path assetDir, std::size_t maxWaiting);
    ~ReplayChecker();
    ReplayChecker(const ReplayChecker&) = delete;
    ReplayChecker& operator=(const ReplayChecker&) = delete;

    // The replay's verdict; nothing when too many runs are already waiting.
    std::optional<quorvane::ReplayVerdict> check(const quorvane::DragRun& run);

private:
    struct Job {
        quorvane::DragRun run;
        std::promise<quorvane::ReplayVerdict> verdict;
    };
    void work();

    std::filesystem::path assetDir_, dataDir_;
    std::size_t maxWaiting_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::map<std::string, quorvane::ReplayVerdict> verdicts_;  // by the run's hash
    std::promise<void> ready_;
    std::thread worker_;
};

}  // namespace leaderboard
