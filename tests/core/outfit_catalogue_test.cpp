/*
 * Pins the outfit catalogue from three sides: the stats, images and names looked up by part kind
 * and item number, the boosts, and the JSON lists that outfitdata::toJson exports. Lookups count
 * items from 1, while the exported lists count from 0, so item 21 sits at index 20. kKindCases
 * holds the expected item count of each kind and drives both the range checks and the search for
 * display names in the export. The remaining tests compare sampled values with literals.
 */
#include "core/outfit_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/item_names.h"

namespace quorvane {
namespace {

// Expected size of one part kind, and whether its grip has to be 0 throughout.
struct KindCase {
    PartKind kind;
    int items;
    bool gripless;  // arm outfits, heads and chairs carry no grip
};

constexpr KindCase kKindCases[] = {
    {PartKind::rim, 30, false},        {PartKind::arm, 18, true},   {PartKind::head, 24, true},
    {PartKind::frontWheel, 21, false}, {PartKind::chair, 24, true},
};

TEST(OutfitCatalogue, EveryKindHasItsItemsWithAFreeStandardPart) {
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        EXPECT_EQ(outfitdata::itemCount(c.kind), c.items);
        // Item 1 is the standard part, so it has to cost nothing.
        EXPECT_EQ(outfitdata::stat(c.kind, Stat::cost, 1), 0);
        for (int n = 1; n <= c.items; ++n) {
            EXPECT_GT(outfitdata::stat(c.kind, Stat::speed, n), 0) << n;
            EXPECT_GT(outfitdata::stat(c.kind, Stat::weight, n), 0) << n;
            // Only the gripless kinds are checked here; for rims and front wheels a grip of 0
            // would pass unnoticed in this loop.
            if (c.gripless) {
                EXPECT_EQ(outfitdata::stat(c.kind, Stat::grip, n), 0) << n;
            }
            EXPECT_FALSE(itemName(c.kind, n).empty()) << n;
        }
        // Both neighbours of the valid range have to throw. For rims these are 0 and 31, so an
        // off-by-one in the lookup shows at either end.
        EXPECT_THROW(outfitdata::stat(c.kind, Stat::speed, 0), std::out_of_range);
        EXPECT_THROW(outfitdata::stat(c.kind, Stat::speed, c.items + 1), std::out_of_range);
        EXPECT_THROW(itemName(c.kind, c.items + 1), std::out_of_range);
    }
}

struct StatCase {
    PartKind kind;
    Stat stat;
    int n;
    int expected;
};

// Samples rather than full tables: they reach first, middle and last items, so a shifted or
// swapped list is likely to show. The cost of chair 24 and the speed of arm 18 are the last
// entries of their lists.
constexpr StatCase kStatCases[] = {
    {PartKind::rim, Stat::speed, 1, 15},        {PartKind::rim, Stat::grip, 21, 68},
    {PartKind::rim, Stat::weight, 12, 9},       {PartKind::rim, Stat::cost, 30, 200000},
    {PartKind::arm, Stat::speed, 18, 30},       {PartKind::arm, Stat::weight, 16, 10},
    {PartKind::arm, Stat::cost, 11, 29000},     {PartKind::head, Stat::speed, 23, 14},
    {PartKind::head, Stat::weight, 16, 18},     {PartKind::head, Stat::cost, 19, 23500},
    {PartKind::frontWheel, Stat::grip, 1, 11},  {PartKind::frontWheel, Stat::grip, 16, 33},
    {PartKind::frontWheel, Stat::cost, 7, 900}, {PartKind::chair, Stat::speed, 24, 45},
    {PartKind::chair, Stat::weight, 14, 19},    {PartKind::chair, Stat::cost, 24, 500000},
};

TEST(OutfitCatalogue, ValuesMatchTheShopTables) {
    for (const StatCase& c : kStatCases) {
        EXPECT_EQ(outfitdata::stat(c.kind, c.stat, c.n), c.expected)
            << "kind " << static_cast<int>(c.kind) << " item " << c.n;
    }
}

TEST(OutfitCatalogue, RaceImagesMatchTheShopTables) {
    EXPECT_EQ(outfitdata::icon(PartKind::rim, 1), "X0velg0.png");
    EXPECT_EQ(outfitdata::icon(PartKind::rim, 5), "Q2velg1.png");
    EXPECT_EQ(outfitdata::icon(PartKind::head, 24), "X5hoofd3.png");
    EXPECT_EQ(outfitdata::icon(PartKind::frontWheel, 21), "X5voorwiel3.png");
    EXPECT_EQ(outfitdata::icon(PartKind::chair, 6), "kar6.png");
    // An arm outfit is drawn from three images, which is why it has a lookup of its own and why
    // icon throws for PartKind::arm below.
    const ArmImages stealth = outfitdata::armImages(11);
    EXPECT_EQ(stealth.upperArm, "barmzwart.png");
    EXPECT_EQ(stealth.lowerArm, "X3oarm1.png");
    EXPECT_EQ(stealth.torso, "torsozwart.png");
    EXPECT_THROW(outfitdata::icon(PartKind::arm, 1), std::invalid_argument);
}

// A part has a full name and a form for the shop list. The two may differ, as with rim 2, so each
// lookup is checked on its own.
TEST(OutfitCatalogue, NamesKeepTheirShopForms) {
    EXPECT_EQ(itemName(PartKind::rim, 2), "Golden Powdercoat");
    EXPECT_EQ(shopListName(PartKind::rim, 2), "Golden Coat");
    EXPECT_EQ(shopListName(PartKind::rim, 30), "Diamonds 4Ever");
    EXPECT_EQ(shopListName(PartKind::arm, 1), "Stand'rd Steve");
    EXPECT_EQ(shopListName(PartKind::arm, 2), "Blue Suit");
    EXPECT_EQ(itemName(PartKind::head, 16), "Fleshless");  // stored with a trailing blank
    EXPECT_EQ(itemName(PartKind::chair, 18), "Santa's Sports Car");
    EXPECT_EQ(shopListName(PartKind::chair, 18), "Santa's Car");
}

TEST(OutfitCatalogue, NamesShowWithoutBlanksAtTheirEnds) {
    for (const PartKind kind : {PartKind::rim, PartKind::arm, PartKind::head, PartKind::frontWheel, PartKind::chair}) {
        for (int n = 1; n <= outfitdata::itemCount(kind); ++n) {
            for (const std::string_view name : {itemName(kind, n), shopListName(kind, n)}) {
                // An empty name passes here; that itemName is never empty is checked with the item
                // counts above.
                EXPECT_FALSE(!name.empty() && (name.front() == ' ' || name.back() == ' '))
                    << static_cast<int>(kind) << " " << n << ": '" << name << "'";
            }
        }
    }
}

TEST(OutfitCatalogue, BoostsFireOnlyWhereTheyDrive) {
    // These boosts carry no count, speed or time. The three values have to be zero together or
    // positive together, so a boost with a speed but no time would fail.
    const std::set<int> flagOrPrizeBoosts{3, 4, 5, 6, 10, 14};
    for (int n = 1; n <= outfitdata::kBoostItems; ++n) {
        const Boost& b = outfitdata::boost(n);
        SCOPED_TRACE(std::string(b.title));
        const bool fired = !flagOrPrizeBoosts.contains(n);
        EXPECT_EQ(b.count > 0, fired);
        EXPECT_EQ(b.speed > 0, fired);
        EXPECT_EQ(b.time > 0, fired);
        // Bounds on the text length in bytes; a description that is cut off or run together falls
        // outside them.
        EXPECT_GE(b.description.size(), 66u);
        EXPECT_LE(b.description.size(), 167u);
        EXPECT_EQ(b.icon, "boost" + std::to_string(n) + ".png");
    }
    const Boost& stick = outfitdata::boost(9);
    EXPECT_EQ(stick.title, "Walking Stick");
    // Boost 9 costs nothing, and it is also the boost that a fresh save record owns and has
    // equipped.
    EXPECT_EQ(stick.costs, 0);
    EXPECT_DOUBLE_EQ(stick.time, 2.5);
    EXPECT_EQ(outfitdata::boost(8).costs, 8);
    EXPECT_EQ(outfitdata::boost(11).speed, 300);
    EXPECT_EQ(outfitdata::boost(13).count, 5);
    EXPECT_THROW(outfitdata::boost(15), std::out_of_range);
}

TEST(OutfitdataJson, HoldsExactlyTheListsWithTheirLengths) {
    // Lengths are part of the format and need not equal the item count: armfrictie has 20 entries
    // for 18 arm outfits, hoofdfrictie 35 for 24 heads and karfrictie 45 for 24 chairs.
    const std::pair<const char*, std::size_t> expected[] = {
        {"velgspeed", 30},       {"velgfrictie", 30},      {"velggewicht", 30},   {"velgkosten", 30},
        {"velgicon", 30},        {"velggrootte", 53},      {"armspeed", 18},      {"armfrictie", 20},
        {"armgewicht", 18},      {"armkosten", 18},        {"barmicon", 18},      {"oarmicon", 18},
        {"torsoicon", 18},       {"hoofdspeed", 24},       {"hoofdfrictie", 35},  {"hoofdgewicht", 24},
        {"hoofdkosten", 24},     {"hoofdicon", 24},        {"voorwielspeed", 21}, {"voorwielfrictie", 21},
        {"voorwielgewicht", 21}, {"voorwielkosten", 21},   {"voorwielicon", 21},  {"karspeed", 24},
        {"karfrictie", 45},      {"kargewicht", 24},       {"karkosten", 24},     {"karicon", 24},
        {"boosttitle", 14},      {"boostdescription", 14}, {"boostcosts", 14},    {"boostspeed", 14},
        {"boosttime", 14},       {"boostcount", 14},       {"boosticon", 14},
    };
    const nlohmann::json j = outfitdata::toJson();
    // Equal size together with the presence of each distinct name below rules out additional lists
    // as well as absent ones.
    EXPECT_EQ(j.size(), std::size(expected));
    for (const auto& [name, length] : expected) {
        // This has to stop the test on failure, because operator[] on a const json object must not
        // be given a key that is absent.
        ASSERT_TRUE(j.contains(name)) << name;
        EXPECT_TRUE(j[name].is_array()) << name;
        EXPECT_EQ(j[name].size(), length) << name;
    }
    // Index 20 is rim 21, whose grip of 68 also stands in kStatCases.
    EXPECT_EQ(j["velgfrictie"][20], 68);
    EXPECT_EQ(j["torsoicon"][10], "torsozwart.png");
    EXPECT_EQ(j["boosttime"][8], 2.5);
    // The padding entries past the last item are covered too, since the whole list has to be 0.
    for (const char* gripless : {"armfrictie", "hoofdfrictie", "karfrictie"}) {
        EXPECT_TRUE(std::ranges::all_of(j[gripless], [](const auto& v) { return v == 0; })) << gripless;
    }
}

TEST(OutfitdataJson, RimSizesComeInTheirRuns) {
    // The runs are one 1, nineteen 0s, nine 10s, four 0s, eight 10s, four 0s and eight 3s, which
    // makes 53 entries. Changing the length of a run shifts all that follows it.
    const std::vector<int> expected = {1,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0, 0, 0, 0, 0,  0,  0,
                                       0,  0,  10, 10, 10, 10, 10, 10, 10, 10, 10, 0, 0, 0, 0, 10, 10, 10,
                                       10, 10, 10, 10, 10, 0,  0,  0,  0,  3,  3,  3, 3, 3, 3, 3,  3};
    EXPECT_EQ(outfitdata::toJson()["velggrootte"].get<std::vector<int>>(), expected);
}

TEST(OutfitdataJson, CarriesNoDisplayNames) {
    const nlohmann::json j = outfitdata::toJson();
    // Collects the strings of all lists into one set, boost titles and descriptions included, so a
    // name is found whichever list it slipped into.
    std::set<std::string> strings;
    for (const auto& [name, list] : j.items()) {
        for (const auto& v : list) {
            if (v.is_string()) strings.insert(v.get<std::string>());
        }
    }
    for (const KindCase& c : kKindCases) {
        for (int n = 1; n <= c.items; ++n) {
            // Only a whole string counts as a match; a name that occurs inside a longer text is
            // not reported. The set is keyed by std::string, hence the conversion from the name.
            EXPECT_FALSE(strings.contains(std::string(itemName(c.kind, n)))) << itemName(c.kind, n);
            EXPECT_FALSE(strings.contains(std::string(shopListName(c.kind, n))));
        }
    }
}

}  // namespace
}  // namespace quorvane
