#pragma once

// The save record `myGameSettings`: all of the player's progress, kept in "myGameSettings.json".
// The member initialisers are the values of a fresh record. Lists count from 1 in the game:
// use at1(list, n) for position n.

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace quorvane {

inline constexpr std::size_t kFlagListLength = 39;  // the owned lists, levelsWon, spareFlags

namespace save_detail {
// A list of 39 zeros with a 1 at `setPosition` (1-based; 0 sets none).
inline std::vector<int> flags(std::size_t setPosition) {
    std::vector<int> list(kFlagListLength, 0);
    if (setPosition > 0) list[setPosition - 1] = 1;
    return list;
}
}  // namespace save_detail

inline constexpr double kNoRecordSeconds = 10000;  // the drag-race record before the first run

// The timing window of the assists: the rules' own, or a wider one for players who need it.
enum class AssistTiming { standard, wide };
NLOHMANN_JSON_SERIALIZE_ENUM(AssistTiming, {{AssistTiming::standard, "standard"}, {AssistTiming::wide, "wide"}})

// The opponents' paces the assists offer, in percent of their profile speeds.
inline constexpr std::array<int, 3> kAssistPaces{100, 90, 80};

struct SaveRecord {
    double highScore = kNoRecordSeconds;  // drag-race record in seconds
    bool soundOn = true;
    bool musicOn = true;
    std::string playerName = "Grandpa Tolvek";
    std::vector<double> splitTimes = {0, 0, 0, 0};  // split times at 20, 40, 60, 80 %, seconds
    std::vector<int> chairLook = {1, 1, 1, 1, 1, 1};
    std::vector<int> ownedRims = save_detail::flags(1);         // owned rims, by item number
    std::vector<int> ownedArms = save_detail::flags(1);         // owned arm outfits
    std::vector<int> ownedHeads = save_detail::flags(1);        // owned heads
    std::vector<int> ownedFrontWheels = save_detail::flags(1);  // owned front wheels
    std::vector<int> ownedChairs = save_detail::flags(1);       // owned chairs
    std::vector<int> ownedBoosts = save_detail::flags(9);       // owned boosts; 9 is the walking stick
    std::vector<int> spareOwned = save_detail::flags(1);
    int levels = 1;                                      // unlocked areas, 1..8
    std::vector<int> levelsWon = save_detail::flags(0);  // per progress slot: 1 = won with first place
    int tokens = 1;
    std::int64_t money = 5000;                        // may be negative
    std::vector<int> outfit = {1, 1, 1, 1, 1, 9, 1};  // rim, arm, head, front wheel, chair, boost
    std::vector<int> bingoDrawOrder;                  // empty, or 1..99 in draw order
    std::vector<int> bingoMarks1 = {0, 0, 0, 0, 0};   // marks of card row 1
    std::vector<int> bingoMarks2 = {0, 0, 0, 0, 0};
    std::vector<int> bingoMarks3 = {0, 0, 0, 0, 0};
    std::vector<int> bingoCard;                  // empty, or the card's 15 numbers, row by row
    int bingoPosition = 1;                       // position in bingoDrawOrder of the next ball; 1 = new game
    std::vector<int> bingoRowsPaid = {0, 0, 0};  // per row: 1 = its prize paid on this card
    int bingoBalls = 0;
    int racesStarted = 0;                           // races started
    std::vector<int> boosts = {0, 0, 0, 0};         // glasses, hearing device, dentures, dices
    std::vector<int> bestSpeed = {0, 0, 0, 0, 0};   // best bought speed per part kind
    std::vector<int> bestWeight = {0, 0, 0, 0, 0};  // best bought weight per part kind
    std::vector<int> bestGrip = {0, 0, 0, 0, 0};    // best bought grip per part kind
    std::vector<int> spareFlags = save_detail::flags(0);
    bool ghostOn = true;  // the drag race shows the record run's rider; absent from older records
    int latencyMs = 0;    // how late the player's taps land, from the calibration; absent from older records
    // The assists; all off as the race's own rules have it. Absent from older records.
    AssistTiming assistTiming = AssistTiming::standard;
    int assistPace = 100;  // one of kAssistPaces
    bool assistNoFalls = false;
    bool highScoreAssisted = false;  // the drag-race record was set with an assist on
    bool endingSeen = false;         // the ending after the first win against Death has played

    // Members of a stored record that this build does not know, written back unchanged.
    nlohmann::json unknownFields = nlohmann::json::object();

    bool operator==(const SaveRecord&) const = default;
};

// Whether any assist differs from the race's own rules.
inline bool anyAssistOn(const SaveRecord& r) {
    return r.assistTiming != AssistTiming::standard || r.assistPace != 100 || r.assistNoFalls;
}

// Position n (1-based) of a list of the record; std::out_of_range outside the list.
template <typename T>
T& at1(std::vector<T>& list, int n) {
    return list.at(static_cast<std::size_t>(n) - 1);
}
template <typename T>
const T& at1(const std::vector<T>& list, int n) {
    return list.at(static_cast<std::size_t>(n) - 1);
}

SaveRecord freshRecord();

// The object written to "myGameSettings.json": every field, plus the unknown members.
nlohmann::json toJson(const SaveRecord& record);

struct RepairedRecord {
    SaveRecord record;
    std::vector<std::string> repairs;  // one diagnostic line per mended field
};

// The stored record with what would crash or corrupt a screen mended: a missing field, a
// value of the wrong type, a list of the wrong length, an item number or `levels` or
// `bingoPosition` out of range take their fresh values. Everything else is kept as stored.
RepairedRecord repairRecord(const nlohmann::json& stored);

// What a repair of the record as written would mend, one line each: empty when every field is
// whole and within the range the screens rely on.
std::vector<std::string> rangeProblems(const SaveRecord& record);

}  // namespace quorvane
