/*
 * Converts a level record to and from the JSON of a level file, checking each value on the way in.
 * Both directions walk one field list with different visitors: a lambda that stores members when
 * writing, a Reader when parsing. The Reader remembers the first problem and lets the remaining
 * visits pass without effect, so the caller receives either a complete record or one message, not
 * a half-filled record.
 */
#include "core/level_record.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "core/json_number.h"

namespace quorvane {
namespace {

// Limits a level file's numbers must keep so that the race can build from them.
struct Limits {
    // Both ends are allowed values.
    double min;
    double max;
};

// The limits of the integer fields must stay within the range of int, because wholeWithin narrows
// to int after checking nothing else.
constexpr Limits kLength{1, 10'000'000};
constexpr Limits kOffset{-100'000, 100'000};
constexpr Limits kMotorSpeed{0, 100'000};
constexpr Limits kPrize{0, 100'000'000};
constexpr Limits kBalls{0, 99};
constexpr Limits kColour{0, 1};
// The minimum lies above zero, so a density of 0 is refused.
constexpr Limits kDensity{0.001, 100};

// Every field with its name and limits: the one list that writing and reading both walk.
template <typename Record, typename Visit>
void forEachField(Record& r, Visit&& visit) {
    // Record is const when writing and mutable when parsing, which lets one list serve both.
    // Numbers pass limits and texts do not, so a visitor has to accept both forms. A field without
    // a line here would be neither written nor read, and the order decides which of several
    // problems is reported.
    visit("length", r.length, kLength);
    visit("background", r.background);
    visit("scroll", r.scroll);
    visit("backcolor", r.backcolor, kColour);
    // The quoted names belong to the file format; after a change here, files with the old name
    // fail with "is missing".
    visit("Q1acterstand", r.Q1offset, kOffset);
    visit("Q2acterstand", r.Q2offset, kOffset);
    visit("Q3acterstand", r.Q3offset, kOffset);
    visit("Q1speed", r.Q1speed, kMotorSpeed);
    visit("Q2speed", r.Q2speed, kMotorSpeed);
    visit("Q3speed", r.Q3speed, kMotorSpeed);
    visit("Q1velg", r.Q1rim);
    visit("Q1voorwiel", r.Q1frontWheel);
    visit("Q1oarm", r.Q1lowerArm);
    visit("Q1barm", r.Q1upperArm);
    visit("Q1hoofd", r.Q1head);
    visit("Q1torso", r.Q1torso);
    visit("Q1kar", r.Q1chair);
    visit("Q2velg", r.Q2rim);
    visit("Q2voorwiel", r.Q2frontWheel);
    visit("Q2oarm", r.Q2lowerArm);
    visit("Q2barm", r.Q2upperArm);
    visit("Q2hoofd", r.Q2head);
    visit("Q2torso", r.Q2torso);
    visit("Q2kar", r.Q2chair);
    visit("Q3velg", r.Q3rim);
    visit("Q3voorwiel", r.Q3frontWheel);
    visit("Q3oarm", r.Q3lowerArm);
    visit("Q3barm", r.Q3upperArm);
    visit("Q3hoofd", r.Q3head);
    visit("Q3torso", r.Q3torso);
    visit("Q3kar", r.Q3chair);
    visit("Q1as", r.Q1as);
    visit("Q1as2", r.Q1as2);
    visit("Q2as", r.Q2as);
    visit("Q2as2", r.Q2as2);
    visit("Q3as", r.Q3as);
    visit("Q3as2", r.Q3as2);
    visit("startbenen", r.startLegs);
    visit("startbody", r.startbody);
    visit("finish", r.finish);
    visit("introtext", r.introtext);
    visit("wintext", r.wintext);
    visit("verliestext", r.loseText);
    visit("prijzengeld", r.prizeMoney, kPrize);
    visit("prijzenbingo", r.prizeBalls, kBalls);
    visit("startmuziek", r.startSound);
    visit("levelbalans", r.balanceDensity, kDensity);
}

// Accepts a float without fraction, so 250.0 reads as 250, but 250.5 gives nullopt.
std::optional<int> wholeWithin(const nlohmann::json& v, Limits limits) {
    const auto n = json_number::whole(v);
    if (!n || static_cast<double>(*n) < limits.min || static_cast<double>(*n) > limits.max) {
        return std::nullopt;
    }
    return static_cast<int>(*n);
}

std::optional<double> finiteWithin(const nlohmann::json& v, Limits limits) {
    const auto d = json_number::finite(v);
    if (!d || *d < limits.min || *d > limits.max) return std::nullopt;
    return d;
}

// Reads the fields one by one and keeps the first problem; later fields are skipped.
class Reader {
public:
    explicit Reader(const nlohmann::json& stored) : stored_(stored) {}

    const std::string& problem() const { return problem_; }

    void operator()(const char* name, std::string& value) {
        const nlohmann::json* v = member(name);
        if (!v) return;
        // is_string has to be tested first, because get_ref throws on a value of another type.
        if (!v->is_string() || v->get_ref<const std::string&>().empty()) {
            fail(name, "is not a text");
            return;
        }
        value = v->get<std::string>();
    }

    void operator()(const char* name, int& value, Limits limits) {
        const nlohmann::json* v = member(name);
        if (!v) return;
        if (const auto n = wholeWithin(*v, limits)) {
            value = *n;
        } else {
            fail(name, outside(*v, limits));
        }
    }

    void operator()(const char* name, double& value, Limits limits) {
        const nlohmann::json* v = member(name);
        if (!v) return;
        if (const auto d = finiteWithin(*v, limits)) {
            value = *d;
        } else {
            fail(name, outside(*v, limits));
        }
    }

    template <typename T, std::size_t N>
    void operator()(const char* name, std::array<T, N>& list, Limits limits) {
        const nlohmann::json* v = member(name);
        if (!v) return;
        if (!v->is_array() || v->size() != N) {
            fail(name, "is not a list of " + std::to_string(N) + " numbers");
            return;
        }
        // Stops at the first bad entry. Earlier entries are already stored by then, but
        // parseLevelRecord drops the whole record.
        for (std::size_t i = 0; i < N && problem_.empty(); ++i) {
            readEntry(name, list[i], (*v)[i], limits);
        }
    }

private:
    void readEntry(const char* name, int& entry, const nlohmann::json& v, Limits limits) {
        if (const auto n = wholeWithin(v, limits)) {
            entry = *n;
        } else {
            fail(name, "has an entry " + outside(v, limits));
        }
    }

    void readEntry(const char* name, double& entry, const nlohmann::json& v, Limits limits) {
        if (const auto d = finiteWithin(v, limits)) {
            entry = *d;
        } else {
            fail(name, "has an entry " + outside(v, limits));
        }
    }

    // The gate for each visit: once a problem is noted it returns nullptr, so later fields are
    // skipped and cannot overwrite the first message.
    const nlohmann::json* member(const char* name) {
        if (!problem_.empty()) return nullptr;
        const auto it = stored_.find(name);
        if (it == stored_.end()) {
            fail(name, "is missing");
            return nullptr;
        }
        return &*it;
    }

    // A "levelbalans" of 0 ends up as "levelbalans 0 outside 0.001..100".
    static std::string outside(const nlohmann::json& v, Limits limits) {
        return json_number::shown(v) + " outside " + limitText(limits.min) + ".." + limitText(limits.max);
    }

    static std::string limitText(double limit) {
        // Whole limits go through an integer because the JSON rendering of a double would show 100
        // as "100.0".
        if (limit == std::trunc(limit)) return std::to_string(static_cast<std::int64_t>(limit));
        return json_number::shown(limit);
    }

    void fail(const char* name, const std::string& what) { problem_ = std::string(name) + " " + what; }

    // Only a reference, so the JSON must outlive the Reader.
    const nlohmann::json& stored_;
    std::string problem_;
};

}  // namespace

nlohmann::json toJson(const LevelRecord& level) {
    nlohmann::json j = nlohmann::json::object();
    // The trailing pack absorbs the limits that number fields pass; writing does not check them.
    forEachField(level, [&j](const char* name, const auto& value, auto&&...) { j[name] = value; });
    return j;
}

std::variant<LevelRecord, std::string> parseLevelRecord(const nlohmann::json& stored) {
    // Without this test a non-object would be reported as a missing "length", since find() on it
    // returns end().
    if (!stored.is_object()) return std::string("no JSON object (the file is missing or unreadable)");
    LevelRecord level;
    Reader reader(stored);
    // Passed as an lvalue, the reader is taken by reference, so the problem is noted in this
    // object and not in a copy.
    forEachField(level, reader);
    if (!reader.problem().empty()) return reader.problem();
    return level;
}

}  // namespace quorvane
