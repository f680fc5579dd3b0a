/*
 * Builds the corner that shows money and tokens, and refreshes its two numbers later. The builder
 * creates the texts and then calls the same refresh functions the screens use, so first and later
 * amounts are fitted alike. Money is shortened to a few figures before fitting; tokens are written
 * in full and rely on fitting alone.
 */
#include "core/ui/purse_corner.h"

#include "core/ui/fit_text.h"
#include "core/ui/ui_style.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace quorvane {
namespace {

constexpr float kTextSize = 20;
// The places the numbers must stay in, whatever the record holds: the bag's lower body, under
// its "$", and the plate's rim beside the cookies.
constexpr float kMoneyWidth = 48;
constexpr float kMoneyY = 300;
constexpr std::int64_t kShortFrom = 100000;
constexpr std::array<std::string_view, 6> kThousands{"K", "M", "B", "T", "Qa", "Qi"};
constexpr float kTokensWidth = 26;
constexpr float kTokensHeight = 26;

}  // namespace

std::string purseAmount(std::int64_t money) {
    // Both bounds are exclusive: 99999 is written in full, 100000 becomes "100K".
    if (money > -kShortFrom && money < kShortFrom) return std::to_string(money);
    // In unsigned arithmetic the lowest amount has a magnitude too.
    const std::uint64_t magnitude =
        money < 0 ? 0 - static_cast<std::uint64_t>(money) : static_cast<std::uint64_t>(money);
    std::uint64_t unit = 1000;
    std::size_t step = 0;
    // Climbs a thousand at a time until fewer than 1000 units remain or the letters run out:
    // 1234567 stops at unit 1000000, step 1, "M". The last unit, 10^18, still fits 64 bits, so the
    // lowest amount reads "-9.22Qi".
    while (magnitude / unit >= 1000 && step + 1 < kThousands.size()) {
        unit *= 1000;
        ++step;
    }
    // Three figures, cut rather than rounded, so that 999999 never reads as 1000K.
    const std::uint64_t hundredths = magnitude / (unit / 100);
    std::string figures = std::to_string(hundredths / 100);
    // The count of whole figures sets the decimals: 123 hundredths give two (1.23), 1234 give one
    // (12.3), 12345 give none (123).
    const int decimals = hundredths >= 10000 ? 0 : hundredths >= 1000 ? 1 : 2;
    if (decimals > 0) {
        // Adding 100 keeps a leading zero: 105 hundredths leave 5, which becomes "105" and then
        // "05", so 1050000 reads "1.05M" and not "1.5M".
        const std::string fraction =
            std::to_string(100 + hundredths % 100).substr(1, static_cast<std::size_t>(decimals));
        // Trailing zeros go, and the point with them when nothing is left: 1200000 reads "1.2M",
        // 2000000 reads "2M".
        if (fraction.find_first_not_of('0') != std::string::npos) {
            figures += "." + fraction.substr(0, fraction.find_last_not_of('0') + 1);
        }
    }
    return (money < 0 ? "-" : "") + figures + std::string(kThousands[step]);
}

std::string cookiePicture(int tokens) {
    if (tokens == 1) return "cookie1.png";
    if (tokens == 2) return "cookie2.png";
    if (tokens > 2) return "cookie3.png";
    return "cookie0.png";
}

int cookieFrame(int tokens) {
    constexpr int kFrames = 4;
    // Frames count from 1, so a negative count is raised to 0 and shows frame 1, and 3 or more
    // stay on frame 4.
    return tokens >= kFrames - 1 ? kFrames : std::max(tokens, 0) + 1;
}

PurseCorner makePurseCorner(const platform::Runtime& runtime, std::int64_t money, int tokens, CookieLook look) {
    PurseCorner purse;
    purse.group = std::make_shared<platform::Group>();
    purse.group->name = "purse";

    purse.moneyBag = purse.group->add(runtime.newImage("geldzak.png"));
    purse.moneyBag->setPosition(42, 278);

    purse.money = purse.group->add(runtime.newText(purseAmount(money), kMainFont, kTextSize));
    purse.money->name = "purse.money";
    purse.money->fill = kDarkBrown;
    purse.money->rotation = -14;
    purse.money->setPosition(42, kMoneyY);
    showMoney(purse, money);

    if (look == CookieLook::sheet) {
        purse.cookieSheet = purse.group->add(runtime.newSprite("cookiesheet.png", 70, 89, 4, {}));
        purse.cookieSheet->setFrame(cookieFrame(tokens));
        purse.cookieSheet->setPosition(112, 276);
    } else {
        purse.cookie = purse.group->add(runtime.newImage(cookiePicture(tokens)));
        purse.cookie->setPosition(112, 284);
    }

    purse.tokens = purse.group->add(runtime.newText(std::to_string(tokens), kMainFont, kTextSize));
    purse.tokens->name = "purse.tokens";
    purse.tokens->fill = kDarkBrown;
    purse.tokens->setOutline(1.5f, platform::kWhite);  // dark on the grey road
    purse.tokens->rotation = 15;
    purse.tokens->setPosition(152, 296);
    showTokens(purse, tokens);
    return purse;
}

void showMoney(PurseCorner& purse, std::int64_t money) {
    purse.money->setText(purseAmount(money));
    fitText(*purse.money, kTextSize, kMoneyWidth);
}

void showTokens(PurseCorner& purse, int tokens) {
    purse.tokens->setText(std::to_string(tokens));
    fitText(*purse.tokens, kTextSize, kTokensWidth, kTokensHeight);
    // Only the sheet follows the count here; a plate picture made by the builder keeps the look it
    // was given.
    if (purse.cookieSheet) purse.cookieSheet->setFrame(cookieFrame(tokens));
}

}  // namespace quorvane
