#pragma once

#include <platform/display.h>
#include <platform/input.h>
#include <platform/subscription.h>
#include <platform/runtime.h>

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class JsonStore;

struct AdEvent {
    bool isError = false;
    std::string phase;  // "loaded", "shown", "failed"
};

// Interstitial adverts. Every outcome reaches the listener given to init, never the caller.
class AdService {
public:
    virtual ~AdService() = default;
    virtual void init(const std::string& provider, const std::string& unitId,
                      std::function<void(const AdEvent&)> listener) = 0;
    virtual void load(const std::string& adType, const std::string& unitId, bool testMode) = 0;
    virtual void show(const std::string& adType, const std::string& unitId) = 0;
};

// The online leaderboard. Callbacks run once the service has answered, whatever the answer.
class LeaderboardService {
public:
    virtual ~LeaderboardService() = default;
    virtual void init(const std::string& provider, std::function<void()> done) = 0;
    virtual void login(bool userInitiated, std::function<void()> done) = 0;
    virtual void loadLocalPlayer(std::function<void()> done) = 0;
    virtual bool isConnected() const = 0;
    virtual void submitScore(const std::string& board, double value, std::function<void()> done) = 0;
    // The same with what a service may check the score by (the run that set it); the stand-in
    // has no use for it.
    virtual void submitScore(const std::string& board, double value, const nlohmann::json& /*evidence*/,
                             std::function<void()> done) {
        submitScore(board, value, std::move(done));
    }
    virtual void showLeaderboards() = 0;
    // The value a game submits for a player who has no score yet. A real service ranks it like
    // any other; the local stand-in lists it without a time.
    virtual void setNoScoreValue(double /*value*/) {}
    // True once initialised while no player is known to the service: the game asks the player
    // for a name and registers it with choosePlayerName.
    virtual bool needsPlayerName() const { return false; }
    // `done` hears why the name was not taken, or nothing once the player is signed in under it.
    virtual void choosePlayerName(const std::string& /*name*/, std::function<void(const std::string&)> done) {
        done({});
    }
};

// Hands out a key listener that the stand-in keeps while its panel is up.
using KeyListenerSource = std::function<Subscription(std::function<bool(const KeyEvent&)>)>;

// Offline stand-ins: adverts load after a short delay (or never, without a network) and show as
// the game's own full-screen card; the leaderboard signs in locally, keeps its scores in a file
// of the data folder, and its panel closes with a tap or any key, as a system screen would.
std::unique_ptr<AdService> makeLocalAdService(const Runtime& runtime, Group& systemLayer, bool network);
std::unique_ptr<LeaderboardService> makeLocalLeaderboard(const Runtime& runtime, Group& systemLayer, JsonStore& store,
                                                         KeyListenerSource listenKeys);

// The game's own leaderboard service at `url` (http://host:port). Calls go out on a worker
// thread, or through the browser's fetch; their answers come back as callbacks in a later frame,
// so no frame waits on the network. The player's id and secret token are kept in "leaderboardplayer.json"
// beside the save record. `playerName`, when given, signs in under that name without asking.
// Without an answer from the service the player is never connected.
struct OnlineLeaderboardDef {
    std::string url;
    std::string playerName;
};
std::unique_ptr<LeaderboardService> makeOnlineLeaderboard(const Runtime& runtime, Group& systemLayer, JsonStore& store,
                                                          KeyListenerSource listenKeys, OnlineLeaderboardDef def);

}  // namespace platform
