#include "race_fixture.h"

#include <box2d/box2d.h>

#include <cmath>

namespace quorvane_test {
namespace {

class Opponents : public RaceTest {
protected:
    // Motor speeds to the nearest degree per second: Box2D keeps them in radians.
    std::vector<int> speeds() {
        std::vector<int> out;
        for (std::size_t i = 0; i < race().opponents().racers().size(); ++i)
            out.push_back(static_cast<int>(std::lround(opponentRig(i).motor->motorSpeed())));
        return out;
    }
};

TEST_F(Opponents, FollowTheirProfilesOnTheSharedSecondClock) {
    enterRace();  // level 1: three racing opponents
    EXPECT_EQ(speeds(), (std::vector<int>{0, 0, 0}));
    untilStartSignal();
    ms(620);
    EXPECT_EQ(speeds(), (std::vector<int>{120, 150, 100}));
    ms(400);  // just past one second: entry 2, whatever the start delays were
    EXPECT_EQ(speeds(), (std::vector<int>{500, 600, 580}));
    ms(7000);  // eight seconds: entry 9
    EXPECT_EQ(speeds(), (std::vector<int>{600, 640, 540}));
    ms(1000);  // nine seconds: entry 2 again, entry 1 never
    EXPECT_EQ(speeds(), (std::vector<int>{500, 600, 580}));
    ms(8000);
    EXPECT_EQ(speeds(), (std::vector<int>{500, 600, 580}));
}

TEST_F(Opponents, ThirdDrivesWithTenTimesTheTorque) {
    enterRace({}, 18);
    std::vector<float> torques;
    for (std::size_t i = 0; i < race().opponents().racers().size(); ++i) {
        torques.push_back(static_cast<b2RevoluteJoint*>(opponentRig(i).motor->raw())->GetMaxMotorTorque());
    }
    EXPECT_EQ(torques, (std::vector<float>{1000, 1000, 10000}));
}

TEST_F(Opponents, ParkedOpponentsNeverMoveNorTakeAPlace) {
    enterRace({}, 2);  // a duel: opponents 2 and 3 parked at 8000
    untilStartSignal();
    ms(3000);
    const auto now = speeds();
    EXPECT_GT(now[0], 0);
    EXPECT_EQ(now[1], 0);
    EXPECT_EQ(now[2], 0);
    EXPECT_LE(race().place(), 2);
}

}  // namespace
}  // namespace quorvane_test
