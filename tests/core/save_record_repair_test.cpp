/*
 * Feeds stored JSON to repairRecord and checks both halves of its answer: the record to play with
 * and the list of repairs made. A shared played record is written out, altered by one table entry,
 * repaired, and compared with the same record after the change that entry predicts. Because whole
 * records are compared, a repair that disturbs a neighbouring field fails too. One table holds
 * damage that must be mended and reported, the other unusual values that must be kept in silence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

#include "core/outfit_catalogue.h"
#include "core/save_record.h"

namespace quorvane {
namespace {

// A record well into a career, with a bingo game under way and values that look odd but are
// legal: money below zero, a record time with decimals, no tokens left.
SaveRecord playedRecord() {
    // Starts from a fresh record, so members not set here keep their fresh values. Several table
    // entries rely on that: where damage falls back to such a value, the expected change is empty.
    SaveRecord r = freshRecord();
    r.highScore = 42.125;
    r.musicOn = false;
    r.playerName = "Opa Tolvek";
    r.splitTimes = {3.5, 7.25, 11, 15.5};
    r.levels = 3;
    // Slots count from 1, as at1 does.
    for (int slot = 1; slot <= 5; ++slot) at1(r.levelsWon, slot) = 1;
    r.tokens = 0;
    r.money = -10000;
    r.latencyMs = 33;
    at1(r.ownedRims, 5) = 1;
    at1(r.ownedHeads, 3) = 1;
    // Rim 5 and head 3 are equipped, matching the ownership flags set just above; the sixth place
    // holds boost 9.
    r.outfit = {5, 1, 3, 1, 1, 9, 1};
    r.bingoDrawOrder.resize(99);
    // Filling through reverse iterators puts 1 at the end, so the balls come in the order 99, 98,
    // 97 and so on down to 1, each number once.
    std::iota(r.bingoDrawOrder.rbegin(), r.bingoDrawOrder.rend(), 1);
    r.bingoCard = {98, 12, 35, 47, 51, 3, 19, 26, 60, 77, 8, 44, 69, 82, 90};
    // With this order the balls before the fortieth are 99 to 61. The card's 98, 77, 69, 82 and 90
    // are among them and have to be marked; 60 is the fortieth and may stand unmarked. Changing
    // the position, the order or the card means working out the three mark rows again.
    r.bingoPosition = 40;
    r.bingoMarks1 = {1, 0, 1, 0, 0};  // 98 drawn; 35 marked ahead of its ball, which does no harm
    r.bingoMarks2 = {0, 0, 0, 0, 1};  // 77 drawn
    r.bingoMarks3 = {0, 0, 1, 1, 1};
    r.bingoBalls = 2;
    r.racesStarted = 17;
    r.bestSpeed = {20, 0, 6, 0, 0};
    return r;
}

// Highest value of one stat over all items of a kind. It gives the expected ceiling for a stored
// best value, so the table need not repeat a number from the catalogue.
int bestOf(PartKind kind, Stat stat) {
    int best = 0;
    for (int n = 1; n <= outfitdata::itemCount(kind); ++n) best = std::max(best, outfitdata::stat(kind, stat, n));
    return best;
}

// The expected outcome when a bingo game cannot be continued: order, card, position, marks and
// paid rows go back to fresh together, since each makes sense only with the others. bingoBalls is
// left out on purpose of the comparison: the played record's 2 has to survive the reset.
void resetBingoGame(SaveRecord& r) {
    const SaveRecord fresh = freshRecord();
    r.bingoDrawOrder = fresh.bingoDrawOrder;
    r.bingoCard = fresh.bingoCard;
    r.bingoPosition = fresh.bingoPosition;
    r.bingoMarks1 = fresh.bingoMarks1;
    r.bingoMarks2 = fresh.bingoMarks2;
    r.bingoMarks3 = fresh.bingoMarks3;
    r.bingoRowsPaid = fresh.bingoRowsPaid;
}

// One kind of damage with the outcome it should have. The damage works on the JSON, and mended
// works on a SaveRecord, so the expectation does not pass through the code under test.
struct RepairCase {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
    std::function<void(SaveRecord&)> mended;  // turns the played record into the expected one
    // Number of entries expected in the repair list, which is not always one per damaged field:
    // see the bingo cases.
    std::size_t repairs;
};

// The outcome depends on the kind of damage. A wrong type gives the fresh value; a number out of
// range mostly goes to the nearest limit, so levels 9 becomes 8 and latency 400 becomes 150. Part
// numbers and times are not clamped: rim 31 becomes 1, a split of -0.5 becomes 0. The split of
// 9.3e15 is just too large, as a thousand times that exceeds 64 bits, about 9.22e18. Bingo cases
// expect two repairs when a field is unfit in itself, and one when only the combination fails.
const RepairCase kRepairCases[] = {
    {"missing field", [](auto& j) { j.erase("geld"); }, [](auto& r) { r.money = 5000; }, 1},
    {"rim number beyond the rims", [](auto& j) { j["outfit"][0] = 31; }, [](auto& r) { r.outfit[0] = 1; }, 1},
    {"head number zero", [](auto& j) { j["outfit"][2] = 0; }, [](auto& r) { r.outfit[2] = 1; }, 1},
    {"boost number beyond the boosts", [](auto& j) { j["outfit"][5] = 15; }, [](auto& r) { r.outfit[5] = 9; }, 1},
    {"owned flags one short", [](auto& j) { j["vrij1"].erase(38); },
     [](auto& r) { r.ownedRims = freshRecord().ownedRims; }, 1},
    {"text where a number belongs", [](auto& j) { j["tokens"] = "7"; }, [](auto& r) { r.tokens = 1; }, 1},
    {"fractional whole number", [](auto& j) { j["rittenteller"] = 2.5; }, [](auto& r) { r.racesStarted = 0; }, 1},
    {"levels beyond 8 keeps the areas open", [](auto& j) { j["levels"] = 9; }, [](auto& r) { r.levels = 8; }, 1},
    {"levels far beyond 64 bits", [](auto& j) { j["levels"] = 1e30; }, [](auto& r) { r.levels = 8; }, 1},
    {"levels zero", [](auto& j) { j["levels"] = 0; }, [](auto& r) { r.levels = 1; }, 1},
    {"non-finite record time", [](auto& j) { j["highScore"] = std::numeric_limits<double>::infinity(); },
     [](auto& r) { r.highScore = 10000; }, 1},
    {"number where a switch belongs", [](auto& j) { j["musicOn"] = 0; }, [](auto& r) { r.musicOn = true; }, 1},
    {"text where the ghost switch belongs", [](auto& j) { j["ghostOn"] = "off"; }, [](auto& r) { r.ghostOn = true; },
     1},
    {"latency beyond 150 ms", [](auto& j) { j["latencyMs"] = 400; }, [](auto& r) { r.latencyMs = 150; }, 1},
    {"text where the latency belongs", [](auto& j) { j["latencyMs"] = "66"; }, [](auto& r) { r.latencyMs = 0; }, 1},
    {"a timing window the game does not know", [](auto& j) { j["assistTiming"] = "narrow"; }, [](auto&) {}, 1},
    {"number where the timing window belongs", [](auto& j) { j["assistTiming"] = 1; }, [](auto&) {}, 1},
    {"a pace between the offered ones", [](auto& j) { j["assistPace"] = 85; }, [](auto&) {}, 1},
    {"a pace written as text", [](auto& j) { j["assistPace"] = "90"; }, [](auto&) {}, 1},
    {"number where the no-falls switch belongs", [](auto& j) { j["assistNoFalls"] = 1; }, [](auto&) {}, 1},
    {"text where the assisted-record mark belongs", [](auto& j) { j["highScoreAssisted"] = "yes"; }, [](auto&) {}, 1},
    {"number where the ending's mark belongs", [](auto& j) { j["endingSeen"] = 0; }, [](auto&) {}, 1},
    {"number where the name belongs", [](auto& j) { j["playerName"] = 42; },
     [](auto& r) { r.playerName = freshRecord().playerName; }, 1},
    {"text in a split time", [](auto& j) { j["tussenTijden"][1] = "7.25"; }, [](auto& r) { r.splitTimes[1] = 0; }, 1},
    // A record time no run can reach would never be beaten (or always be): it is no record.
    {"record time beyond milliseconds in 64 bits", [](auto& j) { j["highScore"] = 1e16; },
     [](auto& r) { r.highScore = 10000; }, 1},
    {"record time of far below 0", [](auto& j) { j["highScore"] = -1e16; }, [](auto& r) { r.highScore = 10000; }, 1},
    {"record time of 0", [](auto& j) { j["highScore"] = 0; }, [](auto& r) { r.highScore = 10000; }, 1},
    {"record time beyond the no-record time", [](auto& j) { j["highScore"] = 10000.5; },
     [](auto& r) { r.highScore = 10000; }, 1},
    {"split time beyond milliseconds in 64 bits", [](auto& j) { j["tussenTijden"][2] = 9.3e15; },
     [](auto& r) { r.splitTimes[2] = 0; }, 1},
    {"split time below 0", [](auto& j) { j["tussenTijden"][0] = -0.5; }, [](auto& r) { r.splitTimes[0] = 0; }, 1},
    {"money beyond 64 bits", [](auto& j) { j["geld"] = 1e30; },
     [](auto& r) { r.money = std::numeric_limits<std::int64_t>::max(); }, 1},
    {"debt beyond 64 bits", [](auto& j) { j["geld"] = -1e30; },
     [](auto& r) { r.money = std::numeric_limits<std::int64_t>::min(); }, 1},
    {"tokens beyond an int", [](auto& j) { j["tokens"] = 4294967296; },
     [](auto& r) { r.tokens = std::numeric_limits<int>::max(); }, 1},
    {"owned flag of 2", [](auto& j) { j["vrij3"][4] = 2; }, [](auto& r) { r.ownedHeads[4] = 1; }, 1},
    {"boost flag below 0", [](auto& j) { j["boosts"][1] = -3; }, [](auto&) {}, 1},
    {"best speed beyond every rim", [](auto& j) { j["Hspeed"][0] = 2000000000; },
     [](auto& r) { r.bestSpeed[0] = bestOf(PartKind::rim, Stat::speed); }, 1},
    {"best grip below 0", [](auto& j) { j["Hgrip"][4] = -1; }, [](auto&) {}, 1},
    {"level flags not a list", [](auto& j) { j["levelsgehaald"] = "all"; },
     [](auto& r) { r.levelsWon = freshRecord().levelsWon; }, 1},
    {"bingoplaats beyond 99", [](auto& j) { j["bingoplaats"] = 100; }, resetBingoGame, 2},
    {"draw order with a repeat", [](auto& j) { j["bingovolgorde"][0] = j["bingovolgorde"][1]; }, resetBingoGame, 2},
    {"card of 14 numbers", [](auto& j) { j["currentkaart"].erase(14); }, resetBingoGame, 2},
    {"card number beyond 99", [](auto& j) { j["currentkaart"][3] = 120; }, resetBingoGame, 2},
    {"row marks too long", [](auto& j) { j["bingovrij2"].push_back(0); }, resetBingoGame, 2},
    {"mark other than 0 or 1", [](auto& j) { j["bingovrij1"][1] = 2; }, resetBingoGame, 2},
    {"paid-row flag other than 0 or 1", [](auto& j) { j["bingokaart"][0] = -1; }, resetBingoGame, 2},
    {"a drawn number left unmarked: the card can never fill", [](auto& j) { j["bingovrij2"][4] = 0; }, resetBingoGame,
     1},
    {"game under way without a draw order", [](auto& j) { j["bingovolgorde"] = nlohmann::json::array(); },
     resetBingoGame, 1},
};

TEST(SaveRecordRepair, MendsWhatWouldHarmAScreenAndKeepsTheRest) {
    const nlohmann::json played = toJson(playedRecord());
    for (const RepairCase& c : kRepairCases) {
        SCOPED_TRACE(c.what);
        // A new copy per case, so damage does not pile up from one case to the next.
        nlohmann::json stored = played;
        c.damage(stored);
        // The expectation is built from playedRecord directly and not read back from JSON, which
        // keeps an error in toJson from cancelling itself out.
        SaveRecord expected = playedRecord();
        c.mended(expected);
        const RepairedRecord result = repairRecord(stored);
        EXPECT_EQ(result.record, expected);
        EXPECT_EQ(result.repairs.size(), c.repairs);
        // The wording is left open here; only an empty message is refused. The next test looks at
        // the form of a message.
        for (const std::string& line : result.repairs) EXPECT_FALSE(line.empty());
    }
}

TEST(SaveRecordRepair, RepairNamesTheField) {
    nlohmann::json stored = toJson(playedRecord());
    stored["outfit"][3] = 22;
    const RepairedRecord result = repairRecord(stored);
    ASSERT_EQ(result.repairs.size(), 1u);
    // The message counts list places from 1, so JSON index 3 is reported as outfit[4], followed by
    // the rejected value. Front wheels end at 21, which makes 22 the first number out of range.
    EXPECT_TRUE(result.repairs[0].starts_with("outfit[4]: 22 ")) << result.repairs[0];
}

// A legal but unusual value, and the change it should make to the played record. An empty expect
// means that the stored form differs but the record does not.
struct KeptCase {
    const char* what;
    std::function<void(nlohmann::json&)> store;
    std::function<void(SaveRecord&)> expect;
};

// These entries mark where repair has to stop. 3.0 counts as the whole number 3, although 2.5 is
// rejected elsewhere, and a 2 in vrij7 stays, although a 2 in vrij3 becomes 1. An absent ghostOn
// or latencyMs takes its fresh value without a report, unlike an absent geld.
const KeptCase kKeptCases[] = {
    {"a played record", [](auto&) {}, [](auto&) {}},
    {"money far below zero", [](auto& j) { j["geld"] = -3000000000; }, [](auto& r) { r.money = -3000000000; }},
    {"a whole number written with a fraction part", [](auto& j) { j["levels"] = 3.0; }, [](auto&) {}},
    {"a finished bingo game", [](auto& j) { j["bingoplaats"] = 1; }, [](auto& r) { r.bingoPosition = 1; }},
    {"a flag the game never sets", [](auto& j) { j["vrij7"][3] = 2; }, [](auto& r) { r.spareOwned[3] = 2; }},
    {"a record from before the ghost switch", [](auto& j) { j.erase("ghostOn"); }, [](auto&) {}},
    {"the ghost switched off", [](auto& j) { j["ghostOn"] = false; }, [](auto& r) { r.ghostOn = false; }},
    {"a record from before the calibration", [](auto& j) { j.erase("latencyMs"); }, [](auto& r) { r.latencyMs = 0; }},
    {"taps found early", [](auto& j) { j["latencyMs"] = -66; }, [](auto& r) { r.latencyMs = -66; }},
    {"a record from before the assists and the ending",
     [](auto& j) {
         // All five may be absent without a report. The played record never sets them, so their
         // fresh values are already what is expected.
         for (const char* newer : {"assistTiming", "assistPace", "assistNoFalls", "highScoreAssisted", "endingSeen"})
             j.erase(newer);
     },
     [](auto&) {}},
    {"every assist on, a record set with one, the ending seen",
     [](auto& j) {
         // The accepted counterparts of the damaged values above: the timing as a known word, the
         // pace as a number the game offers, and the marks as real booleans.
         j["assistTiming"] = "wide";
         j["assistPace"] = 80;
         j["assistNoFalls"] = true;
         j["highScoreAssisted"] = true;
         j["endingSeen"] = true;
     },
     [](auto& r) {
         r.assistTiming = quorvane::AssistTiming::wide;
         r.assistPace = 80;
         r.assistNoFalls = true;
         r.highScoreAssisted = true;
         r.endingSeen = true;
     }},
    {"the middle pace", [](auto& j) { j["assistPace"] = 90; }, [](auto& r) { r.assistPace = 90; }},
    {"no record yet, and its splits",
     [](auto& j) {
         // 10000 is the time that means no record, so the upper limit itself is legal while
         // 10000.5 is not. Splits of 0 go with it.
         j["highScore"] = 10000, j["tussenTijden"] = {0, 0, 0, 0};
     },
     [](auto& r) {
         r.highScore = 10000, r.splitTimes = {0, 0, 0, 0};
     }},
};

TEST(SaveRecordRepair, LegalValuesAreKeptAsStored) {
    for (const KeptCase& c : kKeptCases) {
        SCOPED_TRACE(c.what);
        nlohmann::json stored = toJson(playedRecord());
        c.store(stored);
        SaveRecord expected = playedRecord();
        c.expect(expected);
        const RepairedRecord result = repairRecord(stored);
        EXPECT_EQ(result.record, expected);
        // The message is evaluated only when the check fails, and then the list has an entry, so
        // front() is not called on an empty list.
        EXPECT_TRUE(result.repairs.empty()) << result.repairs.front();
    }
}

// Members this build does not know are carried along in the record and written back at the top
// level, so saving here does not erase what another build stored.
TEST(SaveRecordRepair, UnknownMembersTravelBackToTheFile) {
    nlohmann::json stored = toJson(playedRecord());
    stored["cloudSync"] = {{"lastUpload", 1712}, {"device", "tablet"}};
    stored["achievements"] = nlohmann::json::array({"first race"});
    const RepairedRecord result = repairRecord(stored);
    EXPECT_TRUE(result.repairs.empty());
    // Compares with the altered input, so both the nested object and the list have to return
    // unchanged.
    EXPECT_EQ(toJson(result.record), stored);
}

TEST(SaveRecordRepair, SomethingOtherThanARecordGivesAFreshOne) {
    // A list, a bare text and null: valid JSON, but none is an object with fields to rescue.
    for (const nlohmann::json& stored : {nlohmann::json::array({1, 2}), nlohmann::json("record"), nlohmann::json()}) {
        const RepairedRecord result = repairRecord(stored);
        EXPECT_EQ(result.record, freshRecord());
        // One report for the whole file, not one for each field that could not be found.
        EXPECT_EQ(result.repairs.size(), 1u);
    }
}

TEST(SaveRecordRepair, RecordOfAnOlderBuildGetsTheMissingFields) {
    nlohmann::json stored = toJson(playedRecord());
    // Unlike the assists and the ghost switch, these four are reported when absent, which gives
    // four repairs.
    for (const char* newer : {"Hspeed", "Hbalans", "Hgrip", "boosts"}) stored.erase(newer);
    const RepairedRecord result = repairRecord(stored);
    SaveRecord expected = playedRecord();
    // Only this member needs changing: the played record leaves bestWeight, bestGrip and boosts at
    // their fresh values already.
    expected.bestSpeed = freshRecord().bestSpeed;
    EXPECT_EQ(result.record, expected);
    EXPECT_EQ(result.repairs.size(), 4u);
}

}  // namespace
}  // namespace quorvane
