// The hit light and the split difference tell their states apart without their colours.
#include "mark_pictures.h"

#include "race/race_hud.h"
#include "race/time_trial_rules.h"

namespace quorvane_test {
namespace {

using quorvane::TapRating;

constexpr platform::Color kSky = platform::Color::rgb255(63, 216, 255);

using HudMarks = MarkPictures;

TEST_F(HudMarks, HitLightRatingsStayApart) {
    quorvane::TimingWheel wheel = quorvane::makeTimingWheel(app->runtime());
    wheel.group->setPosition(385, quorvane::TimingWheel::kY);
    stageOnly(wheel.group, kSky);
    auto rating = [&wheel](TapRating r) { return [&wheel, r] { wheel.showRating(r); }; };
    const float r = quorvane::TimingWheel::kWindowRadius;
    expectStatesApart(
        {{"perfect", rating(TapRating::perfect)}, {"good", rating(TapRating::good)}, {"miss", rating(TapRating::miss)}},
        {385 - r, quorvane::TimingWheel::kY - r, 2 * r, 2 * r});
}

TEST_F(HudMarks, SplitAheadAndBehindStayApart) {
    quorvane::TimeTrialRules rules(40, {10, 20, 30, 40});
    auto hud = std::make_shared<platform::Group>();
    for (const auto& part : rules.hud(app->runtime())) hud->insert(part);
    stageOnly(hud, kSky);
    // Half a second either side of the record's first split: the same digits, one with a minus.
    auto ahead = [&rules] { rules.splitPassed(1, 9500); };
    ahead();
    const ContentBox split =
        boxAround({hud->findByName("splitdifference").get(), hud->findByName("splitahead.png").get(),
                   hud->findByName("splitbehind.png").get()});
    expectStatesApart({{"ahead", ahead}, {"behind", [&rules] { rules.splitPassed(1, 10500); }}}, split);
}

}  // namespace
}  // namespace quorvane_test
