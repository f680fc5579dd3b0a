#pragma once

#include <platform/display.h>
#include <platform/input.h>
#include <platform/subscription.h>
#include <platform/runtime.h>

#include <functional>
#include <memory>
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
    virtual void showLeaderboards() = 0;
    // The value a game submits for a player who has no score yet. A real service ranks it like
    // any other; the local stand-in lists it without a time.
    virtual void setNoScoreValue(double /*value*/) {}
};

// Hands out a key listener that the stand-in keeps while its panel is up.
using KeyListenerSource = std::function<Subscription(std::function<bool(const KeyEvent&)>)>;

// Offline stand-ins: adverts load after a short delay (or never, without a network) and show as
// the game's own full-screen card; the leaderboard signs in locally, keeps its scores in a file
// of the data folder, and its panel closes with a tap or any key, as a system screen would.
std::unique_ptr<AdService> makeLocalAdService(const Runtime& runtime, Group& systemLayer, bool network);
std::unique_ptr<LeaderboardService> makeLocalLeaderboard(const Runtime& runtime, Group& systemLayer, JsonStore& store,
                                                         KeyListenerSource listenKeys);

}  // namespace platform
