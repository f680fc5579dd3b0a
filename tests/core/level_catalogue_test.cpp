/*
 * Checks the career's fixed data: how level ids, slots and areas map onto each other, and what
 * each level record holds. An id names a level, a slot is its place in the career, and an area
 * groups neighbouring slots; the ids do not rise with the slots, so the tests go through the
 * lookup functions. Some tests hold rules for every level, others compare chosen rows with a
 * table. The last ones match the opponents' images against the outfit catalogue, so a change in
 * the shop's items can fail them too.
 */
#include "core/level_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "core/outfit_catalogue.h"

namespace quorvane {
namespace {

// One place in the career; slot and area are what the lookups must give for this id.
struct SlotCase {
    int id;
    int slot;
    int area;
};

// Lists every slot from 1 to 22 in order. The ids jump about: slot 3 is id 102, and slot 10 is id
// 10 although ids 11 to 14 come before it.
constexpr SlotCase kSlotCases[] = {
    {1, 1, 1},   {2, 2, 2},   {102, 3, 2}, {202, 4, 2}, {302, 5, 2}, {11, 6, 3},  {12, 7, 3},  {13, 8, 3},
    {14, 9, 3},  {10, 10, 4}, {16, 11, 4}, {17, 12, 4}, {18, 13, 4}, {15, 14, 5}, {19, 15, 5}, {20, 16, 5},
    {21, 17, 5}, {6, 18, 6},  {7, 19, 6},  {8, 20, 6},  {9, 21, 6},  {22, 22, 7},
};

TEST(LevelMap, IdsSlotsAndAreasMatchTheCareerOrder) {
    for (const SlotCase& c : kSlotCases) {
        EXPECT_EQ(slotOfId(c.id), c.slot) << c.id;
        EXPECT_EQ(idOfSlot(c.slot), c.id) << c.slot;
        EXPECT_EQ(areaOfSlot(c.slot), c.area) << c.slot;
        // The spin race has a slot and an area but no level record, so code that goes from a slot
        // to a record must expect null there.
        EXPECT_EQ(levelById(c.id) != nullptr, c.id != kSpinRaceId) << c.id;
    }
    // Ids in the gaps and just outside the known ones must give nothing at all, not the nearest
    // level; 103 lies right after the valid 102.
    for (int missing : {0, 3, 4, 5, 23, 103}) {
        EXPECT_EQ(slotOfId(missing), std::nullopt) << missing;
        EXPECT_EQ(levelById(missing), nullptr) << missing;
    }
    EXPECT_EQ(areaOfSlot(0), std::nullopt);
    EXPECT_EQ(areaOfSlot(23), std::nullopt);
    EXPECT_EQ(idsOfArea(2), (std::vector<int>{2, 102, 202, 302}));
    EXPECT_EQ(idsOfArea(5), (std::vector<int>{15, 19, 20, 21}));
    EXPECT_EQ(idsOfArea(7), std::vector<int>{kSpinRaceId});
    EXPECT_TRUE(idsOfArea(8).empty());
}

// The write order is neither the career order nor rising by id. It holds the 21 levels that have a
// record and leaves out the spin race.
TEST(LevelMap, WriteOrderCoversEveryLevelOnce) {
    const std::vector<int> expected{1, 2, 102, 202, 302, 6, 7, 8, 9, 10, 16, 17, 18, 11, 12, 13, 14, 15, 19, 20, 21};
    const auto order = levelWriteOrder();
    EXPECT_EQ(std::vector<int>(order.begin(), order.end()), expected);
    EXPECT_EQ(levelFileName(102), "levelstructure102.json");
}

// Gathers the separate Q fields of one opponent, so that the tests can loop over the three of them
// and compare whole arrays.
struct Opponent {
    int offset;
    std::array<int, 9> speed;
    std::array<std::string, 7> images;  // rim, front wheel, lower arm, upper arm, head, torso, chair
};

// Expects q from 1 to 3; any value other than 1 or 2 gives the third opponent.
Opponent opponent(const LevelRecord& r, int q) {
    switch (q) {
        case 1:
            return {r.Q1offset,
                    r.Q1speed,
                    {r.Q1rim, r.Q1frontWheel, r.Q1lowerArm, r.Q1upperArm, r.Q1head, r.Q1torso, r.Q1chair}};
        case 2:
            return {r.Q2offset,
                    r.Q2speed,
                    {r.Q2rim, r.Q2frontWheel, r.Q2lowerArm, r.Q2upperArm, r.Q2head, r.Q2torso, r.Q2chair}};
        default:
            return {r.Q3offset,
                    r.Q3speed,
                    {r.Q3rim, r.Q3frontWheel, r.Q3lowerArm, r.Q3upperArm, r.Q3head, r.Q3torso, r.Q3chair}};
    }
}

// An opponent counts as parked only when all nine speeds are zero. A single zero among others
// makes it a racing one, which then fails the check that racing speeds are all positive.
bool parked(const Opponent& q) {
    return std::ranges::all_of(q.speed, [](int s) { return s == 0; });
}

TEST(LevelCatalogue, EveryLevelKeepsTheRulesOfTheCareer) {
    std::set<std::string> wintexts;
    for (int id : levelWriteOrder()) {
        SCOPED_TRACE(id);
        const LevelRecord& r = *levelById(id);
        const int slot = *slotOfId(id);
        // Ties the track length to the last prize entry: level 1 has 750 there and so must be
        // 18750 long. Changing one of the two means changing the other.
        EXPECT_EQ(r.length, 25 * r.prizeMoney[4]);
        int racing = 0;
        for (int q = 1; q <= 3; ++q) {
            const Opponent o = opponent(r, q);
            if (parked(o)) {
                // An opponent that never moves has to stand at least 1600 away by its offset.
                EXPECT_GE(o.offset, 1600) << "Q" << q;
            } else {
                ++racing;
                EXPECT_TRUE(std::ranges::all_of(o.speed, [](int s) { return s > 0; })) << "Q" << q;
            }
            EXPECT_TRUE(std::ranges::none_of(o.images, &std::string::empty)) << "Q" << q;
        }
        // All three opponents race in slots 1, 5, 9, 13, 17 and 21, which are the last slots of
        // areas 1 to 6; for slot 5, (5 - 1) % 4 is 0. In every other slot exactly one of them
        // races.
        const bool fullField = slot == 1 || (slot > 1 && (slot - 1) % 4 == 0);
        EXPECT_EQ(racing, fullField ? 3 : 1);
        // A zero in this prize entry is accepted only where no more than one opponent races.
        if (r.prizeMoney[2] == 0) {
            EXPECT_LE(racing, 1);
        }
        EXPECT_EQ(r.Q1as, "as1.png");
        EXPECT_EQ(r.Q3as2, "as2.png");
        EXPECT_FALSE(r.loseText.empty());
        // The set lives across the whole loop, and insert reports false in second when an earlier
        // level already used the text.
        EXPECT_TRUE(wintexts.insert(r.wintext).second) << "win text used twice";
    }
}

// The expected start offset and nine speeds of opponent q in the level with this id.
struct RacingCase {
    int id;
    int q;
    int offset;
    std::array<int, 9> speed;
};

// An empty speed list fills all nine places with zero, so the last three rows describe parked
// opponents.
constexpr RacingCase kRacingCases[] = {
    {1, 1, -75, {120, 500, 700, 600, 590, 560, 630, 700, 600}},
    {1, 3, 75, {100, 580, 540, 650, 800, 640, 590, 550, 540}},
    {302, 3, -30, {300, 840, 870, 880, 830, 800, 840, 848, 880}},
    {17, 3, 100, {800, 1020, 1220, 1270, 1320, 1320, 1370, 1320, 1270}},
    {9, 2, -90, {1220, 1620, 1970, 1870, 1770, 1670, 1570, 1470, 1370}},
    {12, 3, 1600, {}},
    {10, 2, 10000, {}},
    {6, 1, 9000, {}},
};

TEST(LevelCatalogue, OpponentsStartAndDriveAsTabled) {
    for (const RacingCase& c : kRacingCases) {
        // The ids in the table must belong to levels with a record, as the pointer is dereferenced
        // straight away.
        const Opponent o = opponent(*levelById(c.id), c.q);
        EXPECT_EQ(o.offset, c.offset) << c.id << " Q" << c.q;
        EXPECT_EQ(o.speed, c.speed) << c.id << " Q" << c.q;
    }
}

struct SceneryCase {
    int area;
    const char* background;
    const char* scroll;
    const char* finish;
    const char* startLegs;
    std::array<int, 3> backcolor;
};

// The numbers in the file names do not follow the area: area 5 uses achter6.png, and areas 3 and 4
// share one scroll image. Area 7 has no row because its only race has no level record.
constexpr SceneryCase kSceneryCases[] = {
    {1, "achter.png", "achterscroll.png", "finish1.png", "startl1.png", {63, 216, 255}},
    {2, "achter2.png", "achterscroll2.png", "finish2.png", "startl2.png", {255, 184, 0}},
    {3, "achter3.png", "achterscroll3.png", "finish3.png", "startl4.png", {163, 163, 163}},
    {4, "achter4.png", "achterscroll3.png", "finish7.png", "startl3.png", {255, 110, 2}},
    {5, "achter6.png", "achterscroll4.png", "finish6.png", "startl5.png", {41, 136, 204}},
    {6, "achter1.png", "achterscroll1.png", "finish4.png", "startl6.png", {52, 28, 81}},
};

TEST(LevelCatalogue, SceneryFollowsTheArea) {
    for (const SceneryCase& c : kSceneryCases) {
        for (int id : idsOfArea(c.area)) {
            SCOPED_TRACE(id);
            const LevelRecord& r = *levelById(id);
            EXPECT_EQ(r.background, c.background);
            EXPECT_EQ(r.scroll, c.scroll);
            EXPECT_EQ(r.finish, c.finish);
            EXPECT_EQ(r.startLegs, c.startLegs);
            // The table gives colours from 0 to 255 while the record holds fractions, so 63 is
            // compared as 63 / 255, about 0.247.
            for (std::size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(r.backcolor[i], c.backcolor[i] / 255.0);
        }
    }
}

TEST(LevelCatalogue, PrizesTextsAndSoundsOfTheCareerTable) {
    const LevelRecord& first = *levelById(1);
    EXPECT_EQ(first.introtext, "Sunrise Retirement");
    EXPECT_EQ(first.prizeMoney, (std::array<int, 5>{1000, 500, 250, 50, 750}));
    EXPECT_EQ(first.startSound, "snap.mp3");
    EXPECT_DOUBLE_EQ(first.balanceDensity, 0.25);
    // Id 9 sits in slot 21, which makes it the last level of the career that has a record.
    const LevelRecord& last = *levelById(9);
    EXPECT_EQ(last.length, 62500);
    EXPECT_EQ(last.prizeBalls, (std::array<int, 4>{5, 4, 3, 2}));
    EXPECT_DOUBLE_EQ(last.balanceDensity, 0.6);
    EXPECT_EQ(levelById(14)->startSound, "horn.mp3");
    EXPECT_EQ(levelById(21)->introtext, "Arctic Drift");

    auto lower = [](std::string s) {
        // The character is taken as unsigned because std::tolower is undefined for negative
        // values, which a plain char can hold for letters outside ASCII.
        std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    EXPECT_NE(lower(first.wintext).find("world tour"), std::string::npos);
    EXPECT_NE(lower(first.wintext).find("death"), std::string::npos);
    EXPECT_NE(lower(last.wintext).find("beat death"), std::string::npos);
}

// Level 1 is checked by exact names, since the shop item rule in the test below starts at slot 2.
// The names stand in the image order given at Opponent, and all three opponents share the same rim
// and front wheel.
TEST(LevelCatalogue, LevelOneOpponentsWearTheirOwnImages) {
    const LevelRecord& r = *levelById(1);
    const std::array<std::array<std::string, 7>, 3> expected{{
        {"velg7.png", "voorwiel1.png", "oarm2.png", "barm2.png", "Q1hoofd1.png", "torso2.png", "kar1.png"},
        {"velg7.png", "voorwiel1.png", "oarm4.png", "barm4.png", "Q1hoofd2.png", "torso4.png", "kar2.png"},
        {"velg7.png", "voorwiel1.png", "oarm3.png", "barm3.png", "Q1hoofd3.png", "torso3.png", "kar3.png"},
    }};
    for (int q = 1; q <= 3; ++q) EXPECT_EQ(opponent(r, q).images, expected[q - 1]) << "Q" << q;
}

// Shop items are numbered from 1, so the loop includes itemCount itself.
std::set<std::string> icons(PartKind kind) {
    std::set<std::string> names;
    for (int n = 1; n <= outfitdata::itemCount(kind); ++n) names.emplace(outfitdata::icon(kind, n));
    return names;
}

// Both arm parts and the torso, images 2, 3 and 5, must come from one and the same arm item; parts
// mixed from two items do not count, even if each is sold.
bool isArmRow(const Opponent& o) {
    for (int n = 1; n <= outfitdata::itemCount(PartKind::arm); ++n) {
        const ArmImages arm = outfitdata::armImages(n);
        if (o.images[2] == arm.lowerArm && o.images[3] == arm.upperArm && o.images[5] == arm.torso) {
            return true;
        }
    }
    return false;
}

TEST(LevelCatalogue, LaterOpponentsWearShopItemsOfTheirAreasTier) {
    const auto rims = icons(PartKind::rim);
    const auto wheels = icons(PartKind::frontWheel);
    const auto chairs = icons(PartKind::chair);
    for (int slot = 2; slot <= 21; ++slot) {
        SCOPED_TRACE(slot);
        const LevelRecord& r = *levelById(*idOfSlot(slot));
        // The tier is one below the area: slot 2 in area 2 asks for names starting with X1, slot
        // 21 in area 6 for X5.
        const std::string tier = "X" + std::to_string(*areaOfSlot(slot) - 1);
        int rimsOfTier = 0;
        for (int q = 1; q <= 3; ++q) {
            const Opponent o = opponent(r, q);
            EXPECT_TRUE(rims.contains(o.images[0])) << o.images[0];
            EXPECT_TRUE(wheels.contains(o.images[1])) << o.images[1];
            EXPECT_TRUE(isArmRow(o)) << o.images[2];
            // Head images are named by slot and not by id, so level 102 in slot 3 has Q3hoofd1.png
            // for its first opponent.
            EXPECT_EQ(o.images[4], "Q" + std::to_string(slot) + "hoofd" + std::to_string(q) + ".png");
            EXPECT_TRUE(chairs.contains(o.images[6])) << o.images[6];
            if (o.images[0].starts_with(tier)) ++rimsOfTier;
        }
        // Two of the three rims must be of the area's own tier; the third may be any rim from the
        // shop.
        EXPECT_GE(rimsOfTier, 2);
    }
}

}  // namespace
}  // namespace quorvane
