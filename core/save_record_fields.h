#pragma once

// Every field of the save record with the rule its stored value must keep; private to core.
// Writing and repairing both walk this one list.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "core/outfit_catalogue.h"
#include "core/save_record.h"

namespace quorvane::save_fields {

struct WholeRange {
    std::int64_t min;
    std::int64_t max;
    // A whole number outside the range takes the nearest end, where that keeps the player's
    // progress (an amount, a count, the open areas); otherwise the fresh value.
    bool clamps = false;
};

inline constexpr WholeRange kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), true};
inline constexpr WholeRange kAnyMoney{std::numeric_limits<std::int64_t>::min(),
                                      std::numeric_limits<std::int64_t>::max(), true};
inline constexpr WholeRange kLevels{1, 8, true};
inline constexpr WholeRange kBall{1, 99};
inline constexpr WholeRange kMark{0, 1};
inline constexpr WholeRange kFlag{0, 1, true};
inline constexpr WholeRange kLatencyMs{-150, 150, true};

inline WholeRange anyEntry(std::size_t) {
    return kAnyInt;
}
inline WholeRange ballEntry(std::size_t) {
    return kBall;
}
inline WholeRange markEntry(std::size_t) {
    return kMark;
}
inline WholeRange flagEntry(std::size_t) {
    return kFlag;
}

// An entry of a best-bought list lies between 0 (nothing of the kind bought) and the kind's best value.
template <Stat S>
WholeRange bestBoughtEntry(std::size_t position) {
    const PartKind kind = kPartKinds.at(position - 1);
    std::int64_t best = 0;
    for (int n = 1; n <= outfitdata::itemCount(kind); ++n)
        best = std::max<std::int64_t>(best, outfitdata::stat(kind, S, n));
    return {0, best, true};
}

// outfit: positions 1..5 hold item numbers of the five part kinds, 6 a boost, 7 is never read.
inline WholeRange outfitEntry(std::size_t position) {
    if (position >= 1 && position <= kPartKinds.size()) {
        return {1, outfitdata::itemCount(kPartKinds[position - 1])};
    }
    if (position == kPartKinds.size() + 1) return {1, outfitdata::kBoostItems};
    return kAnyInt;
}

// A time of the drag race in seconds that a run can reach: above 0 (or 0, where 0 stands for
// no time yet) and at most the time that stands for no record.
struct RaceTime {
    bool zeroAllowed;
};
inline constexpr RaceTime kRecordTime{false};
inline constexpr RaceTime kSplitTime{true};

// A field that records written before it was added lack: absent, it takes its fresh value
// without a repair line.
struct Optional {};
inline constexpr Optional kOptional{};

// A whole number that must be one of a few values; any other takes the fresh value.
struct OneOf {
    std::span<const int> values;
};

struct ListRule {
    std::size_t length;
    WholeRange (*entryRange)(std::size_t position) = anyEntry;  // position counts from 1
    bool emptyAllowed = false;  // an empty list is legal too: a bingo game not begun yet
    bool distinct = false;      // no entry twice: with the length and range, a permutation
};

inline constexpr ListRule kFlagList{kFlagListLength, flagEntry};
inline constexpr ListRule kUnreadList{kFlagListLength};  // written back as stored
inline constexpr ListRule kRowMarks{5, markEntry};

template <typename Record, typename Visit>
void forEachField(Record& r, Visit&& visit) {
    visit("highScore", r.highScore, kRecordTime);
    visit("soundOn", r.soundOn);
    visit("musicOn", r.musicOn);
    visit("playerName", r.playerName);
    visit("tussenTijden", r.splitTimes, std::size_t{4}, kSplitTime);
    visit("rolstoel", r.chairLook, ListRule{6});
    visit("vrij1", r.ownedRims, kFlagList);
    visit("vrij2", r.ownedArms, kFlagList);
    visit("vrij3", r.ownedHeads, kFlagList);
    visit("vrij4", r.ownedFrontWheels, kFlagList);
    visit("vrij5", r.ownedChairs, kFlagList);
    visit("vrij6", r.ownedBoosts, kFlagList);
    visit("vrij7", r.spareOwned, kUnreadList);
    visit("levels", r.levels, kLevels);
    visit("levelsgehaald", r.levelsWon, kFlagList);
    visit("tokens", r.tokens, kAnyInt);
    visit("geld", r.money, kAnyMoney);
    visit("outfit", r.outfit, ListRule{7, outfitEntry});
    visit("bingovolgorde", r.bingoDrawOrder, ListRule{99, ballEntry, true, true});
    visit("bingovrij1", r.bingoMarks1, kRowMarks);
    visit("bingovrij2", r.bingoMarks2, kRowMarks);
    visit("bingovrij3", r.bingoMarks3, kRowMarks);
    visit("currentkaart", r.bingoCard, ListRule{15, ballEntry, true});
    visit("bingoplaats", r.bingoPosition, kBall);
    visit("bingokaart", r.bingoRowsPaid, ListRule{3, markEntry});
    visit("bingoballen", r.bingoBalls, kAnyInt);
    visit("rittenteller", r.racesStarted, kAnyInt);
    visit("boosts", r.boosts, ListRule{4, flagEntry});
    visit("Hspeed", r.bestSpeed, ListRule{5, bestBoughtEntry<Stat::speed>});
    visit("Hbalans", r.bestWeight, ListRule{5, bestBoughtEntry<Stat::weight>});
    visit("Hgrip", r.bestGrip, ListRule{5, bestBoughtEntry<Stat::grip>});
    visit("dummy1", r.spareFlags, kUnreadList);
    visit("ghostOn", r.ghostOn, kOptional);
    visit("latencyMs", r.latencyMs, kLatencyMs, kOptional);
    visit("assistTiming", r.assistTiming, kOptional);
    visit("assistPace", r.assistPace, OneOf{kAssistPaces}, kOptional);
    visit("assistNoFalls", r.assistNoFalls, kOptional);
    visit("highScoreAssisted", r.highScoreAssisted, kOptional);
    visit("endingSeen", r.endingSeen, kOptional);
}

// The fields the bingo screen reads as one game.
inline constexpr std::array<std::string_view, 7> kBingoGameFields{
    "bingovolgorde", "currentkaart", "bingoplaats", "bingovrij1", "bingovrij2", "bingovrij3", "bingokaart"};

}  // namespace quorvane::save_fields
