/*
 * Keeps players and their best times in a SQLite database behind the BoardStore interface. Opening
 * the store sets up the one connection and brings the schema up to date before a caller can use
 * it. After that every public call takes the mutex, runs short-lived Statement objects and returns
 * plain values. The private helpers take no lock themselves: they expect the caller to hold it,
 * and the mutex is not recursive. A rank is not stored but worked out from the scores at each
 * read. Failed statements surface as std::runtime_error.
 */
#include "board_store.h"

#include "clock_ms.h"

#include <sqlite3.h>

#include <algorithm>
#include <variant>
#include <mutex>
#include <stdexcept>

namespace leaderboard {
namespace {

// Step n takes the schema from version n - 1 to n.
const std::vector<std::vector<const char*>> kMigrations = {
    {
        "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL, token_hash TEXT NOT NULL, "
        "created_at INTEGER NOT NULL)",
        "CREATE UNIQUE INDEX players_name ON players (lower(name))",
        "CREATE TABLE scores (player_id INTEGER PRIMARY KEY REFERENCES players (id), ms INTEGER NOT NULL, "
        "set_at INTEGER NOT NULL)",
        "CREATE INDEX scores_board ON scores (ms, set_at, player_id)",
    },
    {
        "ALTER TABLE scores ADD COLUMN run TEXT NOT NULL DEFAULT '{}'",
    },
};

using Value = std::variant<long long, std::string>;

// One statement, its values bound by position.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql, const std::vector<Value>& values) : db_(db) {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt_, nullptr) != SQLITE_OK) fail("prepare");
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int at = static_cast<int>(i) + 1;
            // SQLITE_TRANSIENT makes SQLite take its own copy of the text. Callers pass a
            // temporary list of values that is gone by the time step() runs.
            const int rc =
                std::holds_alternative<long long>(values[i])
                    ? sqlite3_bind_int64(stmt_, at, std::get<long long>(values[i]))
                    : sqlite3_bind_text(stmt_, at, std::get<std::string>(values[i]).c_str(), -1, SQLITE_TRANSIENT);
            if (rc != SQLITE_OK) fail("bind");
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // False when there are no more rows.
    bool step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail("step");
        return false;
    }
    // Result columns count from 0, while the bound values in the constructor count from 1.
    long long integer(int column) { return sqlite3_column_int64(stmt_, column); }
    std::string text(int column) {
        // SQLite returns a null pointer for NULL, and the buffer lasts only until the next step or
        // finalize, hence the copy.
        const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return chars ? chars : "";
    }
    int rc() const { return sqlite3_errcode(db_); }

private:
    [[noreturn]] void fail(const char* what) {
        throw std::runtime_error(std::string("sqlite ") + what + ": " + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class SqliteStore : public BoardStore {
public:
    explicit SqliteStore(const std::filesystem::path& file) {
        if (sqlite3_open(file.string().c_str(), &db_) != SQLITE_OK) {
            // A failed open can still leave a handle, which holds the message. It must be read
            // before the close, and closed here because the destructor does not run when the
            // constructor throws.
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw std::runtime_error("sqlite: cannot open " + file.string() + ": " + message);
        }
        sqlite3_busy_timeout(db_, 5000);
        run("PRAGMA journal_mode = WAL");
        run("PRAGMA synchronous = NORMAL");
        // SQLite keeps this setting per connection, so it has to be switched on at each open for
        // the REFERENCES clause to be enforced.
        run("PRAGMA foreign_keys = ON");
        migrate();
    }
    ~SqliteStore() override { sqlite3_close(db_); }

    int schemaVersion() override {
        std::lock_guard lock(mutex_);
        return version();
    }

    std::optional<long long> addPlayer(const std::string& name, const std::string& tokenHash) override {
        std::lock_guard lock(mutex_);
        // Names are compared without ASCII case, as in the players_name index: after "Ann", "ANN"
        // gets nothing back.
        Statement taken(db_, "SELECT 1 FROM players WHERE lower(name) = lower(?1)", {name});
        if (taken.step()) return std::nullopt;
        Statement insert(db_, "INSERT INTO players (name, token_hash, created_at) VALUES (?1, ?2, ?3)",
                         {name, tokenHash, nowMs()});
        insert.step();
        // The id column is the rowid, and the lock keeps another insert on this connection from
        // coming in between.
        return sqlite3_last_insert_rowid(db_);
    }

    std::optional<std::string> tokenHashOf(long long playerId) override {
        std::lock_guard lock(mutex_);
        Statement find(db_, "SELECT token_hash FROM players WHERE id = ?1", {playerId});
        if (!find.step()) return std::nullopt;
        return find.text(0);
    }

    SubmitOutcome submit(long long playerId, long long ms, const std::string& runJson) override {
        std::lock_guard lock(mutex_);
        // Each player has one row, replaced only by a strictly lower time; an equal time keeps the
        // old set_at and so its place. With 9000 stored, 9200 returns {9000, false} and 8800
        // returns {8800, true}.
        Statement upsert(db_,
                         "INSERT INTO scores (player_id, ms, set_at, run) VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT (player_id) DO UPDATE SET ms = excluded.ms, set_at = excluded.set_at, "
                         "run = excluded.run WHERE excluded.ms < scores.ms",
                         {playerId, ms, nowMs(), runJson});
        upsert.step();
        const bool improved = sqlite3_changes(db_) > 0;
        Statement best(db_, "SELECT ms FROM scores WHERE player_id = ?1", {playerId});
        best.step();
        return {best.integer(0), improved};
    }

    std::vector<BoardEntry> top(int count) override {
        std::lock_guard lock(mutex_);
        return page(0, count);
    }

    std::optional<BoardEntry> entryOf(long long playerId) override {
        std::lock_guard lock(mutex_);
        return entry(playerId);
    }

    std::vector<BoardEntry> around(long long playerId, int around) override {
        std::lock_guard lock(mutex_);
        const auto mine = entry(playerId);
        if (!mine) return {};
        // Ranks start at 1 and offsets at 0. Rank 10 with around 2 reads 5 rows from offset 7,
        // ranks 8 to 12; rank 1 is held at offset 0 and gets ranks 1 to 5.
        return page(std::max(0LL, mine->rank - 1 - around), 2 * around + 1);
    }

private:
    void run(const std::string& sql) {
        Statement statement(db_, sql, {});
        while (statement.step()) {
        }
    }

    int version() {
        Statement find(db_, "SELECT version FROM schema_version", {});
        return find.step() ? static_cast<int>(find.integer(0)) : 0;
    }

    // Every step in one transaction with its new version number: a failed step leaves the last.
    void migrate() {
        run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
        // Takes the write lock before the version is read, so two processes opening the same file
        // cannot both apply the same step.
        run("BEGIN IMMEDIATE");
        try {
            const int from = version();
            if (from > kSchemaVersion) throw std::runtime_error("the database is newer than this service");
            // A new database has no version row and counts as 0, so it starts with kMigrations[0];
            // one at version 1 starts with kMigrations[1].
            for (int step = from + 1; step <= kSchemaVersion; ++step) {
                for (const char* sql : kMigrations.at(static_cast<std::size_t>(step - 1))) run(sql);
            }
            run("DELETE FROM schema_version");
            Statement(db_, "INSERT INTO schema_version (version) VALUES (?1)", {kSchemaVersion}).step();
            run("COMMIT");
        } catch (...) {
            run("ROLLBACK");
            throw;
        }
    }

    std::optional<BoardEntry> entry(long long playerId) {
        // The rank is one more than the number of rows that sort before this one. Comparing ms,
        // set_at and player_id together leaves no ties; kBoardOrder must sort the same way, or
        // around() would centre on the wrong row.
        Statement find(db_,
                       "SELECT (SELECT COUNT(*) FROM scores o WHERE (o.ms, o.set_at, o.player_id) < (s.ms, s.set_at, "
                       "s.player_id)) + 1, p.name, s.ms "
                       "FROM scores s JOIN players p ON p.id = s.player_id WHERE s.player_id = ?1",
                       {playerId});
        if (!find.step()) return std::nullopt;
        return BoardEntry{find.integer(0), playerId, find.text(1), find.integer(2)};
    }

    std::vector<BoardEntry> page(long long offset, int count) {
        Statement rows(db_,
                       std::string("SELECT s.player_id, p.name, s.ms FROM scores s JOIN players p ON p.id = "
                                   "s.player_id ORDER BY ") +
                           kBoardOrder + " LIMIT ?1 OFFSET ?2",
                       {static_cast<long long>(count), offset});
        std::vector<BoardEntry> entries;
        while (rows.step()) {
            // The size is taken before the entry is added: from offset 7 the first row gets rank
            // 8, the next 9.
            entries.push_back(
                {offset + static_cast<long long>(entries.size()) + 1, rows.integer(0), rows.text(1), rows.integer(2)});
        }
        return entries;
    }

    sqlite3* db_ = nullptr;
    std::mutex mutex_;  // one connection, one statement at a time
};

}  // namespace

std::unique_ptr<BoardStore> openSqliteStore(const std::filesystem::path& file) {
    return std::make_unique<SqliteStore>(file);
}

}  // namespace leaderboard
