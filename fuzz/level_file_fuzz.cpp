// A level file as the career race reads it. The first byte picks the level, the rest is the
// file. Besides not crashing: the level raced on is within every limit (it reads back from its
// own JSON unchanged), and written to its file it loads again as it was.

#include "fuzz_support.h"

#include "core/level_catalogue.h"
#include "core/level_file.h"
#include "core/level_record.h"

#include <iostream>
#include <variant>

namespace {

using namespace quorvane;
using quorvane_fuzz::require;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);  // the store's and the level reader's diagnostics
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto ids = levelWriteOrder();
    const int id = ids[data[0] % ids.size()];
    const platform::JsonStore& store = quorvane_fuzz::scratchStore();
    quorvane_fuzz::writeInput(levelFileName(id), data + 1, size - 1);

    const LevelRecord level = loadLevelFile(store, id);
    const auto reread = parseLevelRecord(toJson(level));
    require(std::holds_alternative<LevelRecord>(reread), "the level raced on is within every limit");
    require(std::get<LevelRecord>(reread) == level, "the level raced on reads back unchanged");

    require(store.save(levelFileName(id), toJson(level)), "the level saves");
    require(loadLevelFile(store, id) == level, "the saved level loads as it was");
    return 0;
}
