// quorvane-leaderboard: the drag race's online leaderboard.
//   quorvane-leaderboard --port 8080 --data DIR               SQLite in DIR/leaderboard.sqlite
//   quorvane-leaderboard --port 8080 --database postgresql://user@host:5432/db
// Listens on 127.0.0.1 unless --host says otherwise; --port 0 takes a free port. Prints
// "listening on HOST:PORT" once it answers.

#include "api.h"

#include <httplib.h>

#include <charconv>
#include <csignal>
#include <sys/socket.h>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::filesystem::path data = "leaderboard-data";
    std::string database;  // empty: SQLite in `data`
    std::filesystem::path assets = QUORVANE_ASSET_DIR;
    int threads = 8;
    leaderboard::Limits limits;
};

constexpr const char* kUsage =
    "usage: quorvane-leaderboard [--host ADDR] [--port N] [--data DIR | --database postgresql://...]\n"
    "                            [--assets DIR] [--threads N] [--submits-per-minute N] [--posts-per-minute N]\n";

// Takes the whole text or nothing: "8080x" fails the end test and "nan" the last one, as it
// compares false with 0.
bool number(const std::string& text, double& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a name at the end of the line has none and brings up the
        // usage text.
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        double n = 0;
        if (arg == "--host") {
            o.host = value;
        } else if (arg == "--data") {
            o.data = value;
        } else if (arg == "--database") {
            o.database = value;
        } else if (arg == "--assets") {
            o.assets = value;
        } else if (!number(value, n)) {
            // Unknown options with a text value end here too; the branches below can count on n
            // being a number of at least 0.
            return false;
        } else if (arg == "--port" && n <= 65535) {
            o.port = static_cast<int>(n);
        } else if (arg == "--threads" && n >= 1) {
            o.threads = static_cast<int>(n);
        } else if (arg == "--submits-per-minute") {
            o.limits.submitsPerMinutePerPlayer = n;
            // Half a minute's worth at once: 6 gives 3. The floor of 1 matters, as
            // RateLimit::allow needs a whole token and a burst of 0.5 would refuse everyone for
            // good.
            o.limits.submitBurstPerPlayer = std::max(1.0, n / 2);
        } else if (arg == "--posts-per-minute") {
            o.limits.postsPerMinutePerAddress = n;
            o.limits.postBurstPerAddress = std::max(1.0, n / 3);
        } else {
            return false;
        }
    }
    return true;
}

std::unique_ptr<leaderboard::BoardStore> openStore(const Options& o) {
    if (o.database.starts_with("postgresql://") || o.database.starts_with("postgres://")) {
        // One connection per request thread, so no thread waits for another's.
        return leaderboard::openPostgresStore(o.database, o.threads);
    }
    // A mistyped address stops the start; it does not fall back to SQLite unnoticed.
    if (!o.database.empty()) throw std::runtime_error("--database takes a postgresql:// address");
    std::filesystem::create_directories(o.data);
    return leaderboard::openSqliteStore(o.data / "leaderboard.sqlite");
}

// The signal handlers below capture nothing, as std::signal takes a plain function, so they reach
// the server through this.
httplib::Server* running = nullptr;

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        // Later objects refer to earlier ones and are destroyed in reverse: the server goes first,
        // the store last.
        auto store = openStore(options);
        leaderboard::ReplayChecker replays(options.assets, 64);
        leaderboard::Service service(*store, replays, options.limits);
        httplib::Server server;
        server.new_task_queue = [&options] {
            // The server takes ownership of the pool.
            return new httplib::ThreadPool(static_cast<std::size_t>(options.threads));
        };
        leaderboard::addRoutes(server, service);
        // The library listens with a backlog of 5: clients that connect together overflow it,
        // wait a second for their retry or lose their first answer. Listening again on the
        // bound socket raises it; clients keep their connections besides.
        int listening = -1;
        server.set_socket_options([&listening](socket_t sock) {
            // Setting a callback replaces the library's own, so its defaults are applied by hand.
            // The callback runs during the bind below, which fills listening before it is read.
            httplib::default_socket_options(sock);
            listening = sock;
        });
        server.set_keep_alive_max_count(1000);
        // Both branches end in one rule: the real port, or a negative number for failure.
        const int port = options.port == 0 ? server.bind_to_any_port(options.host)
                                           : (server.bind_to_port(options.host, options.port) ? options.port : -1);
        if (port < 0) throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
        if (listening >= 0 && ::listen(listening, SOMAXCONN) != 0)
            std::cerr << "quorvane-leaderboard: backlog stays 5\n";
        // Set before the handlers are installed, since a signal may come at once.
        running = &server;
        std::signal(SIGINT, [](int) { running->stop(); });
        std::signal(SIGTERM, [](int) { running->stop(); });
        // The flush lets a program that waits for this line through a pipe see it now.
        std::cout << "schema version " << store->schemaVersion() << "\nlistening on " << options.host << ":" << port
                  << std::endl;
        // Blocks until stop() is called from a signal handler.
        server.listen_after_bind();
        running = nullptr;
    } catch (const std::exception& e) {
        std::cerr << "quorvane-leaderboard: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
