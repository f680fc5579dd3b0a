/*
 * Assembles the built-in level records by joining the level tables on the progress slot, and
 * translates between ids, slots and areas. The records are built together on the first lookup and
 * then kept: each starts from its level row and gets its area's scenery, its opponents and its
 * texts. A level read from JSON replaces the built-in record only if it parses completely. The
 * unlock rules are a small table of their own, read from slot to area and from area to slot.
 */
#include "core/level_catalogue.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/level_tables.h"
#include "core/outfit_catalogue.h"

namespace quorvane {
namespace {

namespace tables = level_tables;

// These are ids, not slots, which is why 102, 202 and 302 appear among them.
constexpr std::array<int, 21> kWriteOrder{1,  2,  102, 202, 302, 6,  7,  8,  9,  10, 16,
                                          17, 18, 11,  12,  13,  14, 15, 19, 20, 21};

// References to one opponent's fields of a record.
struct OpponentFields {
    // Since the members are references, a copy of this struct still writes into the record;
    // dress() can therefore take it by value. It must not outlive the record.
    int& offset;
    std::array<int, 9>& speed;
    std::string &rim, &frontWheel, &lowerArm, &upperArm, &head, &torso, &chair, &as, &as2;
};

// The braces fill OpponentFields by position, so the order here must follow its declaration; two
// swapped strings would compile and exchange two images.
OpponentFields opponent(LevelRecord& r, int q) {
    switch (q) {
        case 1:
            return {r.Q1offset, r.Q1speed, r.Q1rim,   r.Q1frontWheel, r.Q1lowerArm, r.Q1upperArm,
                    r.Q1head,   r.Q1torso, r.Q1chair, r.Q1as,         r.Q1as2};
        case 2:
            return {r.Q2offset, r.Q2speed, r.Q2rim,   r.Q2frontWheel, r.Q2lowerArm, r.Q2upperArm,
                    r.Q2head,   r.Q2torso, r.Q2chair, r.Q2as,         r.Q2as2};
        case 3:
            return {r.Q3offset, r.Q3speed, r.Q3rim,   r.Q3frontWheel, r.Q3lowerArm, r.Q3upperArm,
                    r.Q3head,   r.Q3torso, r.Q3chair, r.Q3as,         r.Q3as2};
        default:
            throw std::out_of_range("opponents are numbered 1 to 3");
    }
}

void dress(OpponentFields q, const tables::ExplicitLook& look) {
    q.rim = look.rim;
    q.frontWheel = look.frontWheel;
    q.lowerArm = look.lowerArm;
    q.upperArm = look.upperArm;
    q.head = look.head;
    q.torso = look.torso;
    q.chair = look.chair;
}

// One arm item supplies three images: lower arm, upper arm and torso. The head comes from no item
// but from slot and opponent, so slot 5, opponent 2 gets "Q5hoofd2.png".
void dress(OpponentFields q, const tables::OutfitChoice& items, int slot, int number) {
    const ArmImages arm = outfitdata::armImages(items.arm);
    q.rim = outfitdata::icon(PartKind::rim, items.rim);
    q.frontWheel = outfitdata::icon(PartKind::frontWheel, items.frontWheel);
    q.lowerArm = arm.lowerArm;
    q.upperArm = arm.upperArm;
    q.head = "Q" + std::to_string(slot) + "hoofd" + std::to_string(number) + ".png";
    q.torso = arm.torso;
    q.chair = outfitdata::icon(PartKind::chair, items.chair);
}

// Slot 1 takes its images from level1Looks(), other slots from their row in looks(). A slot
// without a row would keep empty image names, which parseLevelRecord refuses.
void dressOpponents(LevelRecord& r, int slot) {
    for (int q = 1; q <= 3; ++q) {
        OpponentFields fields = opponent(r, q);
        fields.as = "as1.png";
        fields.as2 = "as2.png";
        if (slot == 1) dress(fields, tables::level1Looks()[static_cast<std::size_t>(q) - 1]);
    }
    for (const tables::LookRow& row : tables::looks()) {
        if (row.slot != slot) continue;
        for (int q = 1; q <= 3; ++q) dress(opponent(r, q), row.opponents[static_cast<std::size_t>(q) - 1], slot, q);
    }
}

// A parked opponent gets only an offset, so its speeds keep the record's default of zero. The
// parked rows come second and would override the offset of an opponent listed in both tables.
void placeOpponents(LevelRecord& r, int slot) {
    for (const tables::RacingRow& row : tables::racing()) {
        if (row.slot != slot) continue;
        OpponentFields q = opponent(r, row.opponent);
        q.offset = row.offset;
        q.speed = row.speed;
    }
    for (const tables::ParkedRow& row : tables::parked()) {
        if (row.slot == slot) opponent(r, row.opponent).offset = row.offset;
    }
}

void setScenery(LevelRecord& r, const tables::SceneryRow& s) {
    r.background = s.background;
    r.scroll = s.scroll;
    r.finish = s.finish;
    r.startLegs = s.startLegs;
    r.startbody = s.startbody;
    // Scales 0..255 to 0..1, so 51 becomes 0.2; the double divisor prevents integer division.
    for (std::size_t i = 0; i < 3; ++i) r.backcolor[i] = s.backcolor[i] / 255.0;
}

void setTexts(LevelRecord& r, int slot) {
    for (const tables::TextRow& row : tables::texts()) {
        if (row.slot != slot) continue;
        r.wintext = row.wintext;
        r.loseText = row.loseText;
    }
}

// Both optionals are dereferenced unchecked: each id in levels() needs a row in slots(), with an
// area that has scenery, because the area minus 1 is the scenery index.
LevelRecord build(const tables::LevelRow& row) {
    const int slot = *slotOfId(row.id);
    LevelRecord r;
    r.length = row.length;
    r.introtext = row.introtext;
    r.prizeMoney = row.prizeMoney;
    r.prizeBalls = row.prizeBalls;
    r.balanceDensity = row.balanceDensity;
    r.startSound = row.startSound;
    setScenery(r, tables::scenery()[static_cast<std::size_t>(*areaOfSlot(slot)) - 1]);
    placeOpponents(r, slot);
    dressOpponents(r, slot);
    setTexts(r, slot);
    return r;
}

struct BuiltLevel {
    int id;
    LevelRecord record;
};

// The static list is filled once, even if several threads call first, and is not changed
// afterwards, so the pointers levelById hands out stay valid.
const std::vector<BuiltLevel>& builtLevels() {
    static const std::vector<BuiltLevel> levels = [] {
        std::vector<BuiltLevel> built;
        for (const tables::LevelRow& row : tables::levels()) built.push_back({row.id, build(row)});
        return built;
    }();
    return levels;
}

}  // namespace

std::span<const int> levelWriteOrder() {
    return kWriteOrder;
}

const LevelRecord* levelById(int id) {
    const auto& levels = builtLevels();
    const auto it = std::find_if(levels.begin(), levels.end(), [id](const BuiltLevel& l) { return l.id == id; });
    return it == levels.end() ? nullptr : &it->record;
}

// The slot is the row's position plus one: an id found in the third row has slot 3.
std::optional<int> slotOfId(int id) {
    const auto slots = tables::slots();
    const auto it = std::find_if(slots.begin(), slots.end(), [id](const tables::SlotRow& s) { return s.id == id; });
    if (it == slots.end()) return std::nullopt;
    return static_cast<int>(it - slots.begin()) + 1;
}

std::optional<int> idOfSlot(int slot) {
    const auto slots = tables::slots();
    // The lower bound matters for 0, which would pass the size test and then index before the
    // first row.
    if (slot < 1 || static_cast<std::size_t>(slot) > slots.size()) return std::nullopt;
    return slots[static_cast<std::size_t>(slot) - 1].id;
}

std::optional<int> areaOfSlot(int slot) {
    const auto slots = tables::slots();
    if (slot < 1 || static_cast<std::size_t>(slot) > slots.size()) return std::nullopt;
    return slots[static_cast<std::size_t>(slot) - 1].area;
}

namespace {

// An area's last race opens the next area.
struct Unlock {
    int slot;
    int levels;
};
// {5, 3} means that a first place at slot 5 raises `levels` to 3, which is also the area it opens.
constexpr std::array kUnlocks{Unlock{1, 2}, Unlock{5, 3}, Unlock{9, 4}, Unlock{13, 5}, Unlock{17, 6}, Unlock{21, 7}};

}  // namespace

// The maximum keeps a repeated win from lowering progress: slot 5 turns 2 into 3 but leaves 6 at
// 6.
int levelsAfterWin(int slot, int levels) {
    for (const Unlock& unlock : kUnlocks) {
        if (unlock.slot == slot) return std::max(levels, unlock.levels);
    }
    return levels;
}

// Searches the same table by area: 4 gives slot 9, while 1 and 8 occur in no row and give nullopt.
std::optional<int> slotOpening(int area) {
    for (const Unlock& unlock : kUnlocks) {
        if (unlock.levels == area) return unlock.slot;
    }
    return std::nullopt;
}

std::vector<int> idsOfArea(int area) {
    std::vector<int> ids;
    for (const tables::SlotRow& row : tables::slots()) {
        if (row.area == area) ids.push_back(row.id);
    }
    return ids;
}

std::string levelFileName(int id) {
    return "levelstructure" + std::to_string(id) + ".json";
}

LevelRecord levelFromJson(const nlohmann::json& stored, int id, std::ostream& log) {
    const LevelRecord* builtIn = levelById(id);
    // Checked before parsing, so an id without a record throws even when the stored JSON is good.
    if (!builtIn) throw std::out_of_range("level " + std::to_string(id) + " has no record");
    auto parsed = parseLevelRecord(stored);
    if (auto* level = std::get_if<LevelRecord>(&parsed)) return std::move(*level);
    log << levelFileName(id) << ": " << std::get<std::string>(parsed) << "; racing on the built-in level " << id
        << "\n";
    return *builtIn;
}

}  // namespace quorvane
