/*
 * Tests the stores directly, without the HTTP service: best times and ranking, data that outlives
 * a reopening, and the upgrade of an older SQLite file. The BoardStores tests run once per engine
 * on a fresh database and are skipped where the engine is absent; the migration test builds its
 * file with raw SQL.
 */
#include "service_fixture.h"

#include <sqlite3.h>

namespace quorvane_test {
namespace {

class BoardStores : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        database = std::make_unique<StoreUnderTest>(GetParam());
        if (!database->absent().empty()) GTEST_SKIP() << database->absent();
    }
    std::unique_ptr<StoreUnderTest> database;
};

TEST_P(BoardStores, KeepEachPlayersBestAndOrderEqualTimesByWhoSetThemFirst) {
    auto store = database->open();
    // The result is dereferenced because addPlayer gives an empty one for a name already taken, as
    // "anna" shows below.
    const long long a = *store->addPlayer("Anna", "h1"), b = *store->addPlayer("Bert", "h2");
    EXPECT_FALSE(store->addPlayer("anna", "h3")) << "names are unique whatever their case";
    EXPECT_TRUE(store->submit(a, 31000, "{}").improved);
    EXPECT_FALSE(store->submit(a, 32000, "{}").improved);
    EXPECT_EQ(store->submit(a, 32000, "{}").bestMs, 31000);
    // Bert ties with Anna at 31000 but comes later, so he must rank second.
    store->submit(b, 31000, "{}");
    const auto top = store->top(10);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].name, "Anna");
    EXPECT_EQ(store->entryOf(b)->rank, 2);
}

TEST_P(BoardStores, AReopenedDatabaseKeepsItsPlayersAtTheCurrentSchemaVersion) {
    long long id = 0;
    {
        // The inner scope destroys this store first, so the second one has to read the rows from
        // the database.
        auto store = database->open();
        id = *store->addPlayer("Anna", "h1");
        store->submit(id, 30500, "{}");
    }
    auto again = database->open();
    EXPECT_EQ(again->schemaVersion(), leaderboard::kSchemaVersion);
    EXPECT_EQ(again->entryOf(id)->ms, 30500);
}

INSTANTIATE_TEST_SUITE_P(Engines, BoardStores, ::testing::Values("sqlite", "postgresql"), engineName);

// A database the first version of the service made is taken to the current one with its rows.
TEST(SqliteMigration, AVersionOneDatabaseIsMigratedWithItsScores) {
    TempDir folder;
    const auto file = folder.path() / "old.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    // The scores table here has no column for a run, only the player, the time and when it was
    // set.
    const char* versionOne =
        "CREATE TABLE schema_version (version INTEGER NOT NULL); INSERT INTO schema_version VALUES (1);"
        "CREATE TABLE players (id INTEGER PRIMARY KEY, name TEXT NOT NULL, token_hash TEXT NOT NULL,"
        " created_at INTEGER NOT NULL);"
        "CREATE UNIQUE INDEX players_name ON players (lower(name));"
        "CREATE TABLE scores (player_id INTEGER PRIMARY KEY REFERENCES players (id), ms INTEGER NOT NULL,"
        " set_at INTEGER NOT NULL);"
        "INSERT INTO players VALUES (7, 'Anna', 'h', 0); INSERT INTO scores VALUES (7, 29000, 0);";
    ASSERT_EQ(sqlite3_exec(db, versionOne, nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed so that the store is the only connection to the file when it migrates it.
    sqlite3_close(db);

    auto store = leaderboard::openSqliteStore(file);
    EXPECT_EQ(store->schemaVersion(), leaderboard::kSchemaVersion);
    EXPECT_EQ(store->entryOf(7)->ms, 29000);
    // 28000 beats the migrated 29000, so the row is really rewritten, this time with a run.
    EXPECT_TRUE(store->submit(7, 28000, R"({"kept":true})").improved) << "the new column takes the run";
}

}  // namespace
}  // namespace quorvane_test
