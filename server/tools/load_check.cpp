// Load check of a running leaderboard on this machine (127.0.0.1 only): registers players,
// sends submissions and board reads from many clients at once, and reports requests a second,
// the 99th-percentile latency, and whether every accepted record is on the board. Before that it
// times the replay check itself. The runs it submits are drag races by the bot, recorded here.
//   quorvane-leaderboard-load --port N [--clients 50] [--submissions 10000] [--reads 100000]

#include "app/game.h"
#include "core/drag_run.h"
#include "race/drag_replay.h"
#include "race/race_bot.h"
#include "race/race_scene.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

namespace {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Port 0 stands for "not given" and is refused by parse(). `runs` is how many bot races are
// recorded; the submissions share them in turn.
struct Options {
    int port = 0, clients = 50, submissions = 10000, reads = 100000, runs = 8;
};

// Makes a new folder under the system's temporary directory. The caller removes it, after the
// engine that uses it is gone.
std::filesystem::path scratch(const std::string& what) {
    std::random_device entropy;
    auto dir = std::filesystem::temp_directory_path() / ("quorvane-load-" + what + std::to_string(entropy()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Both the recording and the replay engines get their settings here, each with its own data
// folder, so they share no saved state.
platform::AppConfig headless(const std::filesystem::path& data, std::uint32_t seed) {
    platform::AppConfig config;
    config.headless = true;
    config.audio = false;
    config.network = false;
    config.assetDir = QUORVANE_ASSET_DIR;
    config.dataDir = data;
    config.seed = seed;
    return config;
}

// One drag race by a bot of the given skill, as the record's run the game keeps.
quorvane::DragRun recordRun(quorvane::BotSkill skill, std::uint32_t seed) {
    const auto data = scratch("race");
    quorvane::DragRun run;
    {
        // The inner block ends the engine's life before its data folder is deleted below.
        platform::App app(headless(data, seed));
        app.scenes().onSwitch = {};
        quorvane::RaceBot bot(app, skill, seed);
        quorvane::Game booted(app);
        quorvane::GameContext& game = booted.context();
        app.scenes().gotoScene("dragrace");
        // No race on screen yet counts as still racing, so the loop also runs through the frames
        // before the scene appears. It stops once a race is shown that has left the racing state.
        const auto racing = [&app] {
            const auto* race = quorvane::raceOnScreen(app.scenes());
            return !race || race->progress() == quorvane::RaceProgress::racing;
        };
        // The limit of 9000 frames ends the loop even if the bot never finishes.
        for (int i = 0; i < 9000 && racing(); ++i) app.frame();
        std::ostringstream log;
        // The run is looked up by the high score the race has just left. If none is found an empty
        // run is returned, and main() drops runs whose time is 0.
        run = quorvane::loadRecordRun(game.app.store(), quorvane::recordMsOf(game.myGameSettings.highScore), log)
                  .value_or(quorvane::DragRun{});
        app.scenes().gotoScene("menu");
        app.frame();
    }
    std::filesystem::remove_all(data);
    return run;
}

// The answer's status; without one, -100 less the client's error (-102: no connection, -104: read
// failed, -105: write failed).
int statusOf(const httplib::Result& r) {
    return r ? r->status : -100 - static_cast<int>(r.error());
}

// Takes the samples by value because it sorts them. The position is rounded down: with 24 samples,
// share 0.5 gives 11.5 and so index 11, and share 1.0 gives index 23, the largest. `share` must
// lie between 0 and 1.
double percentile(std::vector<double> v, double share) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(share * static_cast<double>(v.size() - 1))];
}

// Replays each run three times on one engine, so a result that depended on what was replayed
// before could show up as a mismatch. A mismatch is only printed; it does not change the exit
// code.
void timeReplays(const std::vector<quorvane::DragRun>& runs) {
    const auto data = scratch("replay");
    {
        platform::App engine(headless(data, 1));
        engine.scenes().onSwitch = {};
        std::vector<double> ms;
        for (int round = 0; round < 3; ++round) {
            for (const auto& run : runs) {
                const auto start = Clock::now();
                const auto verdict = quorvane::replayDragRun(engine, run);
                // The clock is read before the verdict is compared, so printing a mismatch is not
                // part of the time.
                ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                if (verdict.timeMs != run.timeMs) std::cout << "replay MISMATCH for a run of " << run.timeMs << " ms\n";
            }
        }
        std::cout << "replay check: " << ms.size() << " replays, median " << percentile(ms, 0.5) << " ms, max "
                  << percentile(ms, 1.0) << " ms" << std::endl;
    }
    std::filesystem::remove_all(data);
}

// Runs `count` requests over `clients` threads; `request(i, client)` returns 0 when it got the
// answer it expected, else the status it got (see statusOf; -2: its player never registered).
// Prints the rate, the latency and the unexpected answers by status.
template <typename Request>
void phase(const char* name, const Options& o, int count, Request request) {
    // Hands each index to exactly one thread. With count 10 and 50 clients, indexes 0 to 9 are
    // served and the other threads draw 10 or more and stop.
    std::atomic<int> next{0};
    std::mutex mutex;
    std::vector<double> latencies;
    std::map<int, int> unexpected;
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < o.clients; ++c) {
        threads.emplace_back([&] {
            httplib::Client client("127.0.0.1", o.port);
            client.set_read_timeout(60);
            // Each thread collects its own figures and merges them once at the end, so waiting for
            // the mutex never falls inside a measured request.
            std::vector<double> mine;
            std::map<int, int> odd;
            for (int i = next++; i < count; i = next++) {
                const auto t = Clock::now();
                if (const int status = request(i, client)) ++odd[status];
                // The time covers the whole callback, including building the JSON and parsing the
                // answer.
                mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
            }
            std::lock_guard lock(mutex);
            latencies.insert(latencies.end(), mine.begin(), mine.end());
            for (const auto& [status, n] : odd) unexpected[status] += n;
        });
    }
    // The threads hold references to this function's locals, so they must be joined before it
    // returns. After that the totals can be read without the lock.
    for (auto& t : threads) t.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::cout << name << ": " << count << " requests in " << seconds << " s, " << count / seconds << " a second, p50 "
              << percentile(latencies, 0.5) << " ms, p99 " << percentile(latencies, 0.99) << " ms";
    for (const auto& [status, n] : unexpected) std::cout << ", " << n << " unexpected " << status;
    std::cout << std::endl;
}

// Reads flag and number pairs; values below 1 are refused, and a repeated flag keeps its last
// value.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        int n = 0;
        if (std::from_chars(value.data(), value.data() + value.size(), n).ec != std::errc() || n < 1) return false;
        if (arg == "--port")
            o.port = n;
        else if (arg == "--clients")
            o.clients = n;
        else if (arg == "--submissions")
            o.submissions = n;
        else if (arg == "--reads")
            o.reads = n;
        else if (arg == "--runs")
            o.runs = n;
        else
            return false;
    }
    // The program name plus whole pairs makes argc odd. A flag without its value, as in "--port
    // 8080 --reads", gives 4 and is refused here, since the loop never looks at it.
    return o.port > 0 && argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: quorvane-leaderboard-load --port N [--clients 50] [--submissions 10000] [--reads 100000] "
                     "[--runs 8]\n";
        return 2;
    }
    std::vector<quorvane::DragRun> runs;
    const quorvane::BotSkill skills[] = {quorvane::BotSkill::perfect, quorvane::BotSkill::good};
    // Skills alternate while seeds count up from 1: with 8 runs, the perfect bot gets seeds 1, 3,
    // 5 and 7 and the good one 2, 4, 6 and 8.
    for (int i = 0; i < o.runs; ++i) runs.push_back(recordRun(skills[i % 2], static_cast<std::uint32_t>(i + 1)));
    std::erase_if(runs, [](const auto& r) { return r.timeMs == 0; });
    std::cout << "recorded " << runs.size() << " bot runs" << std::endl;
    timeReplays(runs);

    std::random_device entropy;
    // A random prefix makes a clash with names from an earlier load check on the same database
    // unlikely.
    const std::string prefix = "L" + std::to_string(entropy() % 100000) + " ";
    const int players = o.submissions;  // one submission each, so each accepted one must be on the board
    // Sized up front so that threads can write their own elements without a lock. An element stays
    // null when its registration failed, and the later phases test for that.
    std::vector<json> credentials(static_cast<std::size_t>(players));
    phase("register", o, players, [&](int i, httplib::Client& c) {
        const auto r = c.Post("/api/v1/players", json{{"name", prefix + std::to_string(i)}}.dump(), "application/json");
        if (!r || r->status != 201) return statusOf(r);
        credentials[static_cast<std::size_t>(i)] = json::parse(r->body);
        return 0;
    });
    // Bytes rather than vector<bool>, whose neighbouring elements share storage and could not be
    // written from several threads at once.
    std::vector<char> accepted(static_cast<std::size_t>(players), 0);
    phase("submit", o, players, [&](int i, httplib::Client& c) {
        const json& who = credentials[static_cast<std::size_t>(i)];
        if (who.is_null()) return -2;  // not registered
        // The verify phase picks the run by the same formula, so the two must change together.
        // With 8 runs, player 10 sends run 2.
        const auto& run = runs[static_cast<std::size_t>(i) % runs.size()];
        const json body{{"id", who["id"]}, {"token", who["token"]}, {"ms", run.timeMs}, {"run", quorvane::toJson(run)}};
        const auto r = c.Post("/api/v1/scores", body.dump(), "application/json");
        accepted[static_cast<std::size_t>(i)] = r && r->status == 200;
        return accepted[static_cast<std::size_t>(i)] ? 0 : statusOf(r);
    });
    phase("read", o, o.reads, [&](int i, httplib::Client& c) {
        // Reads go round the players again when there are more reads than players, and cycle
        // through three kinds of request: i = 3 asks for the top, 4 for the neighbours, 5 for the
        // rank. A player without credentials is replaced by id 1.
        const json& who = credentials[static_cast<std::size_t>(i % players)];
        const std::string id = who.is_object() ? who["id"].dump() : "1";
        const std::string path = i % 3 == 0   ? "/api/v1/top?n=10"
                                 : i % 3 == 1 ? "/api/v1/players/" + id + "/around?n=2"
                                              : "/api/v1/players/" + id + "/rank";
        const auto r = c.Get(path);
        return r && r->status == 200 ? 0 : statusOf(r);
    });
    std::atomic<int> missing{0}, onBoard{0};
    phase("verify", o, players, [&](int i, httplib::Client& c) {
        // A submission that was not accepted counts neither as missing nor as unexpected here; the
        // submit phase has already reported it.
        if (!accepted[static_cast<std::size_t>(i)]) return 0;
        const json& who = credentials[static_cast<std::size_t>(i)];
        const auto r = c.Get("/api/v1/players/" + who["id"].dump() + "/rank");
        const auto& run = runs[static_cast<std::size_t>(i) % runs.size()];
        // Each player submitted once, so the best time must equal that run's time. An answer
        // without "ms" reads as 0 and fails; a wrong time under status 200 is listed as an
        // unexpected 200.
        const bool there = r && r->status == 200 && json::parse(r->body).value("ms", 0LL) == run.timeMs;
        ++(there ? onBoard : missing);
        return there ? 0 : statusOf(r);
    });
    std::cout << "on the board: " << onBoard << " of the accepted records, " << missing << " missing\n";
    // Only missing records make the check fail; slow or unexpected answers are just printed. Bad
    // arguments exit with 2.
    return missing == 0 ? 0 : 1;
}
