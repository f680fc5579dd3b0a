/*
 * Checks a store that keeps JSON tables and raw bytes as files in one folder, working on real
 * files in the temporary directory. The fixture gives each test an empty root, plus helpers that
 * write and read files without going through the store, so a test can plant damaged content or see
 * exactly what a save left behind. Listing the folder afterwards exposes stray temporary files.
 * Interrupted saves are provoked with a file size limit, with a folder in the way of the final
 * rename, and by killing forked writers.
 */
#include "platform/json_store.h"

#include "file_size_limit.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kRecord = "myGameSettings.json";

}  // namespace

// The names are indexed by the enum's value, so their order must follow LoadStatus, and a status
// added there needs a name here or the index runs past the array. The function sits outside the
// unnamed namespace because argument-dependent lookup from GoogleTest would not find it inside.
void PrintTo(LoadStatus status, std::ostream* out) {
    constexpr const char* kNames[] = {"ok", "missing", "undecodable"};
    *out << kNames[static_cast<int>(status)];
}

namespace {

// A fresh root per test; the store's data folder lies one level below and does not exist yet,
// so every test also sees the first save create it.
class JsonStoreTest : public ::testing::Test {
protected:
    static fs::path freshRoot() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        // Names of parameterized tests contain slashes. Left in, they would nest folders, and the
        // parent that TearDown removes would no longer be the per-process folder.
        std::replace(name.begin(), name.end(), '/', '-');
        fs::path root = fs::temp_directory_path() / ("json_store_test-" + std::to_string(::getpid()));
        root /= name;
        // An earlier run that crashed under the same process id may have left files here.
        fs::remove_all(root);
        fs::create_directories(root);
        return root;
    }
    // Removes the folder of the whole process, not just this test's root; that works because the
    // tests of one process run one after the other.
    void TearDown() override { fs::remove_all(root_.parent_path()); }

    fs::path dataDir() const { return root_ / "documents"; }

    void writeRaw(std::string_view name, std::string_view bytes) const {
        fs::create_directories(dataDir());
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the store looks at it.
        std::ofstream(dataDir() / name, std::ios::binary) << bytes;
    }

    // A missing file and an empty one both come back as an empty string; tests that care about the
    // difference check for existence as well.
    std::string readRaw(std::string_view name) const {
        std::ifstream in(dataDir() / name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Lists folders and dot files too. The iterator's order is unspecified, hence the sort, and it
    // throws if the data folder does not exist yet.
    std::vector<std::string> filesInDataDir() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dataDir())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Must stay declared before `store_`: members are initialized in this order, and dataDir()
    // reads `root_`.
    fs::path root_ = freshRoot();
    JsonStore store_{dataDir()};
};

TEST_F(JsonStoreTest, SavedTableLoadsBackWithItsTypes) {
    // The empty array is spelled out as json::array(), since an empty pair of braces would make a
    // null.
    const json record = {{"highScore", 10000}, {"tussenTijden", {12.5, 0, 0.125, 3}},
                         {"musicOn", false},   {"playerName", "Grandpa Tolvek"},
                         {"geld", -250},       {"bingovolgorde", json::array()},
                         {"vrij1", {1, 0, 0}}, {"nested", {{"key", true}}}};
    // An older table with another "geld" goes first, so the load also proves that a second save
    // replaces the first.
    ASSERT_TRUE(store_.save(kRecord, {{"geld", 5000}}));
    ASSERT_TRUE(store_.save(kRecord, record));

    const LoadResult loaded = store_.load(kRecord);
    ASSERT_EQ(loaded.status, LoadStatus::ok);
    EXPECT_EQ(loaded.table, record);
    // The equality above is not enough: nlohmann's comparison treats 10000 and 10000.0 as equal,
    // so the number types are checked on their own.
    EXPECT_TRUE(loaded.table["highScore"].is_number_integer());
    EXPECT_TRUE(loaded.table["geld"].is_number_integer());
    EXPECT_TRUE(loaded.table["tussenTijden"][0].is_number_float());
    EXPECT_TRUE(loaded.table["musicOn"].is_boolean());
    EXPECT_TRUE(loaded.table["bingovolgorde"].is_array());
    EXPECT_EQ(filesInDataDir(), std::vector<std::string>{std::string(kRecord)});
}

TEST_F(JsonStoreTest, MissingFileIsMissingNotAnError) {
    // Here even the folder is missing; below it exists but holds only another file.
    EXPECT_EQ(store_.load(kRecord).status, LoadStatus::missing);
    writeRaw("other.json", "{}");
    EXPECT_EQ(store_.load(kRecord).status, LoadStatus::missing);
}

// An object whose member "deep" holds `levels` arrays, one inside the other.
std::string nested(int levels) {
    return "{\"deep\": " + std::string(levels, '[') + std::string(levels, ']') + "}";
}

// The label becomes part of the test's name, so it may hold only letters, digits and underscores.
// The bytes are a std::string because they may contain zeros.
struct BadFile {
    const char* label;
    std::string bytes;
};

// Without this GoogleTest would print the raw memory of the struct in its messages.
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.label;
}

class UndecodableFileTest : public JsonStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(UndecodableFileTest, IsUndecodableAndLeftUntouched) {
    writeRaw(kRecord, GetParam().bytes);
    const LoadResult loaded = store_.load(kRecord);
    EXPECT_EQ(loaded.status, LoadStatus::undecodable);
    // A failed load hands back null, so half a parsed table cannot be mistaken for data.
    EXPECT_TRUE(loaded.table.is_null());
    EXPECT_EQ(readRaw(kRecord), GetParam().bytes);
}

// The garbage string is given its length because a zero byte would otherwise end it early. 1e400
// is well-formed JSON but exceeds a double, whose largest value is about 1.8e308. The array and
// the string parse as well, yet a table has to be an object.
INSTANTIATE_TEST_SUITE_P(Cases, UndecodableFileTest,
                         ::testing::Values(BadFile{"truncated", R"({"geld": 5000, "vrij1": [1, 0)"},
                                           BadFile{"garbage", std::string("\xff\xfe\0garbage\x01", 11)},
                                           BadFile{"empty", ""}, BadFile{"huge_number", "1e400"},
                                           BadFile{"huge_number_inside", R"({"geld": 1e400})"},
                                           BadFile{"top_level_array", "[1, 2, 3]"},
                                           BadFile{"top_level_string", R"("settings")"},
                                           BadFile{"nested_too_deep", nested(64)},
                                           BadFile{"nested_deep_enough_to_overflow_the_stack", nested(200000)}),
                         [](const auto& test) { return std::string(test.param.label); });

TEST_F(JsonStoreTest, NestingUpToTheLimitLoads) {
    // The enclosing object counts as a level: 63 arrays make 64 levels, which load, while the 64
    // arrays among the bad files make 65 and are refused.
    writeRaw(kRecord, nested(63));
    EXPECT_EQ(store_.load(kRecord).status, LoadStatus::ok);
}

TEST_F(JsonStoreTest, BytesLoadBackWholeAndReplaceTheOldFile) {
    EXPECT_EQ(store_.loadBytes("run.bin", 100).status, LoadStatus::missing);
    const std::string bytes("a\0b\xff\n", 5);
    // The old content is longer than the new, so a save that wrote over it in place would leave a
    // tail behind.
    ASSERT_TRUE(store_.saveBytes("run.bin", "old and longer"));
    ASSERT_TRUE(store_.saveBytes("run.bin", bytes));
    const BytesResult loaded = store_.loadBytes("run.bin", 100);
    EXPECT_EQ(loaded.status, LoadStatus::ok);
    EXPECT_EQ(loaded.bytes, bytes);
    EXPECT_EQ(filesInDataDir(), std::vector<std::string>{"run.bin"});
}

TEST_F(JsonStoreTest, FolderInPlaceOfTheFileIsUndecodable) {
    fs::create_directories(dataDir() / kRecord);
    // Something is there but cannot be read as a table, so the answer differs from "missing".
    EXPECT_EQ(store_.load(kRecord).status, LoadStatus::undecodable);
}

class RefusedNameTest : public JsonStoreTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedNameTest, NeverReachesOutsideTheDataFolder) {
    // A real record gives moveAside and rename a valid source, so a refusal can only come from the
    // bad name.
    writeRaw(kRecord, "{}");
    const std::string name = GetParam();
    EXPECT_FALSE(store_.save(name, {{"geld", 1}}));
    EXPECT_EQ(store_.load(name).status, LoadStatus::undecodable);
    EXPECT_FALSE(store_.saveBytes(name, "x"));
    EXPECT_EQ(store_.loadBytes(name, 100).status, LoadStatus::undecodable);
    EXPECT_FALSE(store_.moveAside(kRecord, name));
    EXPECT_FALSE(store_.moveAside(name, "backup.json"));
    EXPECT_FALSE(store_.rename(kRecord, name));
    EXPECT_FALSE(store_.rename(name, "backup.json"));
    EXPECT_FALSE(store_.remove(name));
    // "../escape.json", taken from the data folder, would land exactly here.
    EXPECT_FALSE(fs::exists(root_ / "escape.json"));
    EXPECT_EQ(filesInDataDir(), std::vector<std::string>{std::string(kRecord)});
}

// The backslash is refused even where it is an ordinary character in file names. "..", "." and the
// empty name would stand for a folder rather than a file in it.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedNameTest,
                         ::testing::Values("../escape.json", "sub/escape.json", "..\\escape.json", "..", ".", ""));

// Makes writes to regular files fail past `bytes`, as on a full disk, until it goes out of scope.
TEST_F(JsonStoreTest, SaveThatRunsOutOfSpaceKeepsTheOldFile) {
    ASSERT_TRUE(store_.save(kRecord, {{"geld", 5000}}));
    const std::string before = readRaw(kRecord);
    // The diagnostic goes to a fresh file: a console that is itself a file past the limit would
    // fail the write and leave std::cerr failed for every test after this one.
    testing::internal::CaptureStderr();
    {
        // The padding of 4096 characters takes the table past 512 bytes, so writing fails partway.
        // The limit ends with this block, before the checks.
        quorvane_test::FileSizeLimit limit(512);
        EXPECT_FALSE(store_.save(kRecord, {{"geld", 1}, {"pad", std::string(4096, 'x')}}));
    }
    EXPECT_NE(testing::internal::GetCapturedStderr(), "") << "the failed save went unreported";
    EXPECT_EQ(readRaw(kRecord), before);
    EXPECT_EQ(filesInDataDir(), std::vector<std::string>{std::string(kRecord)});
}

TEST_F(JsonStoreTest, SaveWhoseRenameFailsLeavesNoTemporaryFile) {
    // A folder occupies the record's name, so the new content can be written but not renamed into
    // place. Its subfolder shows afterwards that the obstacle was not cleared away.
    fs::create_directories(dataDir() / kRecord / "keep");
    EXPECT_FALSE(store_.save(kRecord, {{"geld", 1}}));
    EXPECT_TRUE(fs::is_directory(dataDir() / kRecord / "keep"));
    EXPECT_EQ(filesInDataDir(), std::vector<std::string>{std::string(kRecord)});
}

TEST_F(JsonStoreTest, SaveFailsWhenTheDataFolderCannotBeMade) {
    // A plain file as parent makes creating the folder fail for any user, whereas missing
    // permissions would not stop root.
    std::ofstream(root_ / "blocker") << "a file where a folder should be";
    const JsonStore blocked(root_ / "blocker" / "documents");
    EXPECT_FALSE(blocked.save(kRecord, {{"geld", 1}}));
}

// The padding letter follows from the number, 'b' for 1 and 'c' for 2, so a file mixed from two
// neighbouring versions cannot equal either.
json version(int number) {
    return {{"version", number}, {"pad", std::string(2000, char('a' + number % 26))}};
}

// Runs in the forked child, and must never return, or the child would carry on with the parent's
// test.
[[noreturn]] void saveVersionsForever(const JsonStore& store, JsonStore::Durability durability) {
    for (int number = 1;; ++number) store.save(kRecord, version(number), durability);
}

// Without the fsyncs a file may be lost to a power cut, but a killed process still leaves it whole.
TEST_F(JsonStoreTest, SaveKilledAtAnyMomentLeavesOneWholeVersion) {
    for (const auto durability : {JsonStore::Durability::crashSafe, JsonStore::Durability::rewrittenAtStart}) {
        const auto name = durability == JsonStore::Durability::crashSafe ? "crash-safe" : "rewritten at start";
        // Puts a whole version in place first, so a child killed before its first save still
        // leaves something to load.
        ASSERT_TRUE(store_.save(kRecord, version(0)));
        std::mt19937 random(7);
        // Up to 3 milliseconds, so that kills can land before, during and between saves. The fixed
        // seed repeats the delays, though not the scheduling.
        std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
        int highestSeen = 0;
        for (int round = 0; round < 50; ++round) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) saveVersionsForever(store_, durability);
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
            // SIGKILL cannot be caught, so the child gets no chance to tidy up its temporary file.
            kill(child, SIGKILL);
            // Waits until the child is really gone; otherwise it could still be saving while the
            // file is checked.
            waitpid(child, nullptr, 0);

            const LoadResult loaded = store_.load(kRecord);
            ASSERT_EQ(loaded.status, LoadStatus::ok) << name << ", round " << round;
            ASSERT_TRUE(loaded.table["version"].is_number_integer());
            const int number = loaded.table["version"].get<int>();
            ASSERT_EQ(loaded.table, version(number)) << name << ", round " << round;
            highestSeen = std::max(highestSeen, number);
        }
        // The file starts at version 0 and a child's first save is 1, so anything above 0 came
        // from a child.
        EXPECT_GT(highestSeen, 0) << name << ": the child never finished a save, the test proved nothing";
        store_.removeLeftovers();
        EXPECT_EQ(filesInDataDir(), std::vector<std::string>{std::string(kRecord)}) << name;
    }
}

TEST_F(JsonStoreTest, LeftoversOfInterruptedSavesGoAndNothingElse) {
    // Near misses of a temporary name, which is a dot, the file's name, another dot and six
    // characters. ".x.json.abc" has too few at the end, and the last two lack the leading dot.
    const std::vector<std::string> kept = {".hidden", ".x.json.abc", "myGameSettings.json", "notes.json.Ab3xYz",
                                           std::string(kRecord) + ".Ab3xYz"};
    for (const auto& name : kept) writeRaw(name, "{}");
    writeRaw(".myGameSettings.json.Ab3xYz", "{\"geld\": 1");
    writeRaw(".levelstructure1.json.000000", "");
    // The name fits the pattern, but it is a folder and has to stay, so the count below is 2 and
    // not 3.
    fs::create_directories(dataDir() / ".outfitdata.json.QWERTY");
    EXPECT_EQ(store_.removeLeftovers(), 2);
    std::vector<std::string> expected = kept;
    expected.push_back(".outfitdata.json.QWERTY");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(filesInDataDir(), expected);
    EXPECT_EQ(JsonStore(root_ / "absent").removeLeftovers(), 0);
}

TEST_F(JsonStoreTest, MoveAsideRenamesButNeverOverwrites) {
    writeRaw(kRecord, "not json, kept as it is");
    // Moving does not parse the content, so a record that cannot be decoded can be kept as a
    // backup.
    ASSERT_TRUE(store_.moveAside(kRecord, "backup.json"));
    EXPECT_EQ(readRaw("backup.json"), "not json, kept as it is");
    EXPECT_FALSE(fs::exists(dataDir() / kRecord));

    writeRaw(kRecord, "{}");
    // The backup's name is taken, so the move is refused and both files keep their content.
    EXPECT_FALSE(store_.moveAside(kRecord, "backup.json"));
    EXPECT_EQ(readRaw("backup.json"), "not json, kept as it is");
    EXPECT_EQ(readRaw(kRecord), "{}");
    EXPECT_FALSE(store_.moveAside("absent.json", "other.json"));
    EXPECT_EQ(filesInDataDir(), (std::vector<std::string>{"backup.json", std::string(kRecord)}));
}

TEST_F(JsonStoreTest, RenameReplacesAndRemoveLeavesNothing) {
    writeRaw("next.bin", "new");
    writeRaw("run.bin", "old");
    // Unlike moveAside, rename replaces an existing target.
    ASSERT_TRUE(store_.rename("next.bin", "run.bin"));
    EXPECT_EQ(readRaw("run.bin"), "new");
    // The source went away with the first rename; the failure must leave "run.bin" alone.
    EXPECT_FALSE(store_.rename("next.bin", "run.bin"));
    EXPECT_TRUE(store_.remove("run.bin"));
    // Success means that the file is absent afterwards, not that this call deleted it.
    EXPECT_TRUE(store_.remove("run.bin"));  // gone already
    EXPECT_TRUE(filesInDataDir().empty());
}

// A file beyond what its format can hold is refused by its size, before a byte is read: a sparse
// gigabyte costs nothing to make, and would cost a gigabyte of memory to read.
TEST_F(JsonStoreTest, AFileBeyondItsLargestSizeIsRefusedUnread) {
    writeRaw("run.bin", "0123456789");
    // The limit is inclusive: ten bytes pass with a limit of 10 and fail with 9.
    EXPECT_EQ(store_.loadBytes("run.bin", 10).status, LoadStatus::ok);
    EXPECT_EQ(store_.loadBytes("run.bin", 9).status, LoadStatus::undecodable);

    // Two braces and the padding come to exactly the largest size. Whitespace after the object is
    // valid JSON, so the file still loads.
    writeRaw(kRecord, "{}" + std::string(JsonStore::kMaxTableBytes - 2, ' '));
    EXPECT_EQ(store_.load(kRecord).status, LoadStatus::ok);
    fs::resize_file(dataDir() / kRecord, std::uintmax_t{1} << 30);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(store_.load(kRecord).status, LoadStatus::undecodable);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("1073741824 bytes, beyond the 1048576"), std::string::npos);
}

}  // namespace
}  // namespace platform
