/*
 * Turns a stored JSON object into a record the screens can use, and reports what it had to change.
 * One visitor walks the shared field list over a fresh record and overwrites a value once the
 * stored one passes its rule, so whatever fails simply stays fresh. The visitor also remembers
 * which names it met and which fields fell back. Both memories are read after the walk: first to
 * judge the bingo game as a whole, then to carry over unknown members. The check of a live record
 * runs the same path on its own JSON.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <set>
#include <string_view>

#include "core/json_number.h"
#include "core/save_record.h"
#include "core/save_record_fields.h"

namespace quorvane {
namespace {

using save_fields::ListRule;
using save_fields::WholeRange;

// "a whole number", with the range where the field has one narrower than its type.
std::string wholeNumberText(WholeRange range) {
    // The lower end alone tells the ranges apart, since no other range in the field list starts at
    // either of these two minimums.
    if (range.min == save_fields::kAnyMoney.min) return "a whole number";
    if (range.min == save_fields::kAnyInt.min) return "a whole number of 32 bits";
    return "a whole number in " + std::to_string(range.min) + ".." + std::to_string(range.max);
}

enum class Fit { inside, clamped, rejected };

// A default Taken is a rejection, which is what the bare `return {}` in takeWhole relies on.
struct Taken {
    std::int64_t value = 0;
    Fit fit = Fit::rejected;
};

// The result depends on the range's `clamps`: for levels (1..8, clamping) a stored 12 gives 8 as
// clamped, while for a bingo mark (0..1, not clamping) a stored 2 is rejected.
Taken takeWhole(const nlohmann::json& v, WholeRange range) {
    if (const auto n = json_number::whole(v)) {
        if (*n >= range.min && *n <= range.max) return {*n, Fit::inside};
        if (range.clamps) return {std::clamp(*n, range.min, range.max), Fit::clamped};
        return {};
    }
    // A whole number beyond 64 bits (1e30, 2^64) lies beyond one end of every range.
    const auto d = json_number::finite(v);
    // The trunc test lets whole numbers through and turns fractions away; the sign then picks the
    // end, so 1e30 for levels becomes 8 and -1e30 becomes 1.
    if (range.clamps && d && *d == std::trunc(*d)) return {*d > 0 ? range.max : range.min, Fit::clamped};
    return {};
}

// Takes each field from the stored record into a fresh one. A field that is absent or would
// harm a screen keeps its fresh value and leaves one line in `repairs`; others are kept as
// stored.
class Repairer {
public:
    Repairer(const nlohmann::json& stored, std::vector<std::string>& repairs) : stored_(stored), repairs_(repairs) {}

    void operator()(const char* name, double& value) {
        if (const nlohmann::json* v = find(name, value)) {
            if (const auto d = json_number::finite(*v)) {
                value = *d;
            } else {
                mend(name, json_number::shown(*v) + " is not a finite number", value);
            }
        }
    }

    // A time beyond a run's reach would never be beaten, or always; it counts as none.
    void operator()(const char* name, double& value, save_fields::RaceTime rule) {
        // Kept because the plain overload called next overwrites `value`, and the range test can
        // only follow that.
        const double fresh = value;
        (*this)(name, value);
        // A field already mended holds its fresh value and has its line, so it is not tested
        // again. Passing this test also means the name was found, which `stored_.at` below needs.
        // A stored record time of 12000 exceeds 10000 and goes back to the fresh value.
        if (!mended(name) && !reachable(value, rule)) {
            value = fresh;
            mend(name, json_number::shown(stored_.at(name)) + " is not a time a run can reach", fresh);
        }
    }

    void operator()(const char* name, bool& value) {
        if (const nlohmann::json* v = find(name, value)) {
            if (v->is_boolean()) {
                value = v->get<bool>();
            } else {
                mend(name, json_number::shown(*v) + " is not true or false", value);
            }
        }
    }

    // Absence is tested here because find() would report it as missing; a field that is present
    // goes through the ordinary overload and can still be mended.
    template <typename T>
    void operator()(const char* name, T& value, save_fields::Optional) {
        known_.insert(name);
        if (stored_.contains(name)) (*this)(name, value);
    }

    void operator()(const char* name, AssistTiming& value) {
        if (const nlohmann::json* v = find(name, value)) {
            // The text is compared with each known value instead of being converted, because the
            // library's enum conversion turns an unknown text into the first value of the table
            // without an error.
            for (const AssistTiming timing : {AssistTiming::standard, AssistTiming::wide}) {
                if (*v == nlohmann::json(timing)) {
                    value = timing;
                    return;
                }
            }
            mend(name, json_number::shown(*v) + " is not \"standard\" or \"wide\"", value);
        }
    }

    void operator()(const char* name, int& value, save_fields::OneOf rule) {
        const nlohmann::json* v = find(name, value);
        if (!v) return;
        const auto n = json_number::whole(*v);
        if (n && std::find(rule.values.begin(), rule.values.end(), *n) != rule.values.end()) {
            value = static_cast<int>(*n);
            return;
        }
        std::string allowed;
        for (const int option : rule.values) allowed += (allowed.empty() ? "" : ", ") + std::to_string(option);
        mend(name, json_number::shown(*v) + " is not one of " + allowed, value);
    }

    template <typename T, typename Rule>
    void operator()(const char* name, T& value, Rule rule, save_fields::Optional) {
        known_.insert(name);
        if (stored_.contains(name)) (*this)(name, value, rule);
    }

    void operator()(const char* name, std::string& value) {
        if (const nlohmann::json* v = find(name, value)) {
            if (v->is_string()) {
                value = v->get<std::string>();
            } else {
                mend(name, json_number::shown(*v) + " is not a text", value);
            }
        }
    }

    template <std::integral T>
    void operator()(const char* name, T& value, WholeRange range) {
        if (const nlohmann::json* v = find(name, value)) take(name, *v, range, value);
    }

    void operator()(const char* name, std::vector<double>& list, std::size_t length, save_fields::RaceTime rule) {
        const nlohmann::json* v = find(name, list);
        if (!v || !hasLength(name, *v, length, list)) return;
        // `list` still holds the fresh times, so a bad entry is mended by leaving it alone. The
        // fresh list must have `length` entries for the indexing to hold.
        for (std::size_t i = 0; i < length; ++i) {
            const auto d = json_number::finite((*v)[i]);
            if (d && reachable(*d, rule)) {
                list[i] = *d;
            } else {
                const char* why = d ? " is not a time a run can reach" : " is not a finite number";
                mendEntry(name, i, json_number::shown((*v)[i]) + why, list[i]);
            }
        }
    }

    void operator()(const char* name, std::vector<int>& list, ListRule rule) {
        const nlohmann::json* v = find(name, list);
        if (!v) return;
        // This comes before the length test, which would report an empty list as one of the wrong
        // length.
        if (rule.emptyAllowed && v->is_array() && v->empty()) {
            list.clear();
            return;
        }
        if (!hasLength(name, *v, rule.length, list)) return;
        // A list that may be empty is empty in a fresh record as well, so there are no fresh
        // entries to fall back on one by one; it is taken whole or not at all.
        if (rule.emptyAllowed) {
            takeWholeList(name, *v, rule, list);
        } else {
            takeEntries(name, *v, rule, list);
        }
    }

    bool mended(std::string_view name) const { return mended_.contains(name); }
    bool known(const std::string& key) const { return known_.contains(key); }

private:
    static bool reachable(double seconds, save_fields::RaceTime rule) {
        return (seconds > 0 || (rule.zeroAllowed && seconds == 0)) && seconds <= kNoRecordSeconds;
    }

    // Gives a pointer into the stored record, or null once the absence has been noted. Callers
    // pass their value while it is still fresh, as it is what the repair line shows. A stored JSON
    // null counts as present and fails the caller's type test instead.
    template <typename T>
    const nlohmann::json* find(const char* name, const T& fresh) {
        known_.insert(name);
        const auto it = stored_.find(name);
        if (it != stored_.end()) return &*it;
        mend(name, "missing", fresh);
        return nullptr;
    }

    template <typename T>
    bool hasLength(const char* name, const nlohmann::json& v, std::size_t length, const T& fresh) {
        if (v.is_array() && v.size() == length) return true;
        const std::string found = v.is_array() ? std::to_string(v.size()) + " entries" : json_number::shown(v);
        mend(name, found + " where a list of " + std::to_string(length) + " belongs", fresh);
        return false;
    }

    // A whole number into `value`: kept, clamped to the range, or (rejected) the fresh value left.
    // `field` is the record field that `label` names or lies in.
    template <std::integral T>
    void take(const std::string& label, const nlohmann::json& v, WholeRange range, T& value,
              const char* field = nullptr) {
        const Taken n = takeWhole(v, range);
        // The field's name is recorded, not the label: `bingovrij1[3]` has to count as
        // `bingovrij1` when the bingo check asks for mended fields.
        if (n.fit == Fit::rejected) {
            mended_.insert(field ? field : label);
            note(label, json_number::shown(v) + " is not " + wholeNumberText(range), "fresh value ", value);
            return;
        }
        // The cast loses nothing as long as the range fits T; the 64-bit range is paired with the
        // 64-bit money field alone.
        value = static_cast<T>(n.value);
        // A clamped value gets a line but does not count as mended. None of the bingo fields has a
        // clamping range, so every bad value there still reaches the bingo check.
        if (n.fit == Fit::clamped)
            note(label, json_number::shown(v) + " is beyond " + wholeNumberText(range), "", value);
    }

    template <typename T>
    void note(const std::string& label, const std::string& what, const char* which, const T& used) {
        repairs_.push_back(label + ": " + what + "; " + which + json_number::shown(nlohmann::json(used)) + " used");
    }

    // Entry by entry: a bad entry takes the fresh record's entry, the others are kept.
    void takeEntries(const char* name, const nlohmann::json& v, ListRule rule, std::vector<int>& list) {
        // Labels and range functions count from 1 while the JSON array and the list count from 0.
        // Passing a plain `i` would make the best-bought ranges look up position -1 and throw.
        for (std::size_t i = 0; i < rule.length; ++i) {
            take(name + ("[" + std::to_string(i + 1) + "]"), v[i], rule.entryRange(i + 1), list[i], name);
        }
    }

    // All or nothing, for the bingo lists whose entries only make sense together.
    void takeWholeList(const char* name, const nlohmann::json& v, ListRule rule, std::vector<int>& list) {
        // Entries gather here first, so `list` is still the fresh one if a later entry fails, both
        // for the record and for the repair line.
        std::vector<int> taken;
        for (std::size_t i = 0; i < rule.length; ++i) {
            const Taken n = takeWhole(v[i], rule.entryRange(i + 1));
            // Clamping is no help here, so anything but an inside value rejects the list. With
            // `distinct`, 99 entries within 1..99 and no repeats hold every ball exactly once.
            if (n.fit != Fit::inside ||
                (rule.distinct && std::find(taken.begin(), taken.end(), n.value) != taken.end())) {
                mend(name,
                     "entry " + std::to_string(i + 1) + " (" + json_number::shown(v[i]) +
                         ") is out of range or repeated",
                     list);
                return;
            }
            taken.push_back(static_cast<int>(n.value));
        }
        list = std::move(taken);
    }

    // `fresh` is only printed; the caller sees to it that the field really holds that value.
    template <typename T>
    void mend(const char* name, const std::string& what, const T& fresh) {
        mended_.insert(name);
        repairs_.push_back(std::string(name) + ": " + what + "; fresh value " +
                           json_number::shown(nlohmann::json(fresh)) + " used");
    }

    template <typename T>
    void mendEntry(const char* name, std::size_t index, const std::string& what, const T& fresh) {
        mended_.insert(name);
        repairs_.push_back(std::string(name) + "[" + std::to_string(index + 1) + "]: " + what + "; fresh value " +
                           json_number::shown(nlohmann::json(fresh)) + " used");
    }

    // Both references must outlive the visitor, which is why it lives only inside repairRecord.
    const nlohmann::json& stored_;
    std::vector<std::string>& repairs_;
    // The transparent comparison lets mended() look up a string_view without building a string.
    std::set<std::string, std::less<>> known_;
    std::set<std::string, std::less<>> mended_;
};

// Every cell not marked yet holds a number still to come in the draw order; otherwise the card
// could never fill and the draw would run past the end of the order.
bool cardCanFill(const SaveRecord& r) {
    // The caller has already ruled out mended parts and an empty card, so there are 15 cells and
    // five marks in each row.
    const std::array<const std::vector<int>*, 3> marks{&r.bingoMarks1, &r.bingoMarks2, &r.bingoMarks3};
    for (std::size_t cell = 0; cell < r.bingoCard.size(); ++cell) {
        // The card lies row by row: cell 7 is row 7 / 5 = 1, the second list, at column 7 % 5 = 2.
        if ((*marks[cell / 5])[cell % 5] == 1) continue;
        // The place in the order counts from 1, like bingoPosition, which names the next ball. A
        // number at index 4 has place 5: at position 5 it is still to come, at position 6 it has
        // gone by.
        const auto drawn = std::find(r.bingoDrawOrder.begin(), r.bingoDrawOrder.end(), r.bingoCard[cell]);
        if (drawn == r.bingoDrawOrder.end() || drawn - r.bingoDrawOrder.begin() + 1 < r.bingoPosition) return false;
    }
    return true;
}

// The bingo screen reads the order, the card, the marks and the place as one game: a game with
// a mended part, or one under way without an order or a card, would run past its draw order
// or never finish. Such a game starts afresh, which costs the player nothing but the card.
void keepBingoGameWhole(SaveRecord& record, const Repairer& repairer, std::vector<std::string>& repairs) {
    // A missing field counts as mended too, so a record lacking one of the seven names loses its
    // running game.
    const bool partMended = std::any_of(save_fields::kBingoGameFields.begin(), save_fields::kBingoGameFields.end(),
                                        [&](std::string_view f) { return repairer.mended(f); });
    const bool underWay = record.bingoPosition > 1;
    const bool withoutCard = record.bingoDrawOrder.empty() || record.bingoCard.empty();
    // The order of the tests matters: cardCanFill indexes the card and marks and may run only when
    // these are whole. At position 1 an unmended game is left as it is, with or without a card.
    if (!partMended && !(underWay && (withoutCard || !cardCanFill(record)))) return;
    // The seven fields go back together, since a fresh order beside old marks would again be a
    // mixed game. The ball count is not among them and stays as read.
    const SaveRecord fresh;
    record.bingoDrawOrder = fresh.bingoDrawOrder;
    record.bingoCard = fresh.bingoCard;
    record.bingoPosition = fresh.bingoPosition;
    record.bingoMarks1 = fresh.bingoMarks1;
    record.bingoMarks2 = fresh.bingoMarks2;
    record.bingoMarks3 = fresh.bingoMarks3;
    record.bingoRowsPaid = fresh.bingoRowsPaid;
    repairs.push_back("bingo: the stored game was incomplete; a new game starts at the next ball");
}

}  // namespace

RepairedRecord repairRecord(const nlohmann::json& stored) {
    RepairedRecord result;
    // Leaving here gives one line instead of a "missing" for each required field, and keeps the
    // elements of an array from being copied as unknown members under their indexes.
    if (!stored.is_object()) {
        result.repairs.push_back("the stored record is not a JSON object; fresh record used");
        return result;
    }
    Repairer repairer(stored, result.repairs);
    // The visitor is passed as an lvalue and so by reference; a copy would leave `known_` and
    // `mended_` empty for the two steps below.
    save_fields::forEachField(result.record, repairer);
    keepBingoGameWhole(result.record, repairer, result.repairs);
    // This must follow the walk, as `known_` is complete only then; earlier, ordinary fields would
    // be copied in as unknown ones. No repair line is added for these members.
    for (const auto& [key, value] : stored.items()) {
        if (!repairer.known(key)) result.record.unknownFields[key] = value;
    }
    return result;
}

std::vector<std::string> rangeProblems(const SaveRecord& record) {
    RepairedRecord again = repairRecord(toJson(record));
    // Catches differences that no field rule reports, such as an unknown member named `levels`:
    // toJson overwrites it with the field, and reading back leaves it out of unknownFields.
    if (again.repairs.empty() && !(again.record == record)) again.repairs.push_back("does not read back as written");
    // A member of a local variable is not moved on return by itself, so without the move the lines
    // would be copied.
    return std::move(again.repairs);
}

}  // namespace quorvane
