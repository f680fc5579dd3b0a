#pragma once
// Where the leaderboard keeps its players and their best times: an SQLite file by default, or a
// PostgreSQL database shared by several instances of the service. Each store creates and
// migrates its schema itself, step by step up to kSchemaVersion, and binds every value it is
// given as a parameter. All calls may come from many request threads at once.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace leaderboard {

inline constexpr int kSchemaVersion = 2;

struct BoardEntry {
    long long rank = 0;  // 1 is the best time
    long long playerId = 0;
    std::string name;
    long long ms = 0;
};

struct SubmitOutcome {
    long long bestMs = 0;   // the player's best after the submission
    bool improved = false;  // the submission became the best
};

class BoardStore {
public:
    virtual ~BoardStore() = default;
    virtual int schemaVersion() = 0;
    // The new player's id; nothing when the name (compared without case) is taken.
    virtual std::optional<long long> addPlayer(const std::string& name, const std::string& tokenHash) = 0;
    virtual std::optional<std::string> tokenHashOf(long long playerId) = 0;
    // Keeps the better of the stored time and `ms`, with the run that set it.
    virtual SubmitOutcome submit(long long playerId, long long ms, const std::string& runJson) = 0;
    virtual std::vector<BoardEntry> top(int count) = 0;
    // The player's place on the board; nothing while he has no time.
    virtual std::optional<BoardEntry> entryOf(long long playerId) = 0;
    // Up to `around` entries either side of the player, and his own.
    virtual std::vector<BoardEntry> around(long long playerId, int around) = 0;
};

// Throws std::runtime_error when the database cannot be opened or migrated.
std::unique_ptr<BoardStore> openSqliteStore(const std::filesystem::path& file);
// `uri`: postgresql://user@host:port/database; `connections` are opened for the request threads.
std::unique_ptr<BoardStore> openPostgresStore(const std::string& uri, int connections);

// Equal times rank by who set them first, then by who registered first.
inline constexpr const char* kBoardOrder = "s.ms, s.set_at, s.player_id";

}  // namespace leaderboard
