// The headless game against the service: sign in under a name, set a drag-race record with the
// bot, submit it from the menu's "View" and find it on the board; then the same run sent with
// its time lowered by a millisecond is refused.
#include "service_fixture.h"

#include "app/game.h"
#include "core/drag_run.h"
#include "race/race_bot.h"
#include "race/race_scene.h"

#include <platform/json_store.h>

#include <chrono>

namespace quorvane_test {
namespace {

using nlohmann::json;

constexpr float kSignInX = 225, kSignInY = 94;  // the sign-in and view buttons share the place

class EndToEnd : public ServiceTest {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        platform::AppConfig config = headlessConfig(gameData.path());
        config.leaderboardUrl = "http://127.0.0.1:" + std::to_string(port);
        config.playerName = "Grandpa E2E";
        app = std::make_unique<platform::App>(config);
        bot = std::make_unique<quorvane::RaceBot>(*app, quorvane::BotSkill::perfect, 1);
        game = std::make_unique<quorvane::Game>(*app);
    }
    void TearDown() override {
        bot.reset();
        game.reset();
        app.reset();
        ServiceTest::TearDown();
    }
    // Frames, with the network's answers given time to come, until `done` or ten seconds.
    bool until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < end) {
            app->frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    void tapAt(float x, float y) {
        app->injectTouch(platform::TouchPhase::began, x, y);
        app->frame();
        app->injectTouch(platform::TouchPhase::ended, x, y);
        app->frame();
    }
    void goTo(const char* scene) {
        app->scenes().gotoScene(scene);
        app->frame();
    }
    json stored(const char* file) { return platform::JsonStore(gameData.path()).load(file).table; }

    TempDir gameData;
    std::unique_ptr<platform::App> app;
    std::unique_ptr<quorvane::RaceBot> bot;
    std::unique_ptr<quorvane::Game> game;
};

TEST_P(EndToEnd, ARecordSetInTheGameReachesTheBoardAndATamperedCopyDoesNot) {
    goTo("menu");
    tapAt(kSignInX, kSignInY);
    ASSERT_TRUE(until([&] { return app->leaderboard().isConnected(); })) << "signed in under --player-name";
    EXPECT_EQ(stored("leaderboardplayer.json")["token"].get<std::string>().size(), 64u);

    goTo("dragrace");
    ASSERT_TRUE(until([&] {
        const auto* race = quorvane::raceOnScreen(app->scenes());
        return race && race->progress() == quorvane::RaceProgress::finished;
    }));
    const long long recordMs = quorvane::recordMsOf(game->context().myGameSettings.highScore);
    goTo("menu");
    app->advanceMs(3100);  // the poll shows the view button
    tapAt(kSignInX, kSignInY);
    ASSERT_TRUE(until([&] { return !get("/api/v1/top").body.empty(); })) << "the record was submitted";
    const json top = get("/api/v1/top?n=10").body;
    EXPECT_EQ(top[0]["name"], "Grandpa E2E");
    EXPECT_EQ(top[0]["ms"], recordMs);
    EXPECT_TRUE(until([&] { return app->systemLayer().findByName("leaderboard.me") != nullptr; }))
        << "the board shows the player's own line";

    json run = stored(quorvane::kRunFile);
    run["timeMs"] = recordMs - 1;
    const json player = stored("leaderboardplayer.json");
    const Reply tampered = post(
        "/api/v1/scores", json{{"id", player["id"]}, {"token", player["token"]}, {"ms", recordMs - 1}, {"run", run}});
    EXPECT_EQ(tampered.status, 422) << tampered.body;
    EXPECT_EQ(get("/api/v1/top").body[0]["ms"], recordMs);
}

INSTANTIATE_TEST_SUITE_P(Engines, EndToEnd, ::testing::Values("sqlite"), engineName);

}  // namespace
}  // namespace quorvane_test

namespace quorvane_test {
namespace {

// A service that does not answer: the player is never connected, the menu keeps its sign-in
// button, and View still opens the board, saying it cannot be reached.
TEST(OnlineLeaderboardWithoutService, NeverConnectsAndStillAnswersEveryCall) {
    TempDir data;
    platform::AppConfig config = headlessConfig(data.path());
    config.leaderboardUrl = "http://127.0.0.1:9";  // the discard port: nothing listens here
    config.playerName = "Grandpa";
    platform::App app(config);
    auto& board = app.leaderboard();
    int answers = 0;
    board.init("gamecenter", [&] { board.loadLocalPlayer([&] { ++answers; }); });
    board.submitScore("board", 30000, nlohmann::json::object(), [&] { ++answers; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (answers < 2 && std::chrono::steady_clock::now() < end) {
        app.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(board.isConnected());
    EXPECT_FALSE(platform::JsonStore(data.path()).load("leaderboardplayer.json").status == platform::LoadStatus::ok);
}

}  // namespace
}  // namespace quorvane_test
