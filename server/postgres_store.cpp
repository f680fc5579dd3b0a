/*
 * Keeps the board in PostgreSQL through libpqxx. Constructing the store opens the pooled
 * connections and then migrates the schema, so later calls find their tables. Each call leases a
 * connection and opens one transaction on it; the transaction is declared second and therefore
 * ends before the connection goes back. Writes last only if commit is reached, and a throw before
 * it rolls them back. The tuple comparison in kEntrySql and kBoardOrder in the page query must
 * name the same columns in the same order, or ranks and pages disagree.
 */
#include "board_store.h"

#include "clock_ms.h"

#include <pqxx/pqxx>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

namespace leaderboard {
namespace {

// Step n takes the schema from version n - 1 to n.
const std::vector<std::vector<const char*>> kMigrations = {
    {
        "CREATE TABLE players (id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL, token_hash TEXT NOT NULL, "
        "created_at BIGINT NOT NULL)",
        "CREATE UNIQUE INDEX players_name ON players (lower(name))",
        "CREATE TABLE scores (player_id BIGINT PRIMARY KEY REFERENCES players (id), ms BIGINT NOT NULL, "
        "set_at BIGINT NOT NULL)",
        "CREATE INDEX scores_board ON scores (ms, set_at, player_id)",
    },
    {
        "ALTER TABLE scores ADD COLUMN run TEXT NOT NULL DEFAULT '{}'",
    },
};

// Any number for the lock that keeps two starting instances from migrating at once.
constexpr long long kMigrationLock = 0x51756f7276616e65;

// A few connections shared by the request threads; a thread waits for a free one.
class Pool {
public:
    Pool(const std::string& uri, int size) {
        // At least one connection, as take would otherwise wait forever. They open here, so a bad
        // address fails at start.
        for (int i = 0; i < std::max(1, size); ++i) free_.push_back(std::make_unique<pqxx::connection>(uri));
    }
    // Not copyable, so a connection is given back exactly once, also when a query throws.
    class Lease {
    public:
        Lease(Pool& pool, std::unique_ptr<pqxx::connection> c) : pool_(pool), connection_(std::move(c)) {}
        ~Lease() { pool_.giveBack(std::move(connection_)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        pqxx::connection& operator*() { return *connection_; }

    private:
        Pool& pool_;
        std::unique_ptr<pqxx::connection> connection_;
    };
    Lease take() {
        std::unique_lock lock(mutex_);
        // The condition is tested again after each wake-up, since another thread may have taken
        // the connection first.
        available_.wait(lock, [this] { return !free_.empty(); });
        auto connection = std::move(free_.back());
        free_.pop_back();
        return Lease(*this, std::move(connection));
    }

private:
    void giveBack(std::unique_ptr<pqxx::connection> connection) {
        {
            std::lock_guard lock(mutex_);
            free_.push_back(std::move(connection));
        }
        available_.notify_one();
    }
    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<pqxx::connection>> free_;
};

// Ranks come from the position: offset rows were skipped, so with offset 7 the first row is 7 + 0
// + 1 = 8. Rows must arrive in board order.
std::vector<BoardEntry> entriesOf(const pqxx::result& rows, long long offset) {
    std::vector<BoardEntry> entries;
    for (const auto& row : rows) {
        entries.push_back({offset + static_cast<long long>(entries.size()) + 1, row[0].as<long long>(),
                           row[1].as<std::string>(), row[2].as<long long>()});
    }
    return entries;
}

// The rank is one more than the number of scores that sort before this one; two better scores give
// 3.
const std::string kEntrySql =
    "SELECT (SELECT COUNT(*) FROM scores o WHERE (o.ms, o.set_at, o.player_id) < (s.ms, s.set_at, s.player_id)) + "
    "1, p.name, s.ms "
    "FROM scores s JOIN players p ON p.id = s.player_id WHERE s.player_id = $1";
const std::string kPageSql =
    std::string("SELECT s.player_id, p.name, s.ms FROM scores s JOIN players p ON p.id = s.player_id ORDER BY ") +
    kBoardOrder + " LIMIT $1 OFFSET $2";

class PostgresStore : public BoardStore {
public:
    PostgresStore(const std::string& uri, int connections) : pool_(uri, connections) { migrate(); }

    int schemaVersion() override {
        auto c = pool_.take();
        pqxx::read_transaction t(*c);
        return t.exec1("SELECT version FROM schema_version")[0].as<int>();
    }

    std::optional<long long> addPlayer(const std::string& name, const std::string& tokenHash) override {
        auto c = pool_.take();
        pqxx::work t(*c);
        // The unique index on lower(name) makes a taken name a conflict, which inserts nothing and
        // returns no row, even when two instances try at once.
        const auto rows = t.exec_params(
            "INSERT INTO players (name, token_hash, created_at) VALUES ($1, $2, $3) ON CONFLICT DO NOTHING "
            "RETURNING id",
            name, tokenHash, nowMs());
        t.commit();
        if (rows.empty()) return std::nullopt;
        return rows[0][0].as<long long>();
    }

    std::optional<std::string> tokenHashOf(long long playerId) override {
        auto c = pool_.take();
        pqxx::read_transaction t(*c);
        const auto rows = t.exec_params("SELECT token_hash FROM players WHERE id = $1", playerId);
        if (rows.empty()) return std::nullopt;
        return rows[0][0].as<std::string>();
    }

    SubmitOutcome submit(long long playerId, long long ms, const std::string& runJson) override {
        auto c = pool_.take();
        pqxx::work t(*c);
        // The first time inserts; later ones overwrite ms, set_at and run together, and only when
        // faster. With 9000 stored, another 9000 changes nothing, so the earlier set_at keeps its
        // place among equal times.
        const auto changed = t.exec_params(
            "INSERT INTO scores (player_id, ms, set_at, run) VALUES ($1, $2, $3, $4) ON CONFLICT (player_id) DO "
            "UPDATE SET ms = excluded.ms, set_at = excluded.set_at, run = excluded.run WHERE excluded.ms < scores.ms",
            playerId, ms, nowMs(), runJson);
        // Same transaction, so it sees the write above; a row is there either way.
        const auto best = t.exec_params1("SELECT ms FROM scores WHERE player_id = $1", playerId);
        t.commit();
        return {best[0].as<long long>(), changed.affected_rows() > 0};
    }

    std::vector<BoardEntry> top(int count) override {
        auto c = pool_.take();
        pqxx::read_transaction t(*c);
        return entriesOf(t.exec_params(kPageSql, count, 0), 0);
    }

    std::optional<BoardEntry> entryOf(long long playerId) override {
        auto c = pool_.take();
        pqxx::read_transaction t(*c);
        return entry(t, playerId);
    }

    std::vector<BoardEntry> around(long long playerId, int around) override {
        auto c = pool_.take();
        pqxx::read_transaction t(*c);  // one snapshot: the rank and the page agree
        const auto mine = entry(t, playerId);
        if (!mine) return {};
        // Rank 10 with 2 around gives offset 7 and a limit of 5, hence ranks 8 to 12. PostgreSQL
        // refuses a negative offset, so the result stops at 0.
        const long long offset = std::max(0LL, mine->rank - 1 - around);
        return entriesOf(t.exec_params(kPageSql, 2 * around + 1, offset), offset);
    }

private:
    static std::optional<BoardEntry> entry(pqxx::transaction_base& t, long long playerId) {
        const auto rows = t.exec_params(kEntrySql, playerId);
        if (rows.empty()) return std::nullopt;
        return BoardEntry{rows[0][0].as<long long>(), playerId, rows[0][1].as<std::string>(),
                          rows[0][2].as<long long>()};
    }

    void migrate() {
        auto c = pool_.take();
        pqxx::work t(*c);
        // Held until this transaction ends. Taken before the version is read, so a second instance
        // waits and then finds the work done.
        t.exec_params("SELECT pg_advisory_xact_lock($1)", kMigrationLock);
        t.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        const auto rows = t.exec("SELECT version FROM schema_version");
        const int from = rows.empty() ? 0 : rows[0][0].as<int>();
        if (from > kSchemaVersion) throw std::runtime_error("the database is newer than this service");
        // From version 1 only step 2 runs, which is kMigrations[1]. at() throws if kSchemaVersion
        // is raised without adding a step.
        for (int step = from + 1; step <= kSchemaVersion; ++step) {
            for (const char* sql : kMigrations.at(static_cast<std::size_t>(step - 1))) t.exec(sql);
        }
        // Leaves exactly one row, which exec1 in schemaVersion insists on.
        t.exec("DELETE FROM schema_version");
        t.exec_params("INSERT INTO schema_version (version) VALUES ($1)", kSchemaVersion);
        // PostgreSQL can roll back table changes, so a step that fails leaves the old schema and
        // version.
        t.commit();
    }

    Pool pool_;
};

}  // namespace

std::unique_ptr<BoardStore> openPostgresStore(const std::string& uri, int connections) {
    try {
        return std::make_unique<PostgresStore>(uri, connections);
    } catch (const pqxx::failure& e) {
        throw std::runtime_error(std::string("postgresql: ") + e.what());
    }
}

}  // namespace leaderboard
