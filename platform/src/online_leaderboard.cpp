/*
 * Keeps a leaderboard on an HTTP service. A player is registered by name once, and the id and
 * token received are stored for later runs. init reads them back, login asks the service whether
 * it knows the player, and only then, or after a fresh registration, are scores sent. Requests go
 * out through the courier, which is told to deliver on each frame. The panel opens at once with a
 * waiting text and is filled when the answers come.
 */
#include "board_panel.h"
#include "http_courier.h"

#include <platform/json_store.h>
#include <platform/services.h>

#include <iostream>

namespace platform {
namespace {

using nlohmann::json;

constexpr const char* kPlayerFile = "leaderboardplayer.json";
constexpr const char* kFont = "Boncegro FF 4F";
constexpr int kTopShown = 10, kNeighbours = 2;
constexpr Color kMine = Color::rgb255(140, 230, 140);

// Turns a failed answer into text for the player: status 0 means no connection, then the service's
// own "error" string is preferred, and the bare status number is the last resort.
std::string errorOf(const HttpAnswer& a) {
    if (a.status == 0) return "The leaderboard cannot be reached";
    if (a.body.is_object() && a.body.contains("error") && a.body["error"].is_string()) return a.body["error"];
    return "The leaderboard answered " + std::to_string(a.status);
}

std::string timeText(long long ms) {
    // Adding 1000 and cutting the first digit keeps leading zeros: 83045 ms leaves 45, becomes
    // "1045", then "045", and gives "83.045 s".
    std::string fraction = std::to_string(ms % 1000 + 1000).substr(1);
    return std::to_string(ms / 1000) + "." + fraction + " s";
}

class OnlineLeaderboard : public LeaderboardService {
public:
    OnlineLeaderboard(const Runtime& runtime, Group& layer, JsonStore& store, KeyListenerSource listenKeys,
                      OnlineLeaderboardDef def)
        : runtime_(runtime),
          store_(store),
          panel_(layer, std::move(listenKeys)),
          def_(std::move(def)),
          courier_(makeHttpCourier(def_.url)) {
        delivery_ = runtime_.scheduler.onFrame([this] { courier_->deliver(); });
    }

    void init(const std::string& /*provider*/, std::function<void()> done) override {
        initialised_ = true;
        loadPlayer();
        // A configured name is registered without asking, but only when no player was stored. done
        // then waits for the service's answer and runs even if the name was refused;
        // needsPlayerName turns true in that case.
        if (!id_ && !registering_ && !def_.playerName.empty()) {
            choosePlayerName(def_.playerName, [done](const std::string&) {
                if (done) done();
            });
            return;
        }
        answerLater(std::move(done));
    }
    void login(bool /*userInitiated*/, std::function<void()> done) override { loadLocalPlayer(std::move(done)); }

    // Asks the service about the stored player: connected once it knows him.
    void loadLocalPlayer(std::function<void()> done) override {
        // Without a player there is nothing to ask, so done runs with the connection state
        // unchanged.
        if (!id_) return answerLater(std::move(done));
        courier_->send(playerPath("/rank"), nullptr, [this, done](const HttpAnswer& a) {
            // Any other status, also an unreachable service, ends the connection but keeps id and
            // token, so a later login can try again.
            connected_ = a.status == 200;
            if (a.status != 200)
                std::cerr << "leaderboard: player " << *id_ << " not signed in: " << errorOf(a) << "\n";
            if (done) done();
        });
    }

    bool isConnected() const override { return connected_; }
    // False before init, when the stored player has not been read yet, and while a registration is
    // under way.
    bool needsPlayerName() const override { return initialised_ && !id_ && !registering_; }

    void choosePlayerName(const std::string& name, std::function<void(const std::string&)> done) override {
        registering_ = true;
        courier_->send("/api/v1/players", json{{"name", name}}, [this, done](const HttpAnswer& a) {
            registering_ = false;
            std::string problem;
            if (a.status == 201 && a.body.is_object() && a.body["id"].is_number_integer() &&
                a.body["token"].is_string()) {
                id_ = a.body["id"].get<long long>();
                token_ = a.body["token"].get<std::string>();
                // The server address is saved too, since loadPlayer accepts the id and token only
                // for the same address.
                store_.save(kPlayerFile, json{{"server", def_.url}, {"id", *id_}, {"token", token_}});
                connected_ = true;
            } else {
                problem = errorOf(a);
                std::cerr << "leaderboard: name not taken: " << problem << "\n";
            }
            // An empty string tells the caller that the name was accepted.
            if (done) done(problem);
        });
    }

    void submitScore(const std::string& board, double value, std::function<void()> done) override {
        // A score without evidence is passed on as null, which the other overload does not send;
        // done still runs.
        submitScore(board, value, nullptr, std::move(done));
    }
    void submitScore(const std::string& /*board*/, double value, const json& evidence,
                     std::function<void()> done) override {
        // connected_ becomes true only where id_ is set, so this check also covers reading *id_
        // below.
        if (!connected_ || evidence.is_null()) return answerLater(std::move(done));
        // The fraction of a millisecond is cut off: 83450.9 is sent as 83450.
        json body{{"id", *id_}, {"token", token_}, {"ms", static_cast<long long>(value)}, {"run", evidence}};
        // done runs after a refusal as well; the reason goes only to the log.
        courier_->send("/api/v1/scores", std::move(body), [done](const HttpAnswer& a) {
            if (a.status != 200) std::cerr << "leaderboard: score refused: " << errorOf(a) << "\n";
            if (done) done();
        });
    }

    void showLeaderboards() override {
        if (panel_.isOpen()) return;
        openPanel();
        courier_->send("/api/v1/top?n=" + std::to_string(kTopShown), nullptr, [this](const HttpAnswer& top) {
            // The neighbours are asked for only after the top list has come and only for a known
            // player. Otherwise the panel is filled straight away without them.
            if (!id_ || top.status != 200) return fillPanel(top, {});
            courier_->send(playerPath("/around?n=" + std::to_string(kNeighbours)), nullptr,
                           [this, top](const HttpAnswer& around) { fillPanel(top, around); });
        });
    }

private:
    std::string playerPath(const std::string& rest) const { return "/api/v1/players/" + std::to_string(*id_) + rest; }

    void loadPlayer() {
        const auto stored = store_.load(kPlayerFile);
        if (stored.status != LoadStatus::ok) return;
        const json& t = stored.table;
        // The file counts only if it is complete and was written for this server. Otherwise the
        // player stays unset, and the next successful registration overwrites the file.
        const bool whole = t.value("server", json()) == def_.url && t.contains("id") && t["id"].is_number_integer() &&
                           t.contains("token") && t["token"].is_string();
        if (!whole) {
            std::cerr << "leaderboard: " << kPlayerFile << " is not a player of " << def_.url << ", left unused\n";
            return;
        }
        id_ = t["id"].get<long long>();
        token_ = t["token"].get<std::string>();
    }

    void answerLater(std::function<void()> done) {
        // Goes through the scheduler with no delay instead of calling done directly from the
        // request.
        if (done) pending_.add(runtime_.scheduler.after(0, std::move(done)));
    }

    void openPanel() {
        Group& sheet = panel_.open();
        // The lines have a group of their own, so clearing them removes "Loading..." but leaves
        // the heading and the closing hint on the sheet.
        lines_ = std::make_shared<Group>();
        sheet.insert(lines_);
        addLine(sheet, "Online Leaderboard", 240, 26, 24, kWhite);
        addLine(*lines_, "Loading...", 240, 150, 18, kWhite);
        addLine(sheet, "Tap to close", 240, 305, 14, {1, 1, 1, 0.7f});
    }

    // The top ten on the left, the player and his neighbours on the right.
    void fillPanel(const HttpAnswer& top, const HttpAnswer& around) {
        // The player may close the panel before the answer comes. If he has opened it again, an
        // earlier answer fills the new lines and the later one replaces them.
        if (!panel_.isOpen()) return;
        lines_->clear();
        if (top.status != 200 || !top.body.is_array()) {
            addLine(*lines_, errorOf(top), 240, 150, 18, kWhite);
            return;
        }
        const Color gold = Color::rgb255(255, 220, 120);
        addColumn(top.body, 130, gold);
        if (top.body.empty()) addLine(*lines_, "No times yet", 130, 150, 16, gold);
        if (around.status == 200 && around.body.is_array() && !around.body.empty()) {
            addLine(*lines_, "You and your neighbours", 360, 62, 15, kWhite);
            // Starts lower than the default 62 because the column's heading stands there.
            addColumn(around.body, 360, kWhite, 90);
        } else {
            addLine(*lines_, "Set a time to be ranked", 360, 150, 15, kWhite);
        }
    }

    void addColumn(const json& entries, float x, Color colour, float top = 62) {
        float y = top;
        for (const json& e : entries) {
            if (!e.is_object() || !e["rank"].is_number_integer() || !e["ms"].is_number_integer() ||
                !e["name"].is_string())
                continue;
            const std::string line = std::to_string(e["rank"].get<long long>()) + ".  " + e["name"].get<std::string>() +
                                     "  " + timeText(e["ms"].get<long long>());
            // An entry without an id counts as 0 and so is not marked for a player with another
            // id.
            const bool me = id_ && e.value("id", 0LL) == *id_;
            auto text = addLine(*lines_, line, x, y, 15, me ? kMine : colour);
            if (me) text->name = "leaderboard.me";
            y += 22;
        }
    }

    std::shared_ptr<Text> addLine(Group& into, const std::string& text, float x, float y, float size, Color color) {
        auto line = runtime_.newText(text, kFont, size);
        line->setPosition(x, y);
        line->fill = color;
        into.insert(line);
        return line;
    }

    const Runtime& runtime_;
    JsonStore& store_;
    BoardPanel panel_;
    std::shared_ptr<Group> lines_;  // the panel's answer, filled when it comes
    // Must stay declared before courier_, which is built from def_.url: members are initialised in
    // declaration order.
    OnlineLeaderboardDef def_;
    std::unique_ptr<HttpCourier> courier_;
    // Declared after courier_, so it is destroyed before the courier that its frame callback uses.
    Subscription delivery_;
    Subscriptions pending_;
    bool initialised_ = false, registering_ = false, connected_ = false;
    // Set together with token_, on registration or from the stored file, and never cleared
    // afterwards.
    std::optional<long long> id_;
    std::string token_;
};

}  // namespace

std::unique_ptr<LeaderboardService> makeOnlineLeaderboard(const Runtime& runtime, Group& systemLayer, JsonStore& store,
                                                          KeyListenerSource listenKeys, OnlineLeaderboardDef def) {
    return std::make_unique<OnlineLeaderboard>(runtime, systemLayer, store, std::move(listenKeys), std::move(def));
}

}  // namespace platform
