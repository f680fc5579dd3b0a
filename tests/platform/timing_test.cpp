/*
 * Steps a Clock by hand and checks when timers, frame callbacks and tweens act, so no test waits
 * for real time. Each frame advances the clock first and then runs the scheduler and the tweens,
 * so both work with the new time. Thirty frames make 1000 ms. Dropping a timer's handle cancels
 * it, which is why tests hold handles in locals even where they don't use them again.
 */
#include <platform/scheduler.h>
#include <platform/tween.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::Clock;
using platform::Scheduler;
using platform::Subscription;
using platform::Tweens;

// The clock has to be declared before the scheduler and the tweens, because members are built in
// that order and both are built on it.
struct ClockTest : ::testing::Test {
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceFrame();
            scheduler.runFrame();
            tweens.runFrame();
        }
    }
    Clock clock;
    Scheduler scheduler{clock};
    Tweens tweens{clock};
};

TEST_F(ClockTest, OneShotTimerFiresAtTheFirstFrameAtOrAfterItsTime) {
    // 1000 ms is exactly 30 frames; 1010 ms needs the 31st.
    struct Case {
        double delay;
        int frame;
    };
    // At 33.3 ms a frame, a delay of 33 is over by frame 1, while 34 waits for frame 2 at 66.7 ms.
    // A delay of 0 still waits for the first frame.
    for (const Case c : {Case{1000, 30}, Case{1010, 31}, Case{0, 1}, Case{33, 1}, Case{34, 2}}) {
        Clock local;
        Scheduler s{local};
        int firedAt = -1;
        auto t = s.after(c.delay, [&] { firedAt = static_cast<int>(local.frame()); });
        for (int i = 0; i < 40; ++i) {
            local.advanceFrame();
            s.runFrame();
        }
        EXPECT_EQ(firedAt, c.frame) << "delay " << c.delay;
        EXPECT_FALSE(t.active());
    }
}

TEST_F(ClockTest, RepeatingTimerKeepsItsPeriodAndStopsWhenCancelled) {
    std::vector<double> times;
    Subscription t = scheduler.every(1000, [&] { times.push_back(clock.nowMs()); });
    frames(95);
    // 95 frames reach 3166.7 ms, enough for three periods. The times are compared exactly, so the
    // clock must not gather rounding errors from frame to frame.
    EXPECT_EQ(times, (std::vector<double>{1000, 2000, 3000}));
    t.cancel();
    // Another 60 frames pass 4000 and 5000 ms, where the timer would have fired again.
    frames(60);
    EXPECT_EQ(times.size(), 3u);
    EXPECT_EQ(scheduler.pendingTimers(), 0u);
}

TEST_F(ClockTest, DroppingTheHandleCancelsTheTimer) {
    int fired = 0;
    {
        auto t = scheduler.after(100, [&] { ++fired; });
    }
    frames(10);
    EXPECT_EQ(fired, 0);
}

TEST_F(ClockTest, CallbacksAddedAndRemovedWhileDispatching) {
    std::vector<std::string> log;
    Subscription second, added;
    Subscription first = scheduler.onFrame([&] {
        log.push_back("first");
        second.cancel();  // removed before its turn in this very frame
        // Added during frame 1, the callback is first called in frame 2, where the active() check
        // stops a second registration.
        if (!added.active()) added = scheduler.onFrame([&] { log.push_back("added"); });
    });
    second = scheduler.onFrame([&] { log.push_back("second"); });
    Subscription self;
    self = scheduler.onFrame([&] {
        log.push_back("self");
        self.cancel();  // removes itself from inside its own call
    });
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "self"}));
    log.clear();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST_F(ClockTest, TweenReachesItsTargetOnTimeAfterItsDelayThenCompletes) {
    auto rect = std::make_shared<platform::Rect>(10.0f, 10.0f);
    rect->x = 0;
    int completed = 0;
    platform::TweenDef def;
    def.timeMs = 500;
    def.delayMs = 1000;
    def.x = 100;
    def.width = 30;
    def.onComplete = [&] { ++completed; };
    auto tween = tweens.to(rect, def);
    frames(30);  // 1000 ms: the delay is over, nothing moved yet
    EXPECT_FLOAT_EQ(rect->x, 0);
    frames(8);  // 1266.7 ms: linear progress 266.7 / 500
    EXPECT_NEAR(rect->x, 53.33, 0.05);
    // The width goes from 10 to 30, so it stands at 10 + 20 * 0.533 = 20.67.
    EXPECT_NEAR(rect->width(), 20.67, 0.05);
    EXPECT_EQ(completed, 0);
    frames(7);  // 1500 ms
    EXPECT_FLOAT_EQ(rect->x, 100);
    EXPECT_FLOAT_EQ(rect->width(), 30);
    EXPECT_EQ(completed, 1);
    frames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tweens.active(), 0u);
}

TEST_F(ClockTest, CancelledTweenStopsWhereItIsAndNeverCompletes) {
    auto rect = std::make_shared<platform::Rect>(10.0f, 10.0f);
    bool completed = false;
    platform::TweenDef def;
    def.timeMs = 1000;
    def.alpha = 0;
    def.onComplete = [&] { completed = true; };
    auto tween = tweens.to(rect, def);
    frames(15);
    tween.cancel();
    // 15 frames are 500 of the 1000 ms, so an alpha going from 1 to 0 has come half way.
    const float halfway = rect->alpha;
    frames(30);
    EXPECT_FLOAT_EQ(rect->alpha, halfway);
    EXPECT_NEAR(halfway, 0.5f, 0.01f);
    EXPECT_FALSE(completed);
}

TEST_F(ClockTest, TweenOfAnObjectThatWentAwayEndsSilently) {
    auto rect = std::make_shared<platform::Rect>(10.0f, 10.0f);
    bool completed = false;
    platform::TweenDef def;
    def.x = 50;
    def.onComplete = [&] { completed = true; };
    auto tween = tweens.to(rect, def);
    // This drops the last reference outside the tweens; a tween that kept its object alive could
    // go on to complete.
    rect.reset();
    frames(30);
    EXPECT_FALSE(completed);
}

// A closing app must drop what cancelled timers and tweens captured (pictures, say) before
// the renderer behind them goes, rather than at the next frame that never comes.
TEST_F(ClockTest, ClearingLetsGoOfWhatCancelledTimersAndTweensHold) {
    auto held = std::make_shared<platform::Rect>(10.0f, 10.0f);
    {
        auto timer = scheduler.after(100, [held] {});
        auto callback = scheduler.onFrame([held] {});
        platform::TweenDef def;
        def.timeMs = 1000;
        def.onComplete = [held] {};
        auto tween = tweens.to(held, def);
    }
    // The handles and def are gone by now, so the extra references can only sit in what the
    // scheduler and the tweens still store.
    EXPECT_GT(held.use_count(), 1);
    scheduler.clear();
    tweens.clear();
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Easing, EndsAndMiddles) {
    using platform::Easing;
    for (Easing e : {Easing::linear, Easing::inQuad, Easing::outQuad, Easing::inOutQuad, Easing::inCubic,
                     Easing::outCubic, Easing::inOutCubic}) {
        EXPECT_FLOAT_EQ(platform::ease(e, 0), 0);
        EXPECT_FLOAT_EQ(platform::ease(e, 1), 1);
    }
    EXPECT_FLOAT_EQ(platform::ease(Easing::inOutCubic, 0.5f), 0.5f);
    // The curve starts slowly: the usual cubic gives 4 * 0.25 * 0.25 * 0.25 = 0.0625 here.
    EXPECT_LT(platform::ease(Easing::inOutCubic, 0.25f), 0.25f);
}

}  // namespace
