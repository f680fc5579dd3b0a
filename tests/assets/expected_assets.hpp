// Every asset file name the game asks for, with the part images grouped by kind.
#pragma once

#include <array>
#include <string_view>

namespace quorvane::test {

// The presence test walks this list; sizes are checked only for names that also stand in a group
// below or in a test's own table. The count is part of the type: a name too many does not compile,
// and one too few leaves an empty view at the end, which names no regular file and fails the test.
// So adding or removing a name means changing 342 as well. A new part picture goes both here and
// in the group of its kind, because nothing compares the two.
inline constexpr std::array<std::string_view, 342> kNamedAssets{
    "X0velg0.png", "X1velg1.png", "X1velg4.png", "X1velg5.png", "Q2velg1.png", "X1velg3.png",
    "X1velg2.png", "X2velg3.png", "X2velg1.png", "X2velg4.png", "X2velg6.png", "X2velg5.png",
    "Q6velg2.png", "X2velg2.png", "X3velg5.png", "X3velg4.png", "X3velg3.png", "X3velg2.png",
    "X3velg1.png", "X3velg6.png", "X4velg5.png", "X4velg1.png", "X4velg4.png", "X4velg3.png",
    "X4velg2.png", "X5velg5.png", "X5velg1.png", "X5velg2.png", "X5velg3.png", "X5velg4.png",
    "barm1.png", "oarm1.png", "torso1.png", "barm2.png", "oarm2.png", "torso2.png", "barm3.png",
    "oarm3.png", "torso3.png", "Q4barm1.png", "Q4oarm1.png", "Q4torso1.png", "X1barm1.png",
    "X1oarm1.png", "X1torso1.png", "X1barm2.png", "X1oarm2.png", "X1torso2.png", "Q6barm3.png",
    "X2oarm1.png", "X2torso1.png", "X2barm2.png", "X2oarm2.png", "X2torso2.png", "Q6barm1.png",
    "Q6oarm1.png", "X3barm3.png", "X3oarm3.png", "X3torso3.png", "barmzwart.png", "X3oarm1.png",
    "torsozwart.png", "X3barm2.png", "X3oarm2.png", "X3torso2.png", "X4barm3.png", "X4oarm3.png",
    "X4torso3.png", "oarm18.png", "X4barm2.png", "X4oarm2.png", "X4torso2.png", "X5oarm2.png",
    "X5torso2.png", "X5barm3.png", "X5oarm3.png", "X5torso3.png", "X5barm1.png", "X5oarm1.png",
    "X5torso1.png", "X0hoofd0.png", "X1hoofd7.png", "X1hoofd6.png", "X1hoofd3.png", "X1hoofd4.png",
    "X1hoofd1.png", "X1hoofd5.png", "X1hoofd2.png", "X2hoofd3.png", "X2hoofd1.png", "X2hoofd4.png",
    "X2hoofd2.png", "X3hoofd3.png", "X3hoofd4.png", "X3hoofd1.png", "X3hoofd2.png", "X4hoofd3.png",
    "X4hoofd4.png", "X4hoofd1.png", "X4hoofd2.png", "X5hoofd4.png", "X5hoofd1.png", "X5hoofd2.png",
    "X5hoofd3.png", "X0voorwiel0.png", "X1voorwiel4.png", "X1voorwiel2.png", "X1voorwiel1.png",
    "X1voorwiel3.png", "X2voorwiel1.png", "X2voorwiel2.png", "X2voorwiel5.png", "X2voorwiel3.png",
    "X2voorwiel4.png", "X3voorwiel2.png", "X3voorwiel1.png", "X3voorwiel6.png", "X4voorwiel1.png",
    "X4voorwiel3.png", "X4voorwiel2.png", "X5voorwiel5.png", "X5voorwiel2.png", "X5voorwiel1.png",
    "X5voorwiel4.png", "X5voorwiel3.png", "X0kar0.png", "X1kar4.png", "X1kar3.png", "X1kar5.png",
    "X1kar1.png", "kar6.png", "X1kar2.png", "Q2kar2.png", "X2kar1.png", "X2kar2.png", "Q6kar3.png",
    "X3kar1.png", "X3kar3.png", "X3kar4.png", "X3kar2.png", "X4kar4.png", "X4kar3.png",
    "X4kar1.png", "X4kar2.png", "X5kar4.png", "X5kar3.png", "X5kar1.png", "X5kar2.png",
    "X6kar1.png", "boost1.png", "boost2.png", "boost3.png", "boost4.png", "boost5.png",
    "boost6.png", "boost7.png", "boost8.png", "boost9.png", "boost10.png", "boost11.png",
    "boost12.png", "boost13.png", "boost14.png", "as1.png", "as2.png", "snap.mp3", "schot.mp3",
    "horn.mp3", "bell.mp3", "achter.png", "achterscroll.png", "finish1.png", "startl1.png",
    "starta1.png", "achter2.png", "achterscroll2.png", "finish2.png", "startl2.png", "starta2.png",
    "achter3.png", "achterscroll3.png", "finish3.png", "startl4.png", "starta4.png", "achter4.png",
    "finish7.png", "startl3.png", "starta3.png", "achter6.png", "achterscroll4.png", "finish6.png",
    "startl5.png", "starta5.png", "achter1.png", "achterscroll1.png", "finish4.png", "startl6.png",
    "starta6.png", "velg7.png", "voorwiel1.png", "Q1hoofd1.png", "kar1.png", "oarm4.png",
    "barm4.png", "Q1hoofd2.png", "torso4.png", "kar2.png", "Q1hoofd3.png", "kar3.png",
    "schaduw.png", "karleeg.png", "draai.png", "draai2.png", "uitleg.png", "powerupkader.png",
    "afstandsbord.png", "paper.png", "arrow.png", "fotoframe.png", "floppy.png", "overfloppy.png",
    "finish5.png", "achterscroll5.png", "achter5.png", "startl7.png", "starta7.png", "lichaam1.png",
    "opoot1.png", "opoot3.png", "opoot2.png", "bpoot1.png", "bpoot3.png", "bpoot2.png",
    "splashscreen.png", "startscherm2.png", "bulletin.png", "geldzak.png", "cookie1.png",
    "cookie2.png", "cookie3.png", "cookie0.png", "boosts1.png", "boosts.png", "tuning.png",
    "tuning1.png", "worldtour.png", "worldtourover.png", "dragracebutton.png",
    "dragracebutton2.png", "buttonlogin.png", "buttonlogin2.png", "buttonview.png",
    "buttonview2.png", "options.png", "options2.png", "Hyperfun.mp3", "level1.png", "level2.png",
    "level5.png", "level4.png", "level6.png", "level3.png", "level7.png", "level8.png",
    "levelb1over.png", "levelb1.png", "button21.png", "button21over.png", "button22.png",
    "button23.png", "button5.png", "button555.png", "button13.png", "button13over.png",
    "button12.png", "button14.png", "button15.png", "button1555.png", "button41.png",
    "button41over.png", "button42.png", "button43.png", "button44.png", "button51.png",
    "button51over.png", "button52.png", "button52over.png", "button53.png", "button53over.png",
    "button54.png", "button5444.png", "button31.png", "button33over.png", "button32.png",
    "button33.png", "button34.png", "button3444.png", "button70.png", "button99.png", "paper2.png",
    "levelselect.png", "reward.png", "buttonon.png", "buttononover.png", "buttonoff.png",
    "home.png", "homeover.png", "velgsheet.png", "oarmsheet.png", "barmsheet.png", "torsosheet.png",
    "hoofdsheet.png", "voorwielsheet.png", "karsheet.png", "kadershop.png", "knop.png",
    "knopover.png", "outfitaan.png", "shoppingcart.png", "shoppingcartover.png", "notewiel.png",
    "notearm.png", "notehoofd.png", "notevoorwiel.png", "notekar.png", "cookiesheet.png",
    "wood1.png", "wood2.png", "nobutton.png", "nobutton2.png", "buybutton.png", "buybutton2.png",
    "equipbutton.png", "equipbutton2.png", "unequipbutton.png", "unequipbutton2.png",
    "balsheet.png", "bingobal0.png", "pushbutton2.png", "pushbutton.png", "homearrow.png",
    "homearrowover.png",
};

// Part images by kind; the opponent heads Q<slot>hoofd<q>.png are checked by pattern.
inline constexpr std::array<std::string_view, 31> kRimImages{
    "X0velg0.png", "X1velg1.png", "X1velg4.png", "X1velg5.png", "Q2velg1.png", "X1velg3.png",
    "X1velg2.png", "X2velg3.png", "X2velg1.png", "X2velg4.png", "X2velg6.png", "X2velg5.png",
    "Q6velg2.png", "X2velg2.png", "X3velg5.png", "X3velg4.png", "X3velg3.png", "X3velg2.png",
    "X3velg1.png", "X3velg6.png", "X4velg5.png", "X4velg1.png", "X4velg4.png", "X4velg3.png",
    "X4velg2.png", "X5velg5.png", "X5velg1.png", "X5velg2.png", "X5velg3.png", "X5velg4.png",
    "velg7.png",
};
// Each of these must be 40 by 40. The first 21 stand in the same order as in kNamedAssets, and 21
// * 40 gives the 840 pixels that the width of voorwielsheet.png is checked against. The last,
// voorwiel1.png, comes on top of those 21. A file left out here is still checked for presence
// through the long list, but no longer for its size.
inline constexpr std::array<std::string_view, 22> kFrontWheelImages{
    "X0voorwiel0.png", "X1voorwiel4.png", "X1voorwiel2.png", "X1voorwiel1.png", "X1voorwiel3.png",
    "X2voorwiel1.png", "X2voorwiel2.png", "X2voorwiel5.png", "X2voorwiel3.png", "X2voorwiel4.png",
    "X3voorwiel2.png", "X3voorwiel1.png", "X3voorwiel6.png", "X4voorwiel1.png", "X4voorwiel3.png",
    "X4voorwiel2.png", "X5voorwiel5.png", "X5voorwiel2.png", "X5voorwiel1.png", "X5voorwiel4.png",
    "X5voorwiel3.png", "voorwiel1.png",
};
// Each of these must be 85 by 38. Without oarm4.png there are 18 names, and 18 * 85 is the 1530
// pixels expected of oarmsheet.png. Lower arms, upper arms and torsos are listed apart because
// each kind has its own size, although the outfit catalogue hands them out together, three to an
// arm item.
inline constexpr std::array<std::string_view, 19> kLowerArmImages{
    "oarm1.png", "oarm2.png", "oarm3.png", "Q4oarm1.png", "X1oarm1.png", "X1oarm2.png",
    "X2oarm1.png", "X2oarm2.png", "Q6oarm1.png", "X3oarm3.png", "X3oarm1.png", "X3oarm2.png",
    "X4oarm3.png", "oarm18.png", "X4oarm2.png", "X5oarm2.png", "X5oarm3.png", "X5oarm1.png",
    "oarm4.png",
};
// Each of these must be 39 by 90. The list is shorter than the lower arms, 17 against 19, so the
// two cannot be paired by index. The sheet is not shorter: barmsheet.png is expected to be 702
// wide, which is 18 * 39, while only 16 names remain here without barm4.png.
inline constexpr std::array<std::string_view, 17> kUpperArmImages{
    "barm1.png", "barm2.png", "barm3.png", "Q4barm1.png", "X1barm1.png", "X1barm2.png",
    "Q6barm3.png", "X2barm2.png", "Q6barm1.png", "X3barm3.png", "barmzwart.png", "X3barm2.png",
    "X4barm3.png", "X4barm2.png", "X5barm3.png", "X5barm1.png", "barm4.png",
};
// Each of these must be 112 by 102. As with the upper arms there are 16 names besides the last
// one, torso4.png, yet torsosheet.png is expected to be 18 * 112 = 2016 wide. The number of names
// here therefore does not give the width of the sheet.
inline constexpr std::array<std::string_view, 17> kTorsoImages{
    "torso1.png", "torso2.png", "torso3.png", "Q4torso1.png", "X1torso1.png", "X1torso2.png",
    "X2torso1.png", "X2torso2.png", "X3torso3.png", "torsozwart.png", "X3torso2.png",
    "X4torso3.png", "X4torso2.png", "X5torso2.png", "X5torso3.png", "X5torso1.png", "torso4.png",
};
// Each of these must be 240 by 160, the largest of the part sizes. The first 24 match the room in
// karsheet.png, where 1920 by 480 is 8 columns by 3 rows of that size. The last three, kar1.png to
// kar3.png, come on top of those.
inline constexpr std::array<std::string_view, 27> kChairImages{
    "X0kar0.png", "X1kar4.png", "X1kar3.png", "X1kar5.png", "X1kar1.png", "kar6.png", "X1kar2.png",
    "Q2kar2.png", "X2kar1.png", "X2kar2.png", "Q6kar3.png", "X3kar1.png", "X3kar3.png",
    "X3kar4.png", "X3kar2.png", "X4kar4.png", "X4kar3.png", "X4kar1.png", "X4kar2.png",
    "X5kar4.png", "X5kar3.png", "X5kar1.png", "X5kar2.png", "X6kar1.png", "kar1.png", "kar2.png",
    "kar3.png",
};
// Each of these must be 135 by 135, the same size the test asks of the opponent heads. The 24
// names match the room in hoofdsheet.png, where 1620 by 270 is 12 columns by 2 rows. Unlike the
// other groups, this one has no extra names beyond what its sheet has room for; the Q1 heads in
// kNamedAssets get their size check from the pattern loop instead.
inline constexpr std::array<std::string_view, 24> kHeadImages{
    "X0hoofd0.png", "X1hoofd7.png", "X1hoofd6.png", "X1hoofd3.png", "X1hoofd4.png", "X1hoofd1.png",
    "X1hoofd5.png", "X1hoofd2.png", "X2hoofd3.png", "X2hoofd1.png", "X2hoofd4.png", "X2hoofd2.png",
    "X3hoofd3.png", "X3hoofd4.png", "X3hoofd1.png", "X3hoofd2.png", "X4hoofd3.png", "X4hoofd4.png",
    "X4hoofd1.png", "X4hoofd2.png", "X5hoofd4.png", "X5hoofd1.png", "X5hoofd2.png", "X5hoofd3.png",
};

}  // namespace quorvane::test
