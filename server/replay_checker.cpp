/*
 * Replays submitted runs one at a time on a single worker thread that owns the game engine. check
 * queues a run and waits on its future; work replays it and sets the verdict. mutex_ guards the
 * queue, the kept verdicts and stopping_.
 */
#include "replay_checker.h"

#include "credentials.h"

#include <platform/app.h>

#include <random>

namespace leaderboard {
namespace {

constexpr std::size_t kKeptVerdicts = 4096;

// The run without its claimed time: what the replay depends on.
std::string runKey(quorvane::DragRun run) {
    // run is a copy. The same run claimed with different times shares one verdict, and the caller
    // compares the time.
    run.timeMs = 0;
    return tokenHash(quorvane::toJson(run).dump());
}

std::filesystem::path scratchFolder() {
    std::random_device entropy;
    auto dir = std::filesystem::temp_directory_path() / ("quorvane-leaderboard-" + std::to_string(entropy()));
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

ReplayChecker::ReplayChecker(std::filesystem::path assetDir, std::size_t maxWaiting)
    : assetDir_(std::move(assetDir)), dataDir_(scratchFolder()), maxWaiting_(maxWaiting) {
    worker_ = std::thread([this] { work(); });
    // Returns once the engine has started.
    ready_.get_future().wait();
}

ReplayChecker::~ReplayChecker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // The engine uses dataDir_, so the worker must finish before the folder is removed.
    worker_.join();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

std::optional<quorvane::ReplayVerdict> ReplayChecker::check(const quorvane::DragRun& run) {
    const std::string key = runKey(run);
    std::future<quorvane::ReplayVerdict> verdict;
    {
        std::lock_guard lock(mutex_);
        if (auto it = verdicts_.find(key); it != verdicts_.end()) return it->second;
        // Counts waiting runs; the one being replayed has left the queue.
        if (jobs_.size() >= maxWaiting_) return std::nullopt;
        jobs_.push_back({run, {}});
        verdict = jobs_.back().verdict.get_future();
    }
    wake_.notify_one();
    quorvane::ReplayVerdict result = verdict.get();
    std::lock_guard lock(mutex_);
    // Starts over when full, so old runs are simply replayed again.
    if (verdicts_.size() >= kKeptVerdicts) verdicts_.clear();
    verdicts_.emplace(key, result);
    return result;
}

void ReplayChecker::work() {
    platform::AppConfig config;
    config.title = "quorvane-leaderboard";
    config.headless = true;
    config.audio = false;
    config.network = false;
    config.assetDir = assetDir_;
    config.dataDir = dataDir_;
    config.seed = 1;
    platform::App engine(config);
    engine.scenes().onSwitch = {};  // a replay's scene switches are no news in the log
    ready_.set_value();
    for (;;) {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_) break;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // A replay must not hold the lock, or check would block.
        lock.unlock();
        job.verdict.set_value(quorvane::replayDragRun(engine, job.run));
    }
    std::lock_guard lock(mutex_);
    // Threads still waiting in check get an answer; a dropped promise would throw there.
    for (Job& job : jobs_) job.verdict.set_value({std::nullopt, "the service is stopping"});
}

}  // namespace leaderboard
