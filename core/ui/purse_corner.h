#pragma once
// The purse corner at the lower left of the main menu, the options, the shop and power-ups:
// the money on a money bag and the tokens beside a cookie plate (or, on the power-up screen, a
// frame of the cookie sheet).

#include <platform/display.h>
#include <platform/runtime.h>

#include <cstdint>
#include <memory>
#include <string>

namespace quorvane {

struct PurseCorner {
    std::shared_ptr<platform::Group> group;  // holds the four pieces, in screen coordinates
    std::shared_ptr<platform::Image> moneyBag;
    std::shared_ptr<platform::Text> money;  // named "purse.money"
    std::shared_ptr<platform::Image> cookie;
    std::shared_ptr<platform::Text> tokens;         // named "purse.tokens"
    std::shared_ptr<platform::Sprite> cookieSheet;  // with CookieLook::sheet, in place of `cookie`
};

enum class CookieLook { plate, sheet };

// The money as the bag shows it: in full below 100000 either way, else three figures and the
// thousands' letter (K, M, B, T, Qa, Qi), cut, not rounded: 123456 -> "123K", -1234567 -> "-1.23M".
std::string purseAmount(std::int64_t money);

// The cookie plate for a token count: one, two, three or more, or the empty plate.
std::string cookiePicture(int tokens);

// The frame of "cookiesheet.png" for a token count: tokens + 1, from 1 (none) to 4 (three or more).
int cookieFrame(int tokens);

PurseCorner makePurseCorner(const platform::Runtime& runtime, std::int64_t money, int tokens,
                            CookieLook look = CookieLook::plate);

// New amounts on a purse, each fitted to its place; showTokens also turns the sheet's frame.
void showMoney(PurseCorner& purse, std::int64_t money);
void showTokens(PurseCorner& purse, int tokens);

}  // namespace quorvane
