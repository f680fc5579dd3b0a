/*
 * Supplies the messages shown for a won and a lost race, one pair for each career slot that has a
 * level record. While a built-in level is assembled, setTexts in the level catalogue looks up the
 * pair by slot and copies it into wintext and loseText. From there toJson writes both out under
 * "wintext" and "verliestext", so a level read back from a valid file carries the file's wording,
 * not necessarily the one below.
 */
#include "core/level_tables.h"

namespace quorvane::level_tables {
namespace {

// Rows are found by the slot number they carry, not by position, so a wrong number gives a level
// another level's texts. A slot without a row would leave both texts empty, and parseLevelRecord
// refuses empty texts. Adjacent literals are joined with nothing between them, so a piece that
// continues needs its own trailing blank, as in "Death himself " before "is waiting". The win
// texts of slots 1, 5, 9, 13, 17 and 21 announce the next destination and have to agree with
// kUnlocks, where these same slots raise `levels`.
constexpr std::array<TextRow, 21> kTexts{{
    {1,
     "What a start, gramps! The world tour is calling, and at the very end of it Death himself "
     "is waiting for a race.",
     "Beaten by the retirement home? Go and tune that wheelchair in the garage, then try again."},
    {2,
     "Yeehaw! The Wild West bows to the fastest wheels in town, but the next cowboy is already "
     "polishing his spurs.",
     "That cowboy left you eating dust, partner, and a shiny new rim would not hurt."},
    {3,
     "Another duel in the desert won! Keep that rhythm and the sheriff will hand you the keys to "
     "the saloon.",
     "Rolled over by a rattlesnake on wheels; maybe it's time to buy a boost or two."},
    {4,
     "The desert is yours, old timer! Win every duel in town and the big showdown at high noon "
     "is waiting.",
     "Too slow for the West, grandpa; tap in time with the wheel and don't let it spin past you."},
    {5,
     "High noon, and you're the last man sitting! Pack your bags: the Crippled Castle opens its "
     "gates for you.",
     "Three gunslingers and not one of them was you; tune that wheelchair before the next "
     "showdown."},
    {6, "The knights never saw you coming! The castle gate creaks open a little wider.",
     "Knocked off your throne by a knight in rusty armour; buy some boosts and storm the castle "
     "again."},
    {7, "Huzzah! Another knight sent back to the stables with his tail between his legs.",
     "Even the court jester rolls faster than that; a better chair from the garage would help."},
    {8, "The king is getting worried, grandpa! Win every duel and the royal race is yours to ride.",
     "Defeated at the drawbridge; tune your wheelchair before the moat swallows you whole."},
    {9,
     "Long live the king of the castle! Pack your slippers, because the Battle of Beijing is "
     "calling.",
     "The castle keeps its crown for now; better wheels and a boost might change the king's "
     "mind."},
    {10,
     "First blood in Beijing! The masters of the east bow low, but they are not done with you "
     "yet.",
     "Out-rolled by a master of the east; the garage sells wheels that spin a lot faster than "
     "that."},
    {11, "Your push is as sharp as a katana! The whole city cheers for the old man from the west.",
     "Not even a fortune cookie saw a push that slow coming; try a boost next time."},
    {12, "The dragon is getting nervous! Win every duel and the emperor himself will race you.",
     "The emperor's servants laughed all the way to the finish, so tune that chair and try "
     "again."},
    {13, "The emperor bows before you! Wrap up warm, grandpa, because the Arctic Drift is next.",
     "Beijing was not conquered in a day; heavier parts keep you steady and faster parts keep "
     "you ahead."},
    {14, "You slid across the ice and won it! The polar bears are clapping their big white paws.",
     "Slipping and sliding like a penguin on skates; get proper wheels with real grip for the "
     "ice."},
    {15, "Cool as ice and hot as fire! The frozen north is starting to melt for you.",
     "Your wheels spun like a blender on that ice; rims with more grip will bite into it."},
    {16, "Another frozen duel won! Your dentures are chattering, but your wheels never are.",
     "Frozen stiff at the finish; on ice like this only proper wheels with plenty of grip will "
     "do."},
    {17, "King of the ice! Thaw out your toes, grandpa: the streets of Limp the Pimp are waiting.",
     "The Arctic gang left you in the snow; proper grip on your wheels is the only way across."},
    {18, "Pimp my ride! The boulevard belongs to you, but the big players are still in town.",
     "Those fancy wheels beat your old rust bucket; time to spend some money in the garage."},
    {19, "Smooth as silk! Tonight the neon lights are flashing your name.",
     "Left behind in a cloud of cheap cologne; a boost or two would put you back in the game."},
    {20, "The street is yours, grandpa! Beat the whole gang and only the big boss is left to race.",
     "Too slow for the big city; tune that wheelchair before the gang laughs you off the "
     "street."},
    {21,
     "You are the king of the streets! Only one racer has never lost a race: go and beat Death "
     "himself.",
     "So close to the top, and still their rides were faster; get the best parts money can buy "
     "and take them on again."},
}};

}  // namespace

// The span refers to an array with static storage, so it stays valid for the whole run. The
// array's size is fixed at 21: an extra row fails to compile, but a removed one leaves a zeroed
// row with slot 0, which matches no level.
std::span<const TextRow> texts() {
    return kTexts;
}

}  // namespace quorvane::level_tables
