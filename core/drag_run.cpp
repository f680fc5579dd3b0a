/*
 * Turns a drag race run into JSON and back, and keeps one beside the save record. Saving goes
 * through toJson() alone; loading goes through parseRun(), which hands the rider and the inputs to
 * helpers that return a problem text, empty when nothing is wrong. The first problem ends the
 * parse, and no partly read run comes out. loadRecordRun() then also drops a run whose time
 * differs from the record's.
 */
#include "core/drag_run.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace quorvane {
namespace {

using nlohmann::json;

// Counted from 1, as at1() takes it, so a list needs at least four entries to have it.
constexpr int kDicePosition = 4;  // in `boosts`
constexpr int kMinStartDelayMs = 5000, kMaxStartDelayMs = 8000;
constexpr int kLastTheme = 7;

// These names must match those toJson() writes: a member added there but not here makes parseRun()
// refuse the game's own file.
const std::set<std::string> kRunMembers = {"timeMs", "theme", "startDelayMs", "rider", "inputs"};
const std::set<std::string> kRiderMembers = {"outfit", "boosts", "bestSpeed", "bestWeight", "bestGrip"};

constexpr const char* kInFrame = "in frame";
constexpr double kMaxAgeMs = 1000;  // a tap's age in its frame and a calibrated latency stay far below

const char* kindName(RunInputKind kind) {
    return kind == RunInputKind::tap ? "tap" : "boost";
}

// Missing members go unnoticed here; the lookups that follow refuse them.
std::string unknownMember(const json& object, const std::set<std::string>& known) {
    for (const auto& [key, value] : object.items()) {
        if (!known.contains(key)) return key;
    }
    return {};
}

// A whole number within [low, high], whatever integer type the parser gave it.
std::optional<long long> inRange(const json& item, long long low, long long high) {
    if (!item.is_number_integer()) return std::nullopt;
    // Compared before the conversion, which would wrap: 18446744073709551615 would become -1 and
    // pass as a value between -1000000 and 1000000.
    if (item.is_number_unsigned() && item.get<std::uint64_t>() > static_cast<std::uint64_t>(high)) return std::nullopt;
    const long long value = item.get<long long>();
    if (value < low || value > high) return std::nullopt;
    return value;
}

std::optional<long long> wholeNumber(const json& object, const char* key, long long low, long long high) {
    const auto it = object.find(key);
    return it == object.end() ? std::nullopt : inRange(*it, low, high);
}

// The record's own repair checks the values; this only keeps them to what an int holds.
bool intList(const json& object, const char* key, std::size_t length, std::vector<int>& out) {
    constexpr long long kLimit = 1000000;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_array() || it->size() != length) return false;
    // `out` starts with a new record's list, so without this the read values would be added behind
    // those.
    out.clear();
    for (const json& item : *it) {
        const auto value = inRange(item, -kLimit, kLimit);
        if (!value) return false;
        out.push_back(static_cast<int>(*value));
    }
    return true;
}

ParsedRun refused(std::string problem) {
    return {std::nullopt, std::move(problem)};
}

std::string riderProblem(const json& value, RunOutfit& rider) {
    if (!value.is_object()) return "rider is not an object";
    if (auto key = unknownMember(value, kRiderMembers); !key.empty()) return "rider: unknown member " + key;
    const SaveRecord fresh;
    if (!intList(value, "outfit", fresh.outfit.size(), rider.outfit)) return "rider.outfit: not a list of item numbers";
    if (!intList(value, "boosts", fresh.boosts.size(), rider.boosts)) return "rider.boosts: not a list of flags";
    if (!intList(value, "bestSpeed", fresh.bestSpeed.size(), rider.bestSpeed)) return "rider.bestSpeed: not a list";
    if (!intList(value, "bestWeight", fresh.bestWeight.size(), rider.bestWeight)) return "rider.bestWeight: not a list";
    if (!intList(value, "bestGrip", fresh.bestGrip.size(), rider.bestGrip)) return "rider.bestGrip: not a list";
    SaveRecord record;
    // Puts the lists on a scratch record so that the save record's own range rules judge them,
    // with no second copy of those rules here.
    wearRunOutfit(rider, record);
    if (const auto problems = rangeProblems(record); !problems.empty()) return "rider: " + problems.front();
    return {};
}

std::string inputsProblem(const json& value, std::vector<RunInput>& inputs) {
    if (!value.is_array()) return "inputs is not a list";
    // With (8000 + 300000) / 33 = 9333 frames the limit is 18666 inputs; checked before the loop,
    // so an oversized list is not read through.
    if (value.size() > kMaxRunInputs) return "inputs: more than a player can give";
    std::int64_t last = 0;
    bool lastInFrame = false;
    for (const json& item : value) {
        // [frame, kind, ageMs] or [frame, kind, ageMs, "in frame"]
        const bool shaped = item.is_array() && (item.size() == 3 || item.size() == 4) && item[1].is_string() &&
                            item[2].is_number() && (item.size() == 3 || item[3] == kInFrame);
        // The size test above comes first because indexing a const JSON array past its end is
        // undefined.
        if (!shaped) return "inputs: each is [frame, \"tap\" or \"boost\", age in ms], maybe with \"in frame\"";
        const auto frame = inRange(item[0], 0, kMaxRunFrames);
        if (!frame) return "inputs: frame out of range";
        const double ageMs = item[2].get<double>();
        // Written as a negated range test so that NaN, for which both comparisons are false, is
        // refused too.
        if (!(ageMs >= -kMaxAgeMs && ageMs <= kMaxAgeMs)) return "inputs: age out of range";
        const bool inFrame = item.size() == 4;
        // Within a frame, what came between frames came before what came inside the next one.
        if (*frame < last || (*frame == last && lastInFrame && !inFrame)) return "inputs: out of order";
        const std::string kind = item[1].get<std::string>();
        if (kind != "tap" && kind != "boost") return "inputs: unknown kind " + kind;
        inputs.push_back({*frame, kind == "tap" ? RunInputKind::tap : RunInputKind::boost, inFrame, ageMs});
        // After [7, "tap", 0, "in frame"] another in-frame input of frame 7 or any of frame 8 may
        // follow, but [7, "tap", 0] may not.
        last = *frame;
        lastInFrame = inFrame;
    }
    return {};
}

}  // namespace

long long recordMsOf(double seconds) {
    // The negation also catches NaN, which fails both comparisons. A time of 12.3456 s, if within
    // the limit, becomes 12346 ms.
    if (!(seconds > 0 && seconds <= kNoRecordSeconds)) seconds = kNoRecordSeconds;
    return std::llround(seconds * 1000);
}

json toJson(const DragRun& run) {
    // An explicit array, since a default json is null: a run without inputs must be written as [],
    // or inputsProblem() would refuse it on loading.
    json inputs = json::array();
    for (const RunInput& input : run.inputs) {
        json item = json::array({input.frame, kindName(input.kind), input.ageMs});
        if (input.inFrame) item.push_back(kInFrame);
        inputs.push_back(item);
    }
    return {{"timeMs", run.timeMs},
            {"theme", run.theme},
            {"startDelayMs", run.startDelayMs},
            {"rider",
             {{"outfit", run.rider.outfit},
              {"boosts", run.rider.boosts},
              {"bestSpeed", run.rider.bestSpeed},
              {"bestWeight", run.rider.bestWeight},
              {"bestGrip", run.rider.bestGrip}}},
            {"inputs", inputs}};
}

ParsedRun parseRun(const json& value) {
    if (!value.is_object()) return refused("the run is not an object");
    if (auto key = unknownMember(value, kRunMembers); !key.empty()) return refused("run: unknown member " + key);
    DragRun run;
    const auto timeMs = wholeNumber(value, "timeMs", 1, kMaxRunFrames * 34);
    if (!timeMs) return refused("run.timeMs: not a whole number of milliseconds in range");
    const auto theme = wholeNumber(value, "theme", 1, kLastTheme);
    if (!theme) return refused("run.theme: not a theme from 1 to 7");
    const auto delay = wholeNumber(value, "startDelayMs", kMinStartDelayMs, kMaxStartDelayMs);
    if (!delay) return refused("run.startDelayMs: not from 5000 to 8000");
    run.timeMs = *timeMs;
    run.theme = static_cast<int>(*theme);
    run.startDelayMs = static_cast<int>(*delay);
    // Checked first because operator[] on a const object needs the key to exist.
    if (!value.contains("rider")) return refused("run.rider: missing");
    if (auto problem = riderProblem(value["rider"], run.rider); !problem.empty()) return refused(problem);
    if (!value.contains("inputs")) return refused("run.inputs: missing");
    if (auto problem = inputsProblem(value["inputs"], run.inputs); !problem.empty()) return refused(problem);
    return {std::move(run), {}};
}

void wearRunOutfit(const RunOutfit& rider, SaveRecord& record) {
    record.outfit = rider.outfit;
    record.boosts = rider.boosts;
    // After the copy, which would otherwise bring the flag back; a shorter list has no such entry
    // to clear.
    if (record.boosts.size() >= kDicePosition) at1(record.boosts, kDicePosition) = 0;
    record.bestSpeed = rider.bestSpeed;
    record.bestWeight = rider.bestWeight;
    record.bestGrip = rider.bestGrip;
}

RunOutfit runOutfitOf(const SaveRecord& record) {
    // The order must follow RunOutfit's members: all five are int vectors, so a swapped pair would
    // still compile.
    return {record.outfit, record.boosts, record.bestSpeed, record.bestWeight, record.bestGrip};
}

std::optional<DragRun> loadRecordRun(const platform::JsonStore& store, long long recordMs, std::ostream& log) {
    const auto stored = store.load(kRunFile);
    if (stored.status == platform::LoadStatus::missing) {
        log << "record run: none kept\n";
        return std::nullopt;
    }
    // Only a table loaded with status ok is parsed; other failures get a problem text of their own
    // and share the refusal below.
    ParsedRun parsed =
        stored.status == platform::LoadStatus::ok ? parseRun(stored.table) : ParsedRun{std::nullopt, "not readable"};
    if (!parsed.run) {
        log << "record run: " << kRunFile << " left unused: " << parsed.problem << "\n";
        return std::nullopt;
    }
    // A run of 41250 ms is left out once the record is 41190 ms, so an older run does not stand in
    // for a newer record.
    if (parsed.run->timeMs != recordMs) {
        log << "record run: kept for " << parsed.run->timeMs << " ms, not the record " << recordMs << " ms\n";
        return std::nullopt;
    }
    return parsed.run;
}

bool saveRecordRun(const platform::JsonStore& store, const DragRun& run) {
    return store.save(kRunFile, toJson(run));
}

}  // namespace quorvane
