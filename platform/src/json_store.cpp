#include "platform/json_store.h"

#include "browser.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Indented: the record stays readable by hand, and the fsyncs cost far more than the extra bytes.
constexpr int kIndent = 2;

// Far deeper than any table the game writes. Copying, comparing and dumping a value recurse once
// per level, so a file nested thousands deep would overflow the stack long after it was read.
constexpr int kMaxDepth = 64;

void report(std::string_view what, const fs::path& path, std::string_view reason) {
    std::cerr << "json store: " << what << ' ' << path << ": " << reason << '\n';
}

std::string lastError() {
    return std::strerror(errno);
}

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool syncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

bool ensureFolder(const fs::path& dir) {
    std::error_code error;
    fs::create_directories(dir, error);
    if (error) report("cannot create folder", dir, error.message());
    return !error;
}

// Writes `bytes` to a new, uniquely named file beside `target`, synced to disk if asked.
// Returns its path, or nothing (and no file left behind) on failure.
std::optional<fs::path> writeTemporary(const fs::path& target, std::string_view bytes, bool sync) {
    std::string name = (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(name.data());
    if (fd < 0) {
        report("cannot create a temporary file for", target, lastError());
        return std::nullopt;
    }
    bool written = writeAll(fd, bytes) && (!sync || ::fsync(fd) == 0);
    std::string reason = written ? "" : lastError();
    if (::close(fd) != 0 && written) {
        written = false;
        reason = lastError();
    }
    if (written) return fs::path(name);
    report("cannot write", name, reason);
    ::unlink(name.c_str());
    return std::nullopt;
}

// Gives `temporary` the name `target` unless that exists. A hard link refuses in one step; a file
// system without hard links (a browser's, a memory card's) gets a look and a rename, which only
// this one process could race.
int placeWithoutReplacing(const fs::path& temporary, const fs::path& target) {
    if (::link(temporary.c_str(), target.c_str()) == 0) return 0;
    if (errno != EMLINK && errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP) return -1;
    if (::access(target.c_str(), F_OK) == 0 || errno != ENOENT) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(temporary.c_str(), target.c_str());
}

// Puts `temporary` in place of `target` with `link` (never replaces) or `rename` (replaces),
// then, if asked, syncs the folder so that the new name survives a power cut.
bool publish(const fs::path& temporary, const fs::path& target, bool replace, bool sync) {
    const int result = replace ? ::rename(temporary.c_str(), target.c_str()) : placeWithoutReplacing(temporary, target);
    const std::string reason = lastError();
    if (!replace || result != 0) ::unlink(temporary.c_str());
    if (result != 0) {
        report(replace ? "cannot replace" : "cannot create", target, reason);
        return false;
    }
    if (sync && !syncFolder(target.parent_path())) {
        report("cannot sync the folder of", target, lastError());
        return false;
    }
    browser::syncDataFolder();
    return true;
}

bool writeAtomically(const fs::path& target, std::string_view bytes, bool replace, bool sync = true) {
    if (!ensureFolder(target.parent_path())) return false;
    const auto temporary = writeTemporary(target, bytes, sync);
    return temporary && publish(*temporary, target, replace, sync);
}

}  // namespace

JsonStore::JsonStore(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

std::filesystem::path JsonStore::pathOf(std::string_view fileName) const {
    return dataDir_ / fileName;
}

const std::filesystem::path& JsonStore::dataDir() const {
    return dataDir_;
}

LoadResult JsonStore::load(std::string_view fileName) const {
    BytesResult file = loadBytes(fileName, kMaxTableBytes);
    if (file.status != LoadStatus::ok) return {file.status, {}};
    const fs::path path = pathOf(fileName);
    const std::string& text = file.bytes;
    bool tooDeep = false;
    // The parser itself does not recurse; the callback stops it building anything too deep.
    const json::parser_callback_t depthGuard = [&tooDeep](int depth, json::parse_event_t, json&) {
        tooDeep = tooDeep || depth >= kMaxDepth;  // the top level is depth 0
        return !tooDeep;
    };
    json table = json::parse(text, depthGuard, false);
    if (tooDeep) {
        report("cannot decode", path, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return {LoadStatus::undecodable, {}};
    }
    if (table.is_discarded() || !table.is_object()) {
        report("cannot decode", path, table.is_discarded() ? "not valid JSON" : "not a JSON object");
        return {LoadStatus::undecodable, {}};
    }
    return {LoadStatus::ok, std::move(table)};
}

bool JsonStore::save(std::string_view fileName, const nlohmann::json& table, Durability durability) const {
    // Replacing bad UTF-8 keeps dump() from throwing on a string that came from outside.
    return saveBytes(fileName, table.dump(kIndent, ' ', false, json::error_handler_t::replace), durability);
}

BytesResult JsonStore::loadBytes(std::string_view fileName, std::size_t maxBytes) const {
    const fs::path path = pathOf(fileName);
    if (!isPlainName(fileName)) {
        report("refused to load", path, "not a plain file name");
        return {LoadStatus::undecodable, {}};
    }
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return {LoadStatus::missing, {}};
    const std::uintmax_t size = fs::is_regular_file(status) ? fs::file_size(path, error) : 0;
    if (!error && size > maxBytes) {
        report("refused to load", path,
               std::to_string(size) + " bytes, beyond the " + std::to_string(maxBytes) + " it can hold");
        return {LoadStatus::undecodable, {}};
    }
    auto bytes = fs::is_regular_file(status) && !error ? readFile(path) : std::nullopt;
    // A file that grew since the look at its size is refused all the same.
    if (!bytes || bytes->size() > maxBytes) {
        report("cannot read", path, "not a readable file");
        return {LoadStatus::undecodable, {}};
    }
    return {LoadStatus::ok, std::move(*bytes)};
}

bool JsonStore::saveBytes(std::string_view fileName, std::string_view bytes, Durability durability) const {
    if (!isPlainName(fileName)) {
        report("refused to save", pathOf(fileName), "not a plain file name");
        return false;
    }
    return writeAtomically(pathOf(fileName), bytes, true, durability == Durability::crashSafe);
}

bool JsonStore::moveAside(std::string_view fileName, std::string_view backupName) const {
    if (!isPlainName(fileName) || !isPlainName(backupName)) {
        report("refused to move", pathOf(fileName), "not a plain file name");
        return false;
    }
    const fs::path from = pathOf(fileName), to = pathOf(backupName);
    std::error_code error;
    if (!fs::is_regular_file(from, error)) {
        report("cannot move aside", from, "missing or not a file");
        return false;
    }
    if (placeWithoutReplacing(from, to) != 0) {
        report("cannot move aside", from, lastError());
        return false;
    }
    if (::access(from.c_str(), F_OK) == 0) ::unlink(from.c_str());  // placed by a hard link
    if (!syncFolder(dataDir_)) report("cannot sync the folder of", to, lastError());
    browser::syncDataFolder();
    return true;
}

bool JsonStore::rename(std::string_view fileName, std::string_view target) const {
    if (!isPlainName(fileName) || !isPlainName(target)) {
        report("refused to rename", pathOf(fileName), "not a plain file name");
        return false;
    }
    if (::rename(pathOf(fileName).c_str(), pathOf(target).c_str()) != 0) {
        report("cannot rename", pathOf(fileName), lastError());
        return false;
    }
    if (!syncFolder(dataDir_)) {
        report("cannot sync the folder of", pathOf(target), lastError());
        return false;
    }
    browser::syncDataFolder();
    return true;
}

bool JsonStore::remove(std::string_view fileName) const {
    if (!isPlainName(fileName)) {
        report("refused to remove", pathOf(fileName), "not a plain file name");
        return false;
    }
    if (::unlink(pathOf(fileName).c_str()) != 0 && errno != ENOENT) {
        report("cannot remove", pathOf(fileName), lastError());
        return false;
    }
    browser::syncDataFolder();
    return true;
}

namespace {

// writeTemporary's names: "." + the target's name + "." + mkstemp's six letters or digits.
bool isLeftoverName(std::string_view name) {
    constexpr std::size_t kSuffix = 7;
    if (name.size() < kSuffix + 2 || name.front() != '.' || name[name.size() - kSuffix] != '.') return false;
    const std::string_view letters = name.substr(name.size() - kSuffix + 1);
    return std::all_of(letters.begin(), letters.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace

int JsonStore::removeLeftovers() const {
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator it(dataDir_, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (!isLeftoverName(it->path().filename().string()) || !it->is_regular_file(kind)) continue;
        if (fs::remove(it->path(), kind)) {
            ++removed;
        } else {
            report("cannot remove the leftover", it->path(), kind.message());
        }
    }
    return removed;
}

}  // namespace platform
