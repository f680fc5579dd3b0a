#include "shop_fixture.h"

#include <platform/focus.h>

namespace quorvane_test {
namespace {

class ShopKeys : public ShopTest {};

TEST_F(ShopKeys, TheListFollowsTheFocusDownItsKnobs) {
    quorvane::SaveRecord stored;
    stored.levels = 8;  // every row has its knob
    openShop(stored);
    ms(3100);  // the opening title has gone
    auto list = find<platform::ScrollView>("shop.list");
    const float listTop = list->contentTransform().apply({0, 0}).y;
    const float listBottom = listTop + list->height();

    app->focus().show();
    app->focus().focusOn(find<platform::ImageButton>("shop.knob1"));
    for (int row = 2; row <= 12; ++row) {
        press("Down");
        ASSERT_EQ(focusedName(), "shop.knob" + std::to_string(row));
        const float y = app->focus().focused()->contentTransform().apply({0, 0}).y;
        EXPECT_GT(y, listTop) << "row " << row;
        EXPECT_LT(y, listBottom) << "row " << row;
    }
    EXPECT_LT(list->offset().y, 0);

    press("Return");  // tries the part on, as a tap on its knob does
    EXPECT_TRUE(shown("shop.costs"));
}

}  // namespace
}  // namespace quorvane_test
