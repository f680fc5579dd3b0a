#include "core/ui/purse_corner.h"

#include "core/ui/ui_style.h"

namespace quorvane {

std::string cookiePicture(int tokens) {
    if (tokens == 1) return "cookie1.png";
    if (tokens == 2) return "cookie2.png";
    if (tokens > 2) return "cookie3.png";
    return "cookie0.png";
}

PurseCorner makePurseCorner(const platform::Runtime& runtime, std::int64_t geld, int tokens) {
    PurseCorner purse;
    purse.group = std::make_shared<platform::Group>();
    purse.group->name = "purse";

    purse.moneyBag = purse.group->add(runtime.newImage("geldzak.png"));
    purse.moneyBag->setPosition(42, 278);

    purse.money = purse.group->add(runtime.newText(std::to_string(geld), kMainFont, 20));
    purse.money->name = "purse.money";
    purse.money->fill = kDarkBrown;
    purse.money->rotation = -14;
    purse.money->setPosition(46, 300);

    purse.cookie = purse.group->add(runtime.newImage(cookiePicture(tokens)));
    purse.cookie->setPosition(112, 284);

    purse.tokens = purse.group->add(runtime.newText(std::to_string(tokens), kMainFont, 20));
    purse.tokens->name = "purse.tokens";
    purse.tokens->fill = kDarkBrown;
    purse.tokens->rotation = 15;
    purse.tokens->setPosition(148, 282);
    return purse;
}

}  // namespace quorvane
