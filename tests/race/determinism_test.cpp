/*
 * Plays level 1 twice from the same seed and compares what each run leaves behind: the saved
 * record and the finish photo. Each run boots its own game on its own new folder, so the second
 * cannot start from the first one's save. A bot with that seed drives until the photo shows.
 */
#include "game_fixture.h"

#include "app/game.h"
#include "race/race_bot.h"
#include "race/race_scene.h"

#include <SDL.h>
#include <platform/json_store.h>
#include <platform/texture.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane_test {
namespace {

struct Outcome {
    nlohmann::json record;
    std::vector<std::uint8_t> photo;  // the full-size finish photo, pixel by pixel
};

// Makes a copy, so the bytes outlive the game that playLevelOne destroys on return. Pitch is the
// length of a row in bytes, padding included.
std::vector<std::uint8_t> pixels(const platform::Texture& picture) {
    const SDL_Surface* s = picture.surface;
    if (!s) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(s->pixels);
    return {bytes, bytes + static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h)};
}

// Level 1 from a fresh record with the given seed, the good bot at the wheel (it draws its
// timing from the seed too), until the finish photo shows.
Outcome playLevelOne(std::uint32_t seed) {
    TempDir data;
    quorvane::Game booted(headlessConfig(data.path(), seed));
    platform::App& app = booted.app();
    quorvane::GameContext& game = booted.context();
    game.globals.selectedLevel = 1;
    app.scenes().gotoScene("level1");
    quorvane::RaceBot bot(app, quorvane::BotSkill::good, seed);
    const auto photoShown = [&app] {
        const auto* race = quorvane::raceOnScreen(app.scenes());
        return race && race->photoShown();
    };
    // Stops after 3600 frames, 120 s at 30 a second, so a race that does not end cannot hang the
    // test.
    for (int i = 0; i < 120 * 30 && !photoShown(); ++i) app.advanceFrames(1);
    Outcome outcome;
    outcome.record = platform::JsonStore(data.path()).load(quorvane::kSettingsFile).table;
    auto photo = std::dynamic_pointer_cast<platform::Image>(app.scenes().current()->view().findByName("photofull"));
    if (photo && photo->texture()) outcome.photo = pixels(*photo->texture());
    return outcome;
}

TEST(Determinism, TheSameSeededRaceEndsInTheSameRecordAndPhoto) {
    const Outcome first = playLevelOne(7);
    const Outcome second = playLevelOne(7);
    ASSERT_FALSE(first.photo.empty()) << "the race did not reach its finish photo";
    EXPECT_EQ(first.record, second.record);
    EXPECT_TRUE(first.photo == second.photo) << "the finish photos differ";
}

}  // namespace
}  // namespace quorvane_test
