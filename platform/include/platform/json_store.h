#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

enum class LoadStatus { ok, missing, undecodable };

// What a load found. `table` is a JSON object when the status is ok, null otherwise.
struct LoadResult {
    LoadStatus status = LoadStatus::missing;
    nlohmann::json table;
};

// What loadBytes found: the whole file when the status is ok, empty otherwise.
struct BytesResult {
    LoadStatus status = LoadStatus::missing;
    std::string bytes;
};

// Whole-file JSON tables in one data folder (the game's documents folder), and beside them the
// few files the game keeps in a format of its own.
// File names are plain names inside that folder: a name with a path separator, or "." or "..",
// is refused with a diagnostic. Every failure prints one line on stderr; nothing throws.
class JsonStore {
public:
    // The folder is created on the first save if it does not exist.
    explicit JsonStore(std::filesystem::path dataDir);

    // Larger than any table the game keeps, by far: a larger file is refused unread.
    static constexpr std::size_t kMaxTableBytes = 1 << 20;

    // missing: no such file. undecodable: unreadable, larger than kMaxTableBytes, not JSON, not a
    // JSON object at the top, or nested more than 64 levels deep (the object itself is level 1).
    LoadResult load(std::string_view fileName) const;

    // How far a save goes to survive a crash.
    enum class Durability {
        // After a crash or power cut at any moment the file holds the old table or the new one,
        // never a mix: the file and its folder are synced to disk before save returns.
        crashSafe,
        // For files the program writes anew at every start: still written whole and put in place
        // by one rename, so a killed process leaves the old file or the new one, but not synced,
        // so a power cut may lose the file until the next start writes it again.
        rewrittenAtStart,
    };

    // Replaces the file atomically. On failure the old file is left as it was and false is returned.
    bool save(std::string_view fileName, const nlohmann::json& table,
              Durability durability = Durability::crashSafe) const;

    // The same for a file of the game's own format, read and written whole as bytes.
    // undecodable: the file exists but cannot be read, or holds more than `maxBytes`, which is
    // refused before a byte is read.
    BytesResult loadBytes(std::string_view fileName, std::size_t maxBytes) const;
    bool saveBytes(std::string_view fileName, std::string_view bytes,
                   Durability durability = Durability::crashSafe) const;

    // Renames a file to `backupName`, never overwriting: false if the backup already exists, the
    // file is missing, or the rename fails (the file is then left as it was).
    bool moveAside(std::string_view fileName, std::string_view backupName) const;
    // Renames a file over `target`, replacing it in one step, synced as crashSafe saves are.
    bool rename(std::string_view fileName, std::string_view target) const;
    // Removes a file; true when it is gone (or was never there).
    bool remove(std::string_view fileName) const;

    // Removes the temporary files that saves cut short by a crash or a kill left in the data
    // folder (only names of the store's own making); returns how many went.
    int removeLeftovers() const;

    // The full path of a file in the data folder; the name is not checked.
    std::filesystem::path pathOf(std::string_view fileName) const;
    const std::filesystem::path& dataDir() const;

private:
    std::filesystem::path dataDir_;
};

}  // namespace platform
