/*
 * Gives each test a fresh database and a real HTTP server over it, which the test talks to through
 * get and post. SetUp opens the store for the engine named by the test parameter, and start puts
 * the service, its routes and a listening thread on top; stop ends the server and its thread. The
 * replay checker is made once for a suite and shared by its tests.
 */
#pragma once
// The leaderboard service in the test's own process, on SQLite or PostgreSQL, listening on
// 127.0.0.1 on a port the system hands out.

#include "headless_app.h"

#include "api.h"
#include "board_store.h"

#include <httplib.h>
#include <nlohmann/json.hpp>
#include <pqxx/pqxx>

#include <fstream>
#include <random>
#include <thread>

namespace quorvane_test {

// A store on a database of its own: an SQLite file in a fresh folder, or a fresh database in
// the test cluster. Null, with the reason, when the engine is not there.
class StoreUnderTest {
public:
    explicit StoreUnderTest(const std::string& engine) {
        if (engine == "sqlite") {
            file_ = folder_.path() / "leaderboard.sqlite";
            uri_ = file_.string();
            return;
        }
        // The variable names a file whose first line is the server's URI. When it is unset, the
        // empty path opens nothing, getline fails and the engine counts as absent.
        const char* uriFile = std::getenv("QUORVANE_TEST_POSTGRES");
        std::ifstream in(uriFile ? uriFile : "");
        std::string server;
        if (!std::getline(in, server)) {
            absent_ = "PostgreSQL is not installed here, so its leaderboard tests do not run (CI installs it)";
            return;
        }
        std::random_device entropy;
        // Only letters and digits, a letter first, so the name can stand unquoted in the SQL.
        const std::string name = "board" + std::to_string(entropy()) + std::to_string(entropy());
        pqxx::connection admin(server);
        // PostgreSQL refuses CREATE DATABASE inside a transaction block, hence nontransaction.
        pqxx::nontransaction(admin).exec("CREATE DATABASE " + name);
        // Swaps what follows the last slash for the new name: a URI ending in "/postgres" then
        // ends in "/board12" for a database named board12.
        uri_ = server.substr(0, server.rfind('/') + 1) + name;
    }
    const std::string& absent() const { return absent_; }
    std::unique_ptr<leaderboard::BoardStore> open() const {
        // Only the SQLite branch sets file_, so an empty one means PostgreSQL. Every call opens
        // the same database again.
        return file_.empty() ? leaderboard::openPostgresStore(uri_, 4) : leaderboard::openSqliteStore(file_);
    }
    const std::string& uri() const { return uri_; }

private:
    TempDir folder_;
    std::filesystem::path file_;
    std::string uri_, absent_;
};

inline std::string engineName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

class ServiceTest : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { replays = new leaderboard::ReplayChecker(QUORVANE_ASSET_DIR, 16); }
    static void TearDownTestSuite() {
        delete replays;
        replays = nullptr;
    }
    void SetUp() override {
        database = std::make_unique<StoreUnderTest>(GetParam());
        // The skip returns before a server exists, and stop() in TearDown then has nothing to do.
        if (!database->absent().empty()) GTEST_SKIP() << database->absent();
        store = database->open();
        start(leaderboard::Limits{});
    }
    // Can be called again in a test to serve the same store under other limits. The stop() comes
    // first because assigning to a thread that is still joinable ends the program.
    void start(leaderboard::Limits limits) {
        stop();
        service = std::make_unique<leaderboard::Service>(*store, *replays, limits);
        server = std::make_unique<httplib::Server>();
        leaderboard::addRoutes(*server, *service);
        // Bound before the thread starts, so the port is known to the test by the time start
        // returns.
        port = server->bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server->listen_after_bind(); });
        // Until it runs, stop() would not reach it.
        while (!server->is_running()) std::this_thread::yield();
    }
    void stop() {
        if (!server) return;
        server->stop();
        // The thread runs inside the server object, so it must end before the server is destroyed.
        listener.join();
        server.reset();
    }
    void TearDown() override { stop(); }

    struct Reply {
        int status = 0;
        nlohmann::json body;
        std::string error() const { return body.is_object() ? body.value("error", "") : ""; }
    };
    Reply get(const std::string& path) { return answer(client().Get(path)); }
    // Sends the text as it stands, so a test can also post a body that is not JSON.
    Reply post(const std::string& path, const std::string& body) {
        return answer(client().Post(path, body, "application/json"));
    }
    Reply post(const std::string& path, const nlohmann::json& body) { return post(path, body.dump()); }

    struct Player {
        long long id;
        std::string token;
    };
    Player signUp(const std::string& name) {
        const Reply r = post("/api/v1/players", nlohmann::json{{"name", name}});
        EXPECT_EQ(r.status, 201) << r.body;
        return {r.body.value("id", 0LL), r.body.value("token", "")};
    }
    // The time is copied from the run, so the two agree unless the test changes one of them.
    static nlohmann::json submission(const Player& p, const nlohmann::json& run) {
        return {{"id", p.id}, {"token", p.token}, {"ms", run["timeMs"]}, {"run", run}};
    }

    std::unique_ptr<StoreUnderTest> database;
    std::unique_ptr<leaderboard::BoardStore> store;
    std::unique_ptr<leaderboard::Service> service;
    std::unique_ptr<httplib::Server> server;
    std::thread listener;
    int port = 0;
    static inline leaderboard::ReplayChecker* replays = nullptr;

private:
    httplib::Client client() { return httplib::Client("127.0.0.1", port); }
    static Reply answer(const httplib::Result& result) {
        // No answer at all leaves the status at 0, which no HTTP reply has.
        if (!result) return {};
        // With exceptions off, a body that is not JSON becomes a discarded value, for which
        // error() is empty.
        return {result->status, nlohmann::json::parse(result->body, nullptr, false)};
    }
};

}  // namespace quorvane_test
