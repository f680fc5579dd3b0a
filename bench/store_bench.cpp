// One save of a mid-game save record: crash-safe (temporary file, fsync, rename, fsync of the folder)
// against a plain overwrite of the same text. Run on the disk the game's data folder lives on.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

#include "platform/json_store.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Both benchmarks write under this one name, and the file size counter looks it up again after the
// loop, so it has to stay the name the store is given.
constexpr const char* kRecord = "myGameSettings.json";

// Positions count from 1, so flags(5, 2) gives 0, 1, 0, 0, 0, and a `setAt` of 0 matches no
// position and leaves the whole list at zero.
json flags(int count, int setAt) {
    json list = json::array();
    for (int position = 1; position <= count; ++position) list.push_back(position == setAt ? 1 : 0);
    return list;
}

// The vector turns into a json array on return; numbersUpTo(15) gives 1 to 15 in order.
json numbersUpTo(int count) {
    std::vector<int> numbers(static_cast<std::size_t>(count));
    std::iota(numbers.begin(), numbers.end(), 1);
    return numbers;
}

// The shape of the save record part-way through a game, bingo under way.
json midGameRecord() {
    // The json library reads a braced list as an object when each element is a pair that starts
    // with a string, so the outer list becomes an object while the inner lists of numbers stay
    // arrays.
    json record = {{"highScore", 61.125},
                   {"soundOn", true},
                   {"musicOn", true},
                   {"playerName", "Grandpa Tolvek"},
                   {"tussenTijden", {12.5, 25.25, 37.75, 49.5}},
                   {"rolstoel", {1, 1, 1, 1, 1, 1}},
                   {"levels", 3},
                   {"tokens", 4},
                   {"geld", 12850},
                   {"outfit", {3, 2, 1, 4, 2, 9, 1}},
                   {"bingovolgorde", numbersUpTo(99)},
                   {"currentkaart", numbersUpTo(15)},
                   {"bingoplaats", 17},
                   {"bingokaart", {1, 0, 0}},
                   {"bingoballen", 5},
                   {"rittenteller", 42},
                   {"boosts", {1, 0, 0, 0}},
                   {"Hspeed", {3, 2, 0, 1, 4}},
                   {"Hbalans", {2, 1, 0, 3, 5}},
                   {"Hgrip", {1, 1, 0, 2, 2}}};
    // `vrij6` is left out here because it gets its flag at position 9 instead of 1.
    for (const char* name : {"vrij1", "vrij2", "vrij3", "vrij4", "vrij5", "vrij7"}) record[name] = flags(39, 1);
    record["vrij6"] = flags(39, 9);
    record["levelsgehaald"] = flags(39, 1);
    record["dummy1"] = flags(39, 0);
    for (const char* name : {"bingovrij1", "bingovrij2", "bingovrij3"}) record[name] = flags(5, 2);
    return record;
}

// A private folder beside the system's temporary files, removed afterwards.
struct BenchFolder {
    // The process id keeps two runs at the same time out of each other's folder.
    fs::path path = fs::temp_directory_path() / ("store_bench-" + std::to_string(::getpid()));
    BenchFolder() { fs::create_directories(path); }
    ~BenchFolder() { fs::remove_all(path); }
};

// The record is built before the loop, so only the saves are timed. The folder is declared first
// and so destroyed last, after the store that points into it.
void BM_CrashSafeSave(benchmark::State& state) {
    const BenchFolder folder;
    const platform::JsonStore store(folder.path);
    const json record = midGameRecord();
    for (auto _ : state) {
        if (!store.save(kRecord, record)) state.SkipWithError("save failed");
    }
    // The compact dump has no line breaks or indentation, so comparing it with the size on disk
    // shows what the file's layout adds.
    state.counters["compact_bytes"] = static_cast<double>(record.dump().size());
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(folder.path / kRecord));
}
BENCHMARK(BM_CrashSafeSave)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

void BM_PlainOverwrite(benchmark::State& state) {
    const BenchFolder folder;
    const json record = midGameRecord();
    for (auto _ : state) {
        // The stream is opened, flushed and closed within each iteration, because its destructor
        // runs at the end of the body. No fsync follows, which is the difference to be measured.
        std::ofstream out(folder.path / kRecord, std::ios::binary | std::ios::trunc);
        out << record.dump(2);
    }
}
BENCHMARK(BM_PlainOverwrite)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
