// The save record's way through a launch: the file is read by the store, mended, written back
// and read again. Besides not crashing: a mended record is within every range the screens rely
// on, a bingo game under way in it plays to its end, and what was written back reads again as it
// was, needing no repair.

#include "fuzz_support.h"

#include "bingo/bingo_rules.h"
#include "core/game_context.h"
#include "core/outfit_catalogue.h"
#include "core/save_record.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numeric>
#include <stdexcept>

namespace {

using namespace quorvane;
using quorvane_fuzz::require;

// An empty list passes, so callers that need a certain length check the size as well.
bool allIn(const std::vector<int>& list, int low, int high) {
    return std::ranges::all_of(list, [=](int v) { return v >= low && v <= high; });
}

// Item numbers start at 1. Starting the best at 0 means the result is never negative, which agrees
// with the lower bound that checkOutfit puts on a best value.
int bestOf(PartKind kind, Stat stat) {
    int best = 0;
    for (int n = 1; n <= outfitdata::itemCount(kind); ++n) best = std::max(best, outfitdata::stat(kind, stat, n));
    return best;
}

void checkLists(const SaveRecord& r) {
    require(r.splitTimes.size() == 4 && std::ranges::all_of(r.splitTimes, [](double t) { return std::isfinite(t); }),
            "four finite split times");
    // NaN must be ruled out as well as infinity: it is unequal even to itself, so it would upset
    // the comparison of whole records at the end of a run.
    require(std::isfinite(r.highScore), "a finite record time");
    for (const auto* flags :
         {&r.ownedRims, &r.ownedArms, &r.ownedHeads, &r.ownedFrontWheels, &r.ownedChairs, &r.ownedBoosts, &r.levelsWon})
        require(flags->size() == kFlagListLength && allIn(*flags, 0, 1), "39 flags of 0 or 1");
    // Only the lengths of these three lists are checked; their values may be anything.
    require(r.spareOwned.size() == kFlagListLength && r.spareFlags.size() == kFlagListLength && r.chairLook.size() == 6,
            "the unread lists keep their lengths");
    require(r.boosts.size() == 4 && allIn(r.boosts, 0, 1), "four boost flags of 0 or 1");
    require(r.levels >= 1 && r.levels <= 8, "levels within 1..8");
}

void checkOutfit(const SaveRecord& r) {
    require(r.outfit.size() == 7, "seven outfit slots");
    for (PartKind kind : kPartKinds) {
        const int k = static_cast<int>(kind);
        require(at1(r.outfit, k) >= 1 && at1(r.outfit, k) <= outfitdata::itemCount(kind), "an equipped part exists");
    }
    require(at1(r.outfit, 6) >= 1 && at1(r.outfit, 6) <= outfitdata::kBoostItems, "the slot boost exists");
    // Pairs each list of best values with the stat it is measured against, so one loop checks all
    // three lists for each part kind.
    const std::pair<const std::vector<int>*, Stat> bests[] = {
        {&r.bestSpeed, Stat::speed}, {&r.bestWeight, Stat::weight}, {&r.bestGrip, Stat::grip}};
    for (const auto& [list, stat] : bests) {
        require(list->size() == 5, "five best values");
        for (PartKind kind : kPartKinds) {
            const int v = at1(*list, static_cast<int>(kind));
            // The stored best may be lower than what the catalogue offers, but not higher than the
            // strongest item of that kind.
            require(v >= 0 && v <= bestOf(kind, stat), "a best value no part beats");
        }
    }
}

void checkBingo(const SaveRecord& r) {
    require(r.bingoPosition >= 1 && r.bingoPosition <= kNumbersInDraw, "bingoplaats within the draw");
    for (const auto* marks : {&r.bingoMarks1, &r.bingoMarks2, &r.bingoMarks3})
        require(marks->size() == 5 && allIn(*marks, 0, 1), "five marks of 0 or 1 a row");
    require(r.bingoRowsPaid.size() == 3 && allIn(r.bingoRowsPaid, 0, 1), "three paid-row flags");
    // Sorting a copy and comparing it with 1, 2, 3 and so on catches duplicates, gaps and foreign
    // numbers in one step: 1, 1, 3 differs from 1, 2, 3 at the second place.
    std::vector<int> order = r.bingoDrawOrder;
    std::ranges::sort(order);
    std::vector<int> all(kNumbersInDraw);
    std::iota(all.begin(), all.end(), 1);
    require(order.empty() || order == all, "the draw order is 1..99 or empty");
    // An empty card passes both halves, since allIn holds for an empty list.
    require((r.bingoCard.empty() || r.bingoCard.size() == kCells) && allIn(r.bingoCard, 1, kNumbersInDraw),
            "the card is empty or 15 numbers of the draw");
}

// A game under way is played ball by ball, as the bingo screen does, until its card is full.
void checkBingoPlaysOut(SaveRecord r) {
    // Takes the record by value, because playing changes it and the caller still compares its own
    // copy with the reread one. A record that would begin a new game has nothing to play out.
    if (beginsNewGame(r)) return;
    try {
        // The draw's length bounds the loop, so a card that never fills ends in the failed check
        // below and not in an endless run.
        for (int ball = 0; ball < kNumbersInDraw && !beginsNewGame(r); ++ball) revealNextBall(r);
    } catch (const std::exception& e) {
        // Turns an exception into a named finding that carries its message.
        require(false, std::string("the stored bingo game plays without error: ") + e.what());
    }
    require(beginsNewGame(r), "the stored bingo game fills its card within the draw");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Without a buffer the stream drops what is written to it. Findings still appear, since
    // require prints through stdio.
    std::cerr.rdbuf(nullptr);  // the store's and the repairer's diagnostics, millions of them
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::JsonStore& store = quorvane_fuzz::scratchStore();
    quorvane_fuzz::writeInput(kSettingsFile, data, size);
    const platform::LoadResult loaded = store.load(kSettingsFile);
    // Input the store cannot load ends the run here without a finding; only a loaded table goes on
    // to be mended.
    if (loaded.status != platform::LoadStatus::ok) return 0;

    const SaveRecord record = repairRecord(loaded.table).record;
    checkLists(record);
    checkOutfit(record);
    checkBingo(record);
    const auto problems = rangeProblems(record);
    // The message is built even when the check holds, so the first problem may be read only if
    // there is one.
    require(problems.empty(), "a mended record needs no more mending: " + (problems.empty() ? "" : problems[0]));
    // Comes after the range checks, so a bad card or draw order is reported as such before the
    // game is played on it.
    checkBingoPlaysOut(record);

    require(store.save(kSettingsFile, toJson(record)), "the mended record saves");
    const platform::LoadResult again = store.load(kSettingsFile);
    require(again.status == platform::LoadStatus::ok, "the saved record loads");
    const RepairedRecord reread = repairRecord(again.table);
    // Both this and the next check are needed: a repair could be reported although the value ends
    // up the same, and a value could change on its way through the file without any repair.
    require(reread.repairs.empty(), "the saved record needs no repair");
    require(reread.record == record, "the saved record reads back as it was");
    return 0;
}
