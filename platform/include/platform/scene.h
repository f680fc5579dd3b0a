#pragma once

#include <platform/display.h>
#include <platform/runtime.h>
#include <platform/subscription.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace platform {

using SceneParams = nlohmann::json;

enum class Phase { will, did };

class SceneManager;

// What the back key does on a scene: nothing, leave the app, or switch to a scene at once.
struct Back {
    enum class Way { stay, quit, toScene };
    Way way = Way::stay;
    std::string scene;  // for toScene

    static Back stay() { return {}; }
    static Back quit() { return {Way::quit, {}}; }
    static Back to(std::string name) { return {Way::toScene, std::move(name)}; }
    friend bool operator==(const Back&, const Back&) = default;
};

// How long a scene lives once built; removeScene ends any of them sooner.
enum class Lifetime {
    kept,                 // until removed
    untilAnotherIsBuilt,  // discarded when another scene, not a oneVisit, is built; once hidden
    // Discarded once it has hidden. It only passes between two screens: building it discards
    // nothing, so the screen it came from may still be there when it is left.
    oneVisit,
};

// A screen. It builds its display objects into view() in create(), and keeps the timers and
// callbacks that must end with the visit in untilHide(), which is cleared when it starts to hide.
class Scene {
public:
    virtual ~Scene() = default;
    virtual void create(const SceneParams& /*params*/) {}
    virtual void show(Phase /*phase*/) {}
    virtual void hide(Phase /*phase*/) {}
    virtual void destroy() {}
    // The back key was released on this scene (or on an overlay over it): where it leads. A scene
    // may end what must not outlive the way back here.
    virtual Back back() { return Back::stay(); }

    Group& view() { return *view_; }
    const std::shared_ptr<Group>& viewPtr() const { return view_; }
    const std::string& sceneName() const { return name_; }
    // For an overlay: the scene it was shown over.
    Scene* parent() const { return parent_; }
    Subscriptions& untilHide() { return untilHide_; }

private:
    friend class SceneManager;
    std::shared_ptr<Group> view_ = std::make_shared<Group>();
    std::string name_;
    Scene* parent_ = nullptr;
    Subscriptions untilHide_;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

struct OverlayOptions {
    double fadeMs = 0;
    bool modal = true;
    SceneParams params;
    // For the scene below: called as the overlay starts to close by hideOverlay (not when it goes
    // with its scene), after the overlay's own hide.
    std::function<void()> onClose;
};

// Named scenes, built by their factories on first use. Switches asked for inside a callback
// take effect between frames; a fade runs through black over fadeMs.
class SceneManager {
public:
    SceneManager(Runtime& runtime, Group& sceneLayer, Group& overlayLayer, Group& coverLayer);
    ~SceneManager();

    void define(const std::string& name, SceneFactory factory, Lifetime lifetime = Lifetime::kept);
    bool isDefined(const std::string& name) const { return definitions_.contains(name); }

    void gotoScene(const std::string& name, double fadeMs = 0, SceneParams params = {});
    // Destroys a scene, so that its next visit builds it afresh. A scene that is still on
    // screen goes once it has hidden.
    void removeScene(const std::string& name);
    // Follows the current scene's back(): a switch it asks for is made, the rest is the caller's.
    Back back();
    const std::string& currentName() const { return currentName_; }
    Scene* current() const;
    Scene* find(const std::string& name) const;
    bool inTransition() const { return transition_.has_value(); }
    bool switching() const { return transition_ || pending_; }  // a change under way or asked for

    void showOverlay(const std::string& name, OverlayOptions options = {});
    void hideOverlay(double fadeMs = 0);
    Scene* overlay() const { return overlay_.get(); }

    // Applies what was asked for since the last frame and steps a running fade.
    void runFrame();

    std::function<void(const std::string&)> onSwitch;  // told the name of every scene switched to

private:
    struct Definition {
        SceneFactory factory;
        Lifetime lifetime;
    };
    struct Request {
        std::string name;
        double fadeMs;
        SceneParams params;
    };
    struct Transition {
        std::string from, to;
        double startMs, fadeMs;
        bool swapped = false;
    };
    Scene* obtain(const std::string& name, const SceneParams& params);
    void begin(const Request& request);
    void swapViews();
    void finish();
    void dropOverlay();
    void discardOthersThan(const std::string& built);
    Lifetime lifetimeOf(const std::string& name) const;
    void destroyScene(const std::string& name);
    void hideScene(Scene& scene, Phase phase);

    Runtime& runtime_;
    Group& sceneLayer_;
    Group& overlayLayer_;
    Group& coverLayer_;
    std::shared_ptr<Rect> cover_;
    std::map<std::string, Definition> definitions_;
    std::map<std::string, std::unique_ptr<Scene>> scenes_;
    std::string currentName_;
    std::optional<Request> pending_;
    std::optional<Transition> transition_;
    std::set<std::string> removeWhenHidden_;
    std::unique_ptr<Scene> overlay_;
    std::shared_ptr<Group> overlayRoot_;
    std::function<void()> overlayClosed_;
    Subscription overlayFade_;
};

}  // namespace platform
