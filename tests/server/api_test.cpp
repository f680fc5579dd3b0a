/*
 * Calls the leaderboard service with each of two storage engines and checks sign-up, submissions,
 * limits and the board. Signing up yields an id and a token; a submission carries both along with
 * a recorded run, which the service replays before the time counts. One bot run is the valid
 * example, and the refusal tests spoil a copy of it in one place. The board is read back after
 * refusals to show that they left nothing there.
 */
#include "recorded_run.h"
#include "service_fixture.h"

namespace quorvane_test {
namespace {

using nlohmann::json;

// One bot run for the whole file: recording it is a drag race of its own.
const json& botRun() {
    // Built on first use and then shared by the tests. It is const, so a test that wants a
    // different run has to change a copy.
    static const json run = quorvane::toJson(recordBotRun());
    return run;
}

class LeaderboardApi : public ServiceTest {};

TEST_P(LeaderboardApi, RegistersUniqueNamesAndRefusesBadOnesClearly) {
    const Player grandpa = signUp("Grandpa Tolvek");
    EXPECT_GT(grandpa.id, 0);
    EXPECT_EQ(grandpa.token.size(), 64u);
    EXPECT_NE(store->tokenHashOf(grandpa.id), grandpa.token) << "only the token's hash is kept";

    struct Case {
        std::string body;
        int status;
        std::string error;
    };
    const std::vector<Case> cases = {
        {R"({"name":"GRANDPA tolvek"})", 409, "the name is taken"},
        {R"({"name":"Gr"})", 400, "the name is not 3 to 16 characters long"},
        {R"({"name":"Grandpa Tolvek Jr."})", 400, "the name is not 3 to 16 characters long"},
        {R"({"name":"Gran\u0007pa"})", 400, "the name has a control character"},
        {R"({"name":"Gran\npa"})", 400, "the name has a control character"},
        {R"({"name":"Opa Köbes"})", 400, "the name has a character other than printable ASCII"},
        {R"({"name":" Opa"})", 400, "the name begins or ends with a space"},
        {R"({"name":42})", 400, "name is not a string"},
        {R"({"name":"Opa","age":90})", 400, "unknown member age"},
        {R"({})", 400, "missing member name"},
        {R"(["Opa"])", 400, "the body is not a JSON object"},
        {R"({"name":"Opa")", 400, "the body is not well-formed JSON"},
        {R"({"name":[[[[[[[[[[]]]]]]]]]]})", 400, "the body nests too deep"},
    };
    for (const Case& c : cases) {
        const Reply r = post("/api/v1/players", c.body);
        EXPECT_EQ(r.status, c.status) << c.body;
        EXPECT_EQ(r.error(), c.error) << c.body;
    }
    // 70 KiB of spaces is no JSON either, but the size is judged first: 413 and not 400.
    EXPECT_EQ(post("/api/v1/players", std::string(70 * 1024, ' ')).status, 413);
    EXPECT_EQ(get("/api/v1/no/such/call").error(), "no such call");
}

TEST_P(LeaderboardApi, AReplayedRunGoesOnTheBoardAndATamperedOneChangesNothing) {
    const Player grandpa = signUp("Grandpa");
    const long long ms = botRun()["timeMs"];

    json faster = botRun();
    // The run itself claims a millisecond less and the submission's ms goes along with it, or the
    // answer would be 400. Only the replay shows the difference, hence 422.
    faster["timeMs"] = ms - 1;
    const Reply tampered = post("/api/v1/scores", submission(grandpa, faster));
    EXPECT_EQ(tampered.status, 422);
    EXPECT_EQ(tampered.error(), "the replay finished in " + std::to_string(ms) + " ms, not " + std::to_string(ms - 1));
    EXPECT_EQ(get("/api/v1/top").body, json::array());

    const Reply accepted = post("/api/v1/scores", submission(grandpa, botRun()));
    ASSERT_EQ(accepted.status, 200) << accepted.body;
    EXPECT_EQ(accepted.body["rank"], 1);
    EXPECT_EQ(accepted.body["improved"], true);
    // JSON values are compared, so spacing and member order do not matter, but a missing or
    // additional member fails.
    EXPECT_EQ(get("/api/v1/top?n=10").body, json::parse(R"([{"rank":1,"id":)" + std::to_string(grandpa.id) +
                                                        R"(,"name":"Grandpa","ms":)" + std::to_string(ms) + "}]"));
    EXPECT_EQ(get("/api/v1/players/" + std::to_string(grandpa.id) + "/rank").body["rank"], 1);

    const Reply again = post("/api/v1/scores", submission(grandpa, botRun()));
    EXPECT_EQ(again.body["improved"], false) << "the same time again is no better";
}

TEST_P(LeaderboardApi, RefusesSubmissionsThatAreMalformedAbsurdOrNotThePlayers) {
    const Player grandpa = signUp("Grandpa");
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        int status;
        std::string error;
    };
    // An empty error asks for some message without fixing its words. 400 is for a body wrong in
    // form, 401 for the wrong sender, 422 for a well-formed run that the replay does not bear out.
    // A wrong token and an unknown player get the same words, so the answer does not tell which
    // ids exist.
    const std::vector<Case> cases = {
        {"wrong token", [](json& s) { s["token"] = std::string(64, 'a'); }, 401, "wrong player id or token"},
        {"unknown player", [](json& s) { s["id"] = 999999; }, 401, "wrong player id or token"},
        {"ms as text", [](json& s) { s["ms"] = "30000"; }, 400, "ms is not a whole number"},
        {"id negative", [](json& s) { s["id"] = -1; }, 400, "id is not a positive whole number"},
        {"ms not the run's", [](json& s) { s["ms"] = s["ms"].get<long long>() - 1; }, 400, "ms is not the run's time"},
        {"unknown member", [](json& s) { s["cheat"] = true; }, 400, "unknown member cheat"},
        {"unknown run member", [](json& s) { s["run"]["gravity"] = 0; }, 400, "run: unknown member gravity"},
        {"theme out of range", [](json& s) { s["run"]["theme"] = 99; }, 400, "run.theme: not a theme from 1 to 7"},
        {"start too soon", [](json& s) { s["run"]["startDelayMs"] = 0; }, 400,
         "run.startDelayMs: not from 5000 to 8000"},
        {"outfit no item", [](json& s) { s["run"]["rider"]["outfit"][0] = 500; }, 400, ""},
        {"frames backwards",
         [](json& s) {
             // Frame 1 behind the later inputs breaks their rising order.
             s["run"]["inputs"].push_back({1, "tap", 0});
         },
         400, "inputs: out of order"},
        {"input of no kind", [](json& s) { s["run"]["inputs"][0][1] = "jump"; }, 400, "inputs: unknown kind jump"},
        {"truncated run",
         [](json& s) {
             auto& inputs = s["run"]["inputs"];
             // The first half that remains is still in order and well formed, so the refusal has
             // to come from the replay.
             inputs.erase(inputs.begin() + static_cast<long>(inputs.size() / 2), inputs.end());
         },
         422, ""},
    };
    for (const Case& c : cases) {
        json body = submission(grandpa, botRun());
        c.change(body);
        const Reply r = post("/api/v1/scores", body);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.body;
        if (c.error.empty()) {
            EXPECT_FALSE(r.error().empty()) << c.name;
        } else {
            EXPECT_EQ(r.error(), c.error) << c.name;
        }
    }
    EXPECT_EQ(get("/api/v1/top").body, json::array()) << "nothing refused reached the board";
}

TEST_P(LeaderboardApi, SubmissionsAreLimitedPerPlayerAndPerAddress) {
    leaderboard::Limits limits;
    // At 0.001 a minute one request is regained in 1000 minutes, so the bursts do not refill
    // during the test.
    limits.submitsPerMinutePerPlayer = 0.001;
    limits.submitBurstPerPlayer = 2;
    limits.postsPerMinutePerAddress = 0.001;
    limits.postBurstPerAddress = 5;
    start(limits);
    const Player grandpa = signUp("Grandpa");  // 1 post from this address
    const json body = submission(grandpa, botRun());
    EXPECT_EQ(post("/api/v1/scores", body).status, 200);
    EXPECT_EQ(post("/api/v1/scores", body).status, 200);
    // Refused, yet it counts for the address: one sign-up and three submissions make four posts,
    // Granny's is the fifth and Nephew's one too many. If refusals were free, Nephew would still
    // get in.
    const Reply third = post("/api/v1/scores", body);
    EXPECT_EQ(third.status, 429);
    EXPECT_EQ(third.error(), "too many submissions from this player");
    signUp("Granny");  // the address's fifth post
    const Reply sixth = post("/api/v1/players", json{{"name", "Nephew"}});
    EXPECT_EQ(sixth.status, 429);
    EXPECT_EQ(sixth.error(), "too many requests from this address");
}

TEST_P(LeaderboardApi, TheBoardAroundAPlayerAndHisRank) {
    leaderboard::Limits roomy;
    // The 31 sign-ups below come from one address.
    roomy.postBurstPerAddress = 100;
    start(roomy);
    std::vector<long long> ids;
    for (int i = 0; i < 30; ++i) {
        const Player p = signUp("Racer " + std::to_string(i));
        ids.push_back(p.id);
        // The time goes straight into the store, without a replay. Racer i gets rank 30 - i: racer
        // 15 has 38500 ms and stands 15th.
        store->submit(p.id, 40000 - 100 * i, "{}");  // racer 29 is the fastest
    }
    const long long newcomer = signUp("Newcomer").id;
    const auto top = get("/api/v1/top?n=3").body;
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0]["name"], "Racer 29");
    EXPECT_EQ(top[2]["rank"], 3);
    // The newcomer has no time and is not listed, which leaves 30. The largest n is 100; 101 is
    // refused, not cut down.
    EXPECT_EQ(get("/api/v1/top?n=100").body.size(), 30u);
    EXPECT_EQ(get("/api/v1/top?n=101").status, 400);
    EXPECT_EQ(get("/api/v1/top?n=ten").status, 400);

    const auto middle = get("/api/v1/players/" + std::to_string(ids[15]) + "/around?n=2").body;
    // Two on either side and the player himself: ranks 13 to 17, with him at index 2.
    ASSERT_EQ(middle.size(), 5u);
    EXPECT_EQ(middle[2]["name"], "Racer 15");
    EXPECT_EQ(middle[2]["rank"], 15);
    EXPECT_EQ(middle[0]["rank"], 13);
    const auto last = get("/api/v1/players/" + std::to_string(ids[0]) + "/around?n=2").body;
    EXPECT_EQ(last.size(), 3u) << "the slowest has none behind him";
    EXPECT_EQ(get("/api/v1/players/" + std::to_string(ids[0]) + "/rank").body["rank"], 30);

    const auto nobody = get("/api/v1/players/" + std::to_string(newcomer) + "/rank");
    EXPECT_EQ(nobody.status, 200);
    // A known player without a time gets 200 and a null rank, while an unknown id gets 404.
    EXPECT_TRUE(nobody.body["rank"].is_null()) << "no time, no rank";
    EXPECT_EQ(get("/api/v1/players/" + std::to_string(newcomer) + "/around").body, json::array());
    EXPECT_EQ(get("/api/v1/players/999999/rank").status, 404);
}

INSTANTIATE_TEST_SUITE_P(Engines, LeaderboardApi, ::testing::Values("sqlite", "postgresql"), engineName);

}  // namespace
}  // namespace quorvane_test
