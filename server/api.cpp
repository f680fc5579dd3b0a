/*
 * Turns HTTP requests into calls on the store, the rate limits and the replay checker that a
 * Service holds, and the results into JSON replies. addRoutes wraps each handler in guarded, so a
 * handler throws Refusal for what it will not accept and the wrapper writes the error reply.
 * Handlers check the form of a request first and only then spend a rate token, query the store or
 * wait for a replay. They keep nothing between requests outside the Service.
 */
#include "api.h"

#include "credentials.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <iostream>
#include <set>
#include <stdexcept>

namespace leaderboard {
namespace {

using nlohmann::json;

constexpr int kMaxDepth = 8;  // a run nests three deep; anything far deeper is refused unread
constexpr int kMaxTop = 100, kMaxAround = 10;

// An error a request earned: its status and the reason it is told.
struct Refusal : std::runtime_error {
    Refusal(int code, const std::string& why) : std::runtime_error(why), status(code) {}
    int status;
};

void reply(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

json entryJson(const BoardEntry& e) {
    return {{"rank", e.rank}, {"id", e.playerId}, {"name", e.name}, {"ms", e.ms}};
}

// Starting from json::array() makes an empty board go out as [] and not as null.
json entriesJson(const std::vector<BoardEntry>& entries) {
    json list = json::array();
    for (const auto& e : entries) list.push_back(entryJson(e));
    return list;
}

// The body as a JSON object with exactly the members `members`.
json objectBody(const httplib::Request& req, const std::set<std::string>& members) {
    // The callback runs while the parser reads, so the throw stops it at the first value past the
    // limit, before the whole tree is built.
    const json::parser_callback_t tooDeep = [](int depth, json::parse_event_t, json&) {
        if (depth > kMaxDepth) throw Refusal(400, "the body nests too deep");
        return true;
    };
    // With false, malformed text gives a discarded value; an exception here would end as a 500 in
    // guarded.
    json body = json::parse(req.body, tooDeep, false);
    if (body.is_discarded()) throw Refusal(400, "the body is not well-formed JSON");
    if (!body.is_object()) throw Refusal(400, "the body is not a JSON object");
    for (const auto& [key, value] : body.items()) {
        if (!members.contains(key)) throw Refusal(400, "unknown member " + key);
    }
    // Handlers index the const body by name, which is undefined for a missing member, so this loop
    // must pass first.
    for (const auto& key : members) {
        if (!body.contains(key)) throw Refusal(400, "missing member " + key);
    }
    return body;
}

std::string textMember(const json& body, const char* key) {
    if (!body[key].is_string()) throw Refusal(400, std::string(key) + " is not a string");
    return body[key].get<std::string>();
}

// An unsigned value above INT64_MAX is ruled out before the conversion to long long, which would
// wrap it to a negative number. 1.0 is refused too, since it parses as a floating-point number.
long long idMember(const json& body, const char* key) {
    const json& v = body[key];
    if (!v.is_number_integer() || (v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX) ||
        v.get<long long>() < 1) {
        throw Refusal(400, std::string(key) + " is not a positive whole number");
    }
    return v.get<long long>();
}

// from_chars stops at the first character it cannot use, so the end test is what refuses "12x";
// empty text and numbers too large for long long come back as an error in ec.
long long numberIn(const std::string& text, long long low, long long high, const char* what) {
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        throw Refusal(400, std::string(what) + " must be a whole number from " + std::to_string(low) + " to " +
                               std::to_string(high));
    }
    return value;
}

// The fallback serves only when the key is absent: "?n=" is present but empty and is refused.
long long queryNumber(const httplib::Request& req, const char* key, long long fallback, long long high) {
    return req.has_param(key) ? numberIn(req.get_param_value(key), 1, high, key) : fallback;
}

// The route's pattern admits any number of digits, so a value past INT64_MAX still has to be
// refused here.
long long pathId(const httplib::Request& req) {
    return numberIn(req.matches[1].str(), 1, INT64_MAX, "the player id");
}

void limitAddress(Service& service, const httplib::Request& req) {
    if (!service.perAddress.allow(req.remote_addr)) throw Refusal(429, "too many requests from this address");
}

void registerPlayer(Service& service, const httplib::Request& req, httplib::Response& res) {
    const json body = objectBody(req, {"name"});
    const std::string name = textMember(body, "name");
    if (auto problem = nameProblem(name); !problem.empty()) throw Refusal(400, problem);
    limitAddress(service, req);
    const std::string token = newToken();
    const auto id = service.store.addPlayer(name, tokenHash(token));
    if (!id) throw Refusal(409, "the name is taken");
    reply(res, 201, {{"id", *id}, {"name", name}, {"token", token}});
}

void authenticate(Service& service, long long id, const std::string& token) {
    const auto stored = service.store.tokenHashOf(id);
    // The same answer for an unknown player as for a wrong token: ids are not probed this way.
    if (!stored || !sameHash(*stored, tokenHash(token))) throw Refusal(401, "wrong player id or token");
}

// Checks run from cheap to dear, and the score is stored only after the last one. The player's own
// limit comes after authenticate, so nobody without the token can use up that player's
// submissions.
void submitScore(Service& service, const httplib::Request& req, httplib::Response& res) {
    const json body = objectBody(req, {"id", "token", "ms", "run"});
    const long long id = idMember(body, "id");
    const std::string token = textMember(body, "token");
    if (!body["ms"].is_number_integer()) throw Refusal(400, "ms is not a whole number");
    const auto parsed = quorvane::parseRun(body["run"]);
    if (!parsed.run) throw Refusal(400, parsed.problem);
    const long long ms = body["ms"].get<long long>();
    if (ms != parsed.run->timeMs) throw Refusal(400, "ms is not the run's time");
    limitAddress(service, req);
    authenticate(service, id, token);
    if (!service.perPlayer.allow(std::to_string(id))) throw Refusal(429, "too many submissions from this player");
    // Blocks this request thread until the replay is done; empty when the queue is full.
    const auto verdict = service.replays.check(*parsed.run);
    if (!verdict) throw Refusal(503, "too many runs are waiting to be checked; try again shortly");
    if (auto refusal = quorvane::replayRefusal(*verdict, ms); !refusal.empty()) throw Refusal(422, refusal);
    const SubmitOutcome outcome = service.store.submit(id, ms, body["run"].dump());
    // Best and rank describe the player's best, not this run: with 9000 stored, a run of 9500 is
    // accepted and answered with best 9000 and improved false.
    const auto entry = service.store.entryOf(id);
    reply(res, 200,
          {{"accepted", true},
           {"ms", ms},
           {"best", outcome.bestMs},
           {"improved", outcome.improved},
           {"rank", entry ? json(entry->rank) : json(nullptr)}});
}

void rankOf(Service& service, const httplib::Request& req, httplib::Response& res) {
    const long long id = pathId(req);
    // Looking up the hash serves as the test that the player exists: an unknown id gets 404, a
    // player without a time gets rank null.
    if (!service.store.tokenHashOf(id)) throw Refusal(404, "no such player");
    const auto entry = service.store.entryOf(id);
    reply(res, 200, entry ? entryJson(*entry) : json{{"id", id}, {"rank", nullptr}});
}

void around(Service& service, const httplib::Request& req, httplib::Response& res) {
    const long long id = pathId(req);
    const auto n = static_cast<int>(queryNumber(req, "n", 2, kMaxAround));
    if (!service.store.tokenHashOf(id)) throw Refusal(404, "no such player");
    reply(res, 200, entriesJson(service.store.around(id, n)));
}

using Handler = void (*)(Service&, const httplib::Request&, httplib::Response&);

// Runs a route; what it refuses becomes its error reply, and a failure of the store a 500.
httplib::Server::Handler guarded(Service& service, Handler handler) {
    return [&service, handler](const httplib::Request& req, httplib::Response& res) {
        // Refusal is itself a std::exception, so its catch has to stay first or refusals would be
        // logged and sent as 500.
        try {
            handler(service, req, res);
        } catch (const Refusal& refusal) {
            reply(res, refusal.status, {{"error", refusal.what()}});
        } catch (const std::exception& e) {
            std::cerr << "leaderboard: " << req.method << " " << req.path << ": " << e.what() << "\n";
            reply(res, 500, {{"error", "the service failed; the request changed nothing"}});
        }
    };
}

}  // namespace

void addRoutes(httplib::Server& server, Service& service) {
    server.set_payload_max_length(kMaxBodyBytes);
    server.Post("/api/v1/players", guarded(service, registerPlayer));
    server.Post("/api/v1/scores", guarded(service, submitScore));
    // Handler is a plain function pointer, so this lambda can convert to it only while it captures
    // nothing.
    server.Get("/api/v1/top", guarded(service, [](Service& s, const httplib::Request& req, httplib::Response& res) {
                   reply(res, 200, entriesJson(s.store.top(static_cast<int>(queryNumber(req, "n", 10, kMaxTop)))));
               }));
    server.Get(R"(/api/v1/players/(\d+)/rank)", guarded(service, rankOf));
    server.Get(R"(/api/v1/players/(\d+)/around)", guarded(service, around));
    // What the routes did not answer: an unknown path, or a body over the limit.
    server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Replies from guarded with an error status pass through here too and keep their own body.
        if (!res.body.empty()) return;
        const char* why = res.status == 413   ? "the body is larger than 64 KB"
                          : res.status == 404 ? "no such call"
                                              : "the request was refused";
        res.set_content(json{{"error", why}}.dump(), "application/json");
    });
}

}  // namespace leaderboard
