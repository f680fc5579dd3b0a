/*
 * Holds the built-in equipment and boost data as constant arrays and hands out each array as a
 * read-only span. Row order is the key to the data: item numbers count from 1, so item n is row n
 * - 1, and the owned flags, the equipped items and the number of open shop rows all rest on it.
 * Inserting or moving a row in the middle therefore changes which item a saved number means. Rows
 * are aggregates filled by position, so two swapped whole numbers still compile. The arrays and
 * the literals they point to last as long as the program, so spans and views taken from them stay
 * valid.
 */
#include "core/outfit_tables.h"

#include <array>

namespace quorvane::outfit_tables {
namespace {

// clang-format off
constexpr std::array<PartRow, 30> kRim{{
    // name, shop list name, speed, grip, weight, cost, race image
    {"Standard Steve", "Stand'rd Steve", 15, 20, 2, 0, "X0velg0.png"},
    {"Golden Powdercoat", "Golden Coat", 18, 23, 4, 6000, "X1velg1.png"},
    {"Spinnin' Rim", "Spinnin' Rim", 16, 21, 3, 3000, "X1velg4.png"},
    {"Rama", "Rama", 20, 19, 3, 9500, "X1velg5.png"},
    {"Dakota", "Dakota", 20, 18, 2, 9000, "Q2velg1.png"},
    {"Wheels o' Wood", "Wheels o' Wood", 19, 20, 3, 8000, "X1velg3.png"},
    {"Black Buffalo", "Black Buffalo", 21, 23, 4, 10000, "X1velg2.png"},
    {"Raksha", "Raksha", 23, 25, 4, 12000, "X2velg3.png"},
    {"Redbald", "Redbald", 25, 23, 5, 14000, "X2velg1.png"},
    {"Dagda", "Dagda", 26, 21, 7, 24000, "X2velg4.png"},
    {"Scarlet", "Scarlet", 27, 25, 8, 25000, "X2velg6.png"},
    {"King's Cross", "King's Cross", 27, 26, 9, 26000, "X2velg5.png"},
    {"Doncaster", "Doncaster", 28, 25, 10, 30000, "Q6velg2.png"},
    {"Richard's Rim", "Richard's Rim", 29, 26, 10, 40000, "X2velg2.png"},
    {"Rising Sun", "Rising Sun", 28, 27, 9, 34000, "X3velg5.png"},
    {"Peacer", "Peacer", 31, 23, 10, 45000, "X3velg4.png"},
    {"Shuri Fury", "Shuri Fury", 32, 25, 12, 50000, "X3velg3.png"},
    {"Barbed Bones", "Barbed Bones", 30, 28, 8, 46000, "X3velg2.png"},
    {"Twister", "Twister", 33, 27, 12, 52000, "X3velg1.png"},
    {"Inferno", "Inferno", 33, 34, 13, 55000, "X3velg6.png"},
    {"Ice Teeth", "Ice Teeth", 32, 68, 9, 58000, "X4velg5.png"},
    {"In Chains", "In Chains", 33, 70, 14, 60000, "X4velg1.png"},
    {"Dawson", "Dawson", 34, 62, 13, 75000, "X4velg4.png"},
    {"Brisk Bauble", "Brisk Bauble", 35, 65, 16, 98000, "X4velg3.png"},
    {"Jumpin' Jet", "Jumpin' Jet", 35, 61, 16, 99000, "X4velg2.png"},
    {"Spark", "Spark", 37, 32, 17, 120000, "X5velg5.png"},
    {"Breackneck", "Breackneck", 38, 34, 19, 150000, "X5velg1.png"},
    {"Flash", "Flash", 38, 29, 19, 150000, "X5velg2.png"},
    {"Goldrush", "Goldrush", 40, 35, 19, 190000, "X5velg3.png"},
    {"Diamonds Forever", "Diamonds 4Ever", 41, 29, 20, 200000, "X5velg4.png"},
}};

// An arm row has no grip column: its second number is the weight, where a PartRow has grip, so a
// row copied from another table lands in the wrong columns. The pictures cannot be worked out from
// the item number. Item 9 takes the torso of item 3, item 14 shares upper arm and torso with item
// 3 but has its own lower arm, and item 16 shares just the upper arm. Prices never fall from one
// row to the next; the first three, at 0, 1000 and 1000, are the ones open in the first area.
constexpr std::array<ArmRow, 18> kArm{{
    // name, shop list name, speed, weight, cost, {upper arm, lower arm, torso}; grip is 0 for all
    {"Standard Steve", "Stand'rd Steve", 10, 1, 0, {"barm1.png", "oarm1.png", "torso1.png"}},
    {"Blue Suit", "Blue Suit", 11, 1, 1000, {"barm2.png", "oarm2.png", "torso2.png"}},
    {"Red Suit", "Red Suit", 11, 1, 1000, {"barm3.png", "oarm3.png", "torso3.png"}},
    {"Black Bling", "Black Bling", 12, 2, 4000, {"Q4barm1.png", "Q4oarm1.png", "Q4torso1.png"}},
    {"Bull Body", "Bull Body", 13, 2, 6000, {"X1barm1.png", "X1oarm1.png", "X1torso1.png"}},
    {"Buffalo Body", "Buffalo Body", 14, 2, 7500, {"X1barm2.png", "X1oarm2.png", "X1torso2.png"}},
    {"Chainmail", "Chainmail", 16, 4, 11000, {"Q6barm3.png", "X2oarm1.png", "X2torso1.png"}},
    {"Alluring Armor", "Alluring Armor", 18, 4, 15000, {"X2barm2.png", "X2oarm2.png", "X2torso2.png"}},
    {"King's Costume", "King's Costume", 19, 5, 17000, {"Q6barm1.png", "Q6oarm1.png", "torso3.png"}},
    {"Kimono", "Kimono", 20, 5, 20000, {"X3barm3.png", "X3oarm3.png", "X3torso3.png"}},
    {"Stealth Suit", "Stealth Suit", 21, 6, 29000, {"barmzwart.png", "X3oarm1.png", "torsozwart.png"}},
    {"Body of Bones", "Body of Bones", 22, 5, 30000, {"X3barm2.png", "X3oarm2.png", "X3torso2.png"}},
    {"Warm Wardrobe", "Warm Wardrobe", 22, 7, 40000, {"X4barm3.png", "X4oarm3.png", "X4torso3.png"}},
    {"Santa Style", "Santa Style", 23, 7, 45000, {"barm3.png", "oarm18.png", "torso3.png"}},
    {"The Captain", "The Captain", 24, 8, 50000, {"X4barm2.png", "X4oarm2.png", "X4torso2.png"}},
    {"Red Ride", "Red Ride", 27, 10, 95000, {"barm3.png", "X5oarm2.png", "X5torso2.png"}},
    {"Maciste", "Maciste", 28, 9, 100000, {"X5barm3.png", "X5oarm3.png", "X5torso3.png"}},
    {"Furry Fashion", "Furry Fashion", 30, 10, 120000, {"X5barm1.png", "X5oarm1.png", "X5torso1.png"}},
}};

// The size is written out, so with fewer than 24 rows the array still compiles and fills up with
// empty names and zeros, and a cost of 0 passes the price check in canBuy. Change the size
// together with the rows, and with it the open-row counts in part_kinds.cpp, which end at the full
// length of each table. Prices do not strictly follow the order here: item 4 costs 800 and item 5
// costs 700. Grip is 0 in every row, while weight runs from 4 to 40, further than for any other
// kind.
constexpr std::array<PartRow, 24> kHead{{
    // name, shop list name, speed, grip, weight, cost, race image
    {"Standard Steve", "Stand'rd Steve", 5, 0, 4, 0, "X0hoofd0.png"},
    {"Weeper", "Weeper", 5, 0, 6, 500, "X1hoofd7.png"},
    {"Mouthpiece", "Mouthpiece", 6, 0, 5, 600, "X1hoofd6.png"},
    {"Cobra", "Cobra", 7, 0, 6, 800, "X1hoofd3.png"},
    {"Lawman", "Lawman", 6, 0, 7, 700, "X1hoofd4.png"},
    {"Quiet Elk", "Quiet Elk", 7, 0, 8, 1000, "X1hoofd1.png"},
    {"Prairie Tom", "Prairie Tom", 7, 0, 8, 1000, "X1hoofd5.png"},
    {"Nelson", "Nelson", 6, 0, 7, 900, "X1hoofd2.png"},
    {"Tuck", "Tuck", 8, 0, 9, 1500, "X2hoofd3.png"},
    {"Little John", "Little John", 9, 0, 13, 4500, "X2hoofd1.png"},
    {"Dale", "Dale", 8, 0, 14, 2500, "X2hoofd4.png"},
    {"Arthur", "Arthur", 9, 0, 16, 5000, "X2hoofd2.png"},
    {"Dr. Fung", "Dr. Fung", 10, 0, 19, 9000, "X3hoofd3.png"},
    {"Fu Chang", "Fu Chang", 10, 0, 21, 9000, "X3hoofd4.png"},
    {"Shinto", "Shinto", 11, 0, 24, 13000, "X3hoofd1.png"},
    {"Fleshless ", "Fleshless ", 11, 0, 18, 12000, "X3hoofd2.png"},
    {"Freezum", "Freezum", 10, 0, 25, 16000, "X4hoofd3.png"},
    {"Nelvana", "Nelvana", 11, 0, 30, 20000, "X4hoofd4.png"},
    {"Santa", "Santa", 12, 0, 29, 23500, "X4hoofd1.png"},
    {"Nemo", "Nemo", 12, 0, 32, 25000, "X4hoofd2.png"},
    {"Samson", "Samson", 13, 0, 34, 35000, "X5hoofd4.png"},
    {"Panama", "Panama", 13, 0, 38, 50000, "X5hoofd1.png"},
    {"Ares", "Ares", 14, 0, 36, 70000, "X5hoofd2.png"},
    {"Romeo", "Romeo", 14, 0, 40, 75000, "X5hoofd3.png"},
}};

// Grip peaks in the middle of this table: items 14 to 16 hold 30, 31 and 33, and item 17 drops
// back to 17 although it costs more. Those three open with the fifth area, whose row count is 16,
// so moving them would break the match with that area. Many names also occur among the rims but at
// other numbers: Spinnin' Rim is front wheel 2 and rim 3, so an item number means nothing without
// its part kind.
constexpr std::array<PartRow, 21> kFrontWheel{{
    // name, shop list name, speed, grip, weight, cost, race image
    {"Standard Steve", "Stand'rd Steve", 5, 11, 1, 0, "X0voorwiel0.png"},
    {"Spinnin' Rim", "Spinnin' Rim", 6, 8, 1, 200, "X1voorwiel4.png"},
    {"Wheels o' Wood", "Wheels o' Wood", 6, 9, 2, 350, "X1voorwiel2.png"},
    {"Spurs", "Spurs", 7, 13, 1, 500, "X1voorwiel1.png"},
    {"Black Buffalo", "Black Buffalo", 7, 14, 2, 500, "X1voorwiel3.png"},
    {"Metal Madness", "Metal Madness", 8, 15, 2, 1200, "X2voorwiel1.png"},
    {"Spinnin' Steel", "Spinnin' Steel", 7, 12, 3, 900, "X2voorwiel2.png"},
    {"Redbald", "Redbald", 8, 14, 3, 1600, "X2voorwiel5.png"},
    {"Richard's Rim", "Richard's Rim", 9, 18, 4, 2500, "X2voorwiel3.png"},
    {"King's Cross", "King's Cross", 9, 17, 4, 3000, "X2voorwiel4.png"},
    {"Peacer", "Peacer", 11, 18, 5, 4000, "X3voorwiel2.png"},
    {"Shuri Fury", "Shuri Fury", 11, 20, 6, 5000, "X3voorwiel1.png"},
    {"Inferno", "Inferno", 12, 22, 6, 6000, "X3voorwiel6.png"},
    {"In Chains", "In Chains", 12, 30, 6, 9000, "X4voorwiel1.png"},
    {"Dawson", "Dawson", 11, 31, 7, 8000, "X4voorwiel3.png"},
    {"Jumpin' Jet", "Jumpin' Jet", 12, 33, 8, 10000, "X4voorwiel2.png"},
    {"Breackneck", "Breackneck", 13, 17, 9, 12000, "X5voorwiel5.png"},
    {"Black Beam", "Black Beam", 13, 19, 9, 15000, "X5voorwiel2.png"},
    {"Flash", "Flash", 13, 20, 9, 17000, "X5voorwiel1.png"},
    {"Goldrush", "Goldrush", 14, 21, 10, 18000, "X5voorwiel4.png"},
    {"Diamonds Forever", "Diamonds 4Ever", 14, 19, 10, 20000, "X5voorwiel3.png"},
}};

// The first area opens one chair and the second opens items 2 to 5, at 12000, 11000, 9000 and
// 19000, so the next row is not the next price. A later row is not better in every column either.
// Buying item 4 after item 2 leaves the best speed at 19, since 17 does not beat it, but raises
// the best weight from 3 to 7. Long names have a shorter shop form, and the two are separate texts
// that must be edited together.
constexpr std::array<PartRow, 24> kChair{{
    // name, shop list name, speed, grip, weight, cost, race image
    {"Standard Steve", "Stand'rd Steve", 15, 0, 2, 0, "X0kar0.png"},
    {"Rich Rider", "Rich Rider", 19, 0, 3, 12000, "X1kar4.png"},
    {"Safety Car", "Safety Car", 19, 0, 3, 11000, "X1kar3.png"},
    {"Quarry", "Quarry", 17, 0, 7, 9000, "X1kar5.png"},
    {"Go-Cart", "Go-Cart", 21, 0, 3, 19000, "X1kar1.png"},
    {"Tomahawk Trolley", "Tomahawk", 20, 0, 4, 15000, "kar6.png"},
    {"Rodeo Ride", "Rodeo Ride", 21, 0, 4, 18000, "X1kar2.png"},
    {"Barren Buggy", "Barren Buggy", 23, 0, 4, 28000, "Q2kar2.png"},
    {"Horseshoe Hitch", "Horseshoe", 25, 0, 5, 45000, "X2kar1.png"},
    {"Chariot", "Chariot", 27, 0, 8, 52000, "X2kar2.png"},
    {"Chaising Stallion", "Stallion", 28, 0, 9, 60000, "Q6kar3.png"},
    {"Emperor's Express", "Emperor's Exp.", 30, 0, 9, 70000, "X3kar1.png"},
    {"Katana Cart", "Katana Cart", 32, 0, 12, 96000, "X3kar3.png"},
    {"The Last Ride", "The Last Ride", 28, 0, 19, 69000, "X3kar4.png"},
    {"Black Dragon", "Black Dragon", 33, 0, 12, 100000, "X3kar2.png"},
    {"Cold Clunker", "Cold Clunker", 34, 0, 13, 120000, "X4kar4.png"},
    {"Bumpy Boat", "Bumpy Boat", 34, 0, 14, 130000, "X4kar3.png"},
    {"Santa's Sports Car", "Santa's Car", 33, 0, 15, 165000, "X4kar1.png"},
    {"The Aeronaut", "The Aeronaut", 35, 0, 16, 175000, "X4kar2.png"},
    {"Red Rider", "Red Rider", 38, 0, 16, 190000, "X5kar4.png"},
    {"Mangled Mustang", "Mustang", 38, 0, 18, 195000, "X5kar3.png"},
    {"Bonfire Blue", "Bonfire Blue", 40, 0, 19, 250000, "X5kar1.png"},
    {"The Flodder", "The Flodder", 41, 0, 18, 280000, "X5kar2.png"},
    {"Flying Fury", "Flying Fury", 45, 0, 20, 500000, "X6kar1.png"},
}};

// Six boosts have speed, time and count all 0: they are never fired, and their row gives just the
// price, texts and image, so what they do has to be coded elsewhere by boost number. For the other
// eight, count times time is the most boosted driving in one race: boost 8 gives 4 * 3 = 12
// seconds at 250, boost 9 a single 2.5 seconds at 150 for no tokens. The size comes from
// kBoostItems, so a fifteenth row does not compile until that constant grows. Descriptions are
// adjacent literals joined without a gap, which is why each piece but the last ends in a space.
constexpr std::array<Boost, outfitdata::kBoostItems> kBoosts{{
    // title, description, cost (tokens), boost speed, boost time (s), per race, image
    {"Painkiller",
     "Back in my day we raced through the pain. Now I swallow one of these and the whole race "
     "gets a good deal more bearable.",
     3, 100, 2, 3, "boost1.png"},
    {"Insulin Injection",
     "One jab of this and my old heart pumps like a steam engine. Powerful boosts, sonny, the "
     "kind that leave the youngsters coughing dust.",
     4, 150, 3, 3, "boost2.png"},
    {"Hearing Device",
     "With this thing in my ear I keep the best balance of every part I ever bought, whatever "
     "old rags I happen to be wearing.",
     2, 0, 0, 0, "boost3.png"},
    {"Dentures",
     "Bite down hard and my chair holds the road with the best grip of every part I ever "
     "bought. Teeth of steel, wheels of glue!",
     1, 0, 0, 0, "boost4.png"},
    {"Glasses",
     "Now I can see where I'm going! With these on my nose I always race at the top speed of "
     "the best parts I ever bought.",
     3, 0, 0, 0, "boost5.png"},
    {"Extra Balls",
     "Every bingo ball I win in a race counts twice. Double the balls, double the fun at the "
     "bingo table, I always say.",
     6, 0, 0, 0, "boost6.png"},
    {"Coffee",
     "A strong cup of coffee keeps me sharp for a long stretch: a long-lasting concentration "
     "boost, just like in the old days at the track.",
     2, 120, 5, 1, "boost7.png"},
    {"Hypertension medication",
     "It lowers my blood pressure, so the old ticker can take one good boost that carries me "
     "all the way to the finish line.",
     8, 250, 3, 4, "boost8.png"},
    {"Walking Stick",
     "My trusty old stick. Give the road a good poke with it and it gives me a small push in "
     "the right direction.",
     0, 150, 2.5, 1, "boost9.png"},
    {"Pocket Money",
     "My grandson slipped me some pocket money. Now every race pays me double the prize money, "
     "and I'm not sharing a penny of it.",
     6, 0, 0, 0, "boost10.png"},
    {"Grandmother's Apple-pie",
     "Nothing beats Grandmother's apple-pie: a tasty boost with every bite, and the crumbs fly "
     "off behind me on the straight.",
     7, 300, 3, 2, "boost11.png"},
    {"Crossword Puzzle",
     "A crossword a day keeps the brain sharp, and a sharper brain gives me more concentration "
     "when the wheel starts turning.",
     4, 150, 5, 2, "boost12.png"},
    {"Diaper",
     "A drag race is a tense affair at my age. With one of these on I cope with the tension and "
     "keep my mind on the wheel.",
     5, 200, 1, 5, "boost13.png"},
    {"Yahtzee Dices",
     "Roll the dice before every race! I never know which of my parts I'll be wearing, so my "
     "look is a surprise every single time.",
     2, 0, 0, 0, "boost14.png"},
}};
// clang-format on

}  // namespace

// The span carries the length of the array, so a reader can take the item count from it; its index
// starts at 0, one below the item number.
std::span<const PartRow> rimRows() {
    return kRim;
}
// Arms have a row type of their own, so code that treats the kinds alike must branch here and
// supply the missing grip itself.
std::span<const ArmRow> armRows() {
    return kArm;
}
// Shares PartRow with the rims although grip is 0 throughout, which lets one reader serve both.
std::span<const PartRow> headRows() {
    return kHead;
}
// The shortest of the four PartRow tables, with 21 rows, so an item number valid for another kind
// can be past its end.
std::span<const PartRow> frontWheelRows() {
    return kFrontWheel;
}
// As long as the head table, but the two open at a different pace, so their row counts are not
// interchangeable.
std::span<const PartRow> chairRows() {
    return kChair;
}
// Uses the catalogue's public Boost type, so a reference to a row can be passed on without copying
// it.
std::span<const Boost> boostRows() {
    return kBoosts;
}

}  // namespace quorvane::outfit_tables
