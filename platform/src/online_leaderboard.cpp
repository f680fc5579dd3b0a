#include "board_panel.h"

#include <platform/json_store.h>
#include <platform/services.h>

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

namespace platform {
namespace {

using nlohmann::json;

constexpr const char* kPlayerFile = "leaderboardplayer.json";
constexpr const char* kFont = "Boncegro FF 4F";
constexpr int kTopShown = 10, kNeighbours = 2;
constexpr Color kMine = Color::rgb255(140, 230, 140);
constexpr time_t kConnectSeconds = 3, kAnswerSeconds = 15;  // a submission is replayed before it is answered

struct Answer {
    int status = 0;  // 0: no answer at all
    json body;
};

// HTTP calls, one after the other on a thread of their own. What they bring back is handed to
// the main thread by deliver(), which the frame callback runs.
class Courier {
public:
    explicit Courier(std::string url) : url_(std::move(url)), worker_([this] { work(); }) {}
    ~Courier() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }
    Courier(const Courier&) = delete;
    Courier& operator=(const Courier&) = delete;

    // `body` null: a GET. `then` runs on the main thread.
    void send(std::string path, json body, std::function<void(const Answer&)> then) {
        {
            std::lock_guard lock(mutex_);
            outgoing_.push_back({std::move(path), std::move(body), std::move(then)});
        }
        wake_.notify_one();
    }
    void deliver() {
        std::deque<std::pair<Answer, std::function<void(const Answer&)>>> ready;
        {
            std::lock_guard lock(mutex_);
            ready.swap(answered_);
        }
        for (auto& [answer, then] : ready) then(answer);
    }

private:
    struct Call {
        std::string path;
        json body;
        std::function<void(const Answer&)> then;
    };
    Answer call(httplib::Client& client, const Call& c) {
        const auto result = c.body.is_null() ? client.Get(c.path)
                                             : client.Post(c.path, c.body.dump(), "application/json");
        if (!result) {
            std::cerr << "leaderboard: " << url_ << c.path << ": no answer (" << httplib::to_string(result.error())
                      << ")\n";
            return {};
        }
        return {result->status, json::parse(result->body, nullptr, false)};
    }
    void work() {
        httplib::Client client(url_);
        client.set_connection_timeout(kConnectSeconds);
        client.set_read_timeout(kAnswerSeconds);
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !outgoing_.empty(); });
            if (stopping_) return;
            Call c = std::move(outgoing_.front());
            outgoing_.pop_front();
            lock.unlock();
            Answer answer = call(client, c);
            lock.lock();
            answered_.emplace_back(std::move(answer), std::move(c.then));
        }
    }

    std::string url_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Call> outgoing_;
    std::deque<std::pair<Answer, std::function<void(const Answer&)>>> answered_;
    bool stopping_ = false;
    std::thread worker_;
};

std::string errorOf(const Answer& a) {
    if (a.status == 0) return "The leaderboard cannot be reached";
    if (a.body.is_object() && a.body.contains("error") && a.body["error"].is_string()) return a.body["error"];
    return "The leaderboard answered " + std::to_string(a.status);
}

std::string timeText(long long ms) {
    std::string fraction = std::to_string(ms % 1000 + 1000).substr(1);
    return std::to_string(ms / 1000) + "." + fraction + " s";
}

class OnlineLeaderboard : public LeaderboardService {
public:
    OnlineLeaderboard(const Runtime& runtime, Group& layer, JsonStore& store, KeyListenerSource listenKeys,
                      OnlineLeaderboardDef def)
        : runtime_(runtime), store_(store), panel_(layer, std::move(listenKeys)), def_(std::move(def)),
          courier_(def_.url) {
        delivery_ = runtime_.scheduler.onFrame([this] { courier_.deliver(); });
    }

    void init(const std::string& /*provider*/, std::function<void()> done) override {
        initialised_ = true;
        loadPlayer();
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
        if (!id_) return answerLater(std::move(done));
        courier_.send(playerPath("/rank"), nullptr, [this, done](const Answer& a) {
            connected_ = a.status == 200;
            if (a.status != 200) std::cerr << "leaderboard: player " << *id_ << " not signed in: " << errorOf(a) << "\n";
            if (done) done();
        });
    }

    bool isConnected() const override { return connected_; }
    bool needsPlayerName() const override { return initialised_ && !id_ && !registering_; }

    void choosePlayerName(const std::string& name, std::function<void(const std::string&)> done) override {
        registering_ = true;
        courier_.send("/api/v1/players", json{{"name", name}}, [this, done](const Answer& a) {
            registering_ = false;
            std::string problem;
            if (a.status == 201 && a.body.is_object() && a.body["id"].is_number_integer() && a.body["token"].is_string()) {
                id_ = a.body["id"].get<long long>();
                token_ = a.body["token"].get<std::string>();
                store_.save(kPlayerFile, json{{"server", def_.url}, {"id", *id_}, {"token", token_}});
                connected_ = true;
            } else {
                problem = errorOf(a);
                std::cerr << "leaderboard: name not taken: " << problem << "\n";
            }
            if (done) done(problem);
        });
    }

    void submitScore(const std::string& board, double value, std::function<void()> done) override {
        submitScore(board, value, nullptr, std::move(done));
    }
    void submitScore(const std::string& /*board*/, double value, const json& evidence,
                     std::function<void()> done) override {
        if (!connected_ || evidence.is_null()) return answerLater(std::move(done));
        json body{{"id", *id_}, {"token", token_}, {"ms", static_cast<long long>(value)}, {"run", evidence}};
        courier_.send("/api/v1/scores", std::move(body), [done](const Answer& a) {
            if (a.status != 200) std::cerr << "leaderboard: score refused: " << errorOf(a) << "\n";
            if (done) done();
        });
    }

    void showLeaderboards() override {
        if (panel_.isOpen()) return;
        openPanel();
        courier_.send("/api/v1/top?n=" + std::to_string(kTopShown), nullptr, [this](const Answer& top) {
            if (!id_ || top.status != 200) return fillPanel(top, {});
            courier_.send(playerPath("/around?n=" + std::to_string(kNeighbours)), nullptr,
                          [this, top](const Answer& around) { fillPanel(top, around); });
        });
    }

private:
    std::string playerPath(const std::string& rest) const { return "/api/v1/players/" + std::to_string(*id_) + rest; }

    void loadPlayer() {
        const auto stored = store_.load(kPlayerFile);
        if (stored.status != LoadStatus::ok) return;
        const json& t = stored.table;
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
        if (done) pending_.add(runtime_.scheduler.after(0, std::move(done)));
    }

    void openPanel() {
        Group& sheet = panel_.open();
        lines_ = std::make_shared<Group>();
        sheet.insert(lines_);
        addLine(sheet, "Online Leaderboard", 240, 26, 24, kWhite);
        addLine(*lines_, "Loading...", 240, 150, 18, kWhite);
        addLine(sheet, "Tap to close", 240, 305, 14, {1, 1, 1, 0.7f});
    }

    // The top ten on the left, the player and his neighbours on the right.
    void fillPanel(const Answer& top, const Answer& around) {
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
            addColumn(around.body, 360, kWhite, 90);
        } else {
            addLine(*lines_, "Set a time to be ranked", 360, 150, 15, kWhite);
        }
    }

    void addColumn(const json& entries, float x, Color colour, float top = 62) {
        float y = top;
        for (const json& e : entries) {
            if (!e.is_object() || !e["rank"].is_number_integer() || !e["ms"].is_number_integer() || !e["name"].is_string())
                continue;
            const std::string line = std::to_string(e["rank"].get<long long>()) + ".  " + e["name"].get<std::string>() +
                                     "  " + timeText(e["ms"].get<long long>());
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
    OnlineLeaderboardDef def_;
    Courier courier_;
    Subscription delivery_;
    Subscriptions pending_;
    bool initialised_ = false, registering_ = false, connected_ = false;
    std::optional<long long> id_;
    std::string token_;
};

}  // namespace

std::unique_ptr<LeaderboardService> makeOnlineLeaderboard(const Runtime& runtime, Group& systemLayer, JsonStore& store,
                                                          KeyListenerSource listenKeys, OnlineLeaderboardDef def) {
    return std::make_unique<OnlineLeaderboard>(runtime, systemLayer, store, std::move(listenKeys), std::move(def));
}

}  // namespace platform
