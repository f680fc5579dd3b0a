// Seeded races that must end exactly as they always have: a change to the physics layer or the
// rig that is meant to be invisible (fewer fixtures, another way of setting masses) keeps these
// figures to the last bit. A change that is meant to alter the physics records new ones.
#include "race_fixture.h"

#include <box2d/box2d.h>

#include <bit>
#include <cstdint>
#include <iomanip>

namespace quorvane_test {
namespace {

// FNV-1a over the bits of every body's place and motion.
std::uint64_t worldState(b2World& world) {
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](float value) {
        hash ^= std::bit_cast<std::uint32_t>(value);
        hash *= 1099511628211ull;
    };
    for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2 at = body->GetPosition(), speed = body->GetLinearVelocity();
        for (float value : {at.x, at.y, body->GetAngle(), speed.x, speed.y, body->GetAngularVelocity()}) mix(value);
    }
    return hash;
}

struct GoldenCase {
    const char* name;
    quorvane::BotSkill skill;
    double raceTimeMs;
    int place;
    std::uint64_t stateAtFinish;
};

class GoldenRace : public RaceTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenRace, EndsExactlyAsRecorded) {
    const GoldenCase& c = GetParam();
    enterRace();
    quorvane::RaceBot bot(*app, c.skill, 1);
    for (int i = 0; i < 90 * 30 && race().progress() == quorvane::RaceProgress::racing; ++i) frames(1);
    ASSERT_EQ(race().progress(), quorvane::RaceProgress::finished) << "the race did not finish";
    EXPECT_EQ(race().raceTimeMs(), c.raceTimeMs) << std::setprecision(17) << race().raceTimeMs();
    EXPECT_EQ(race().place(), c.place);
    const std::uint64_t state = worldState(*race().world().raw());
    EXPECT_EQ(state, c.stateAtFinish) << std::hex << "0x" << state;
}

INSTANTIATE_TEST_SUITE_P(
    Race, GoldenRace,
    ::testing::Values(GoldenCase{"PerfectBot", quorvane::BotSkill::perfect, 28733.333333333332, 1, 0x73b7ab8eecc6d6b4},
                      GoldenCase{"SloppyBot", quorvane::BotSkill::sloppy, 41966.666666666672, 4, 0x7d4eb94467ecf131}),
    [](const ::testing::TestParamInfo<GoldenCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace quorvane_test
