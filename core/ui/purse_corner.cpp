#include "core/ui/purse_corner.h"

#include "core/ui/fit_text.h"
#include "core/ui/ui_style.h"

#include <algorithm>

namespace quorvane {
namespace {

constexpr float kTextSize = 20;
// The places the numbers must stay in, whatever the record holds: the bag's lower body, and
// the plate's rim beside the cookies.
constexpr float kMoneyWidth = 44;
constexpr float kTokensWidth = 26;
constexpr float kTokensHeight = 26;

}  // namespace

std::string cookiePicture(int tokens) {
    if (tokens == 1) return "cookie1.png";
    if (tokens == 2) return "cookie2.png";
    if (tokens > 2) return "cookie3.png";
    return "cookie0.png";
}

int cookieFrame(int tokens) {
    constexpr int kFrames = 4;
    return tokens >= kFrames - 1 ? kFrames : std::max(tokens, 0) + 1;
}

PurseCorner makePurseCorner(const platform::Runtime& runtime, std::int64_t geld, int tokens, CookieLook look) {
    PurseCorner purse;
    purse.group = std::make_shared<platform::Group>();
    purse.group->name = "purse";

    purse.moneyBag = purse.group->add(runtime.newImage("geldzak.png"));
    purse.moneyBag->setPosition(42, 278);

    purse.money = purse.group->add(runtime.newText(std::to_string(geld), kMainFont, kTextSize));
    purse.money->name = "purse.money";
    purse.money->fill = kDarkBrown;
    purse.money->rotation = -14;
    purse.money->setPosition(42, 298);
    showMoney(purse, geld);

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

void showMoney(PurseCorner& purse, std::int64_t geld) {
    purse.money->setText(std::to_string(geld));
    fitText(*purse.money, kTextSize, kMoneyWidth);
}

void showTokens(PurseCorner& purse, int tokens) {
    purse.tokens->setText(std::to_string(tokens));
    fitText(*purse.tokens, kTextSize, kTokensWidth, kTokensHeight);
    if (purse.cookieSheet) purse.cookieSheet->setFrame(cookieFrame(tokens));
}

}  // namespace quorvane
