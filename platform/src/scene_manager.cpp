/*
 * Switches between named scenes behind a fading cover and shows at most one overlay above them.
 * gotoScene() only stores a request; runFrame() later starts it through begin(), drives the fade,
 * has swapViews() exchange the views midway and finish() end the switch. Scenes are built by their
 * factories when first needed and stay in scenes_ until removed, which waits while a scene is on
 * screen. The old scene gets hide(will) before the new one gets show(will), and the did phases
 * follow in the same order once the fade is over.
 */
#include <platform/scene.h>

#include <iostream>
#include <utility>
#include <vector>

namespace platform {

SceneManager::SceneManager(Runtime& runtime, Group& sceneLayer, Group& overlayLayer, Group& coverLayer)
    : runtime_(runtime), sceneLayer_(sceneLayer), overlayLayer_(overlayLayer), coverLayer_(coverLayer) {
    cover_ = std::make_shared<Rect>(2000.0f, 2000.0f);  // black over the whole content, bars included
    cover_->fill = kBlack;
    cover_->alpha = 0;
    cover_->visible = false;
    coverLayer_.insert(cover_);
}

// The overlay goes first because its parent_ may point at one of the scenes destroyed next.
SceneManager::~SceneManager() {
    dropOverlay();
    for (auto& [name, scene] : scenes_) scene->destroy();
}

void SceneManager::define(const std::string& name, SceneFactory factory, Lifetime lifetime) {
    definitions_[name] = {std::move(factory), lifetime};
}

// An undefined name counts as kept, so it is never discarded automatically.
Lifetime SceneManager::lifetimeOf(const std::string& name) const {
    auto it = definitions_.find(name);
    return it == definitions_.end() ? Lifetime::kept : it->second.lifetime;
}

Scene* SceneManager::current() const {
    return find(currentName_);
}

Scene* SceneManager::find(const std::string& name) const {
    auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : it->second.get();
}

void SceneManager::gotoScene(const std::string& name, double fadeMs, SceneParams params) {
    if (!definitions_.contains(name)) {
        std::cerr << "scenes: no scene named " << name << "\n";
        return;
    }
    // A later call replaces a request that has not started yet, so only the last one is carried
    // out.
    pending_ = Request{name, fadeMs, std::move(params)};
}

// A scene that is current or part of a running switch is only marked here; finish() destroys it
// once it has been hidden. Going to it again before then takes the mark away, see obtain().
void SceneManager::removeScene(const std::string& name) {
    if (!scenes_.contains(name)) return;
    const bool onScreen =
        name == currentName_ || (transition_ && (transition_->from == name || transition_->to == name));
    if (onScreen) {
        removeWhenHidden_.insert(name);
        return;
    }
    destroyScene(name);
}

Back SceneManager::back() {
    Scene* scene = current();
    if (!scene) return {};
    Back step = scene->back();
    if (step.way == Back::Way::toScene) gotoScene(step.scene);
    return step;
}

void SceneManager::discardOthersThan(const std::string& built) {
    // Names are collected first because removeScene() can erase from scenes_, which would
    // invalidate the iterator of the loop above.
    std::vector<std::string> discarded;
    for (const auto& [name, scene] : scenes_) {
        if (name != built && lifetimeOf(name) == Lifetime::untilAnotherIsBuilt) discarded.push_back(name);
    }
    for (const auto& name : discarded) removeScene(name);
}

void SceneManager::destroyScene(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) return;
    // Taken out of the map before destroy() runs, so find() no longer returns a scene that is
    // being torn down, while the local pointer keeps it alive until its view has left the layer.
    auto scene = std::move(it->second);
    scenes_.erase(it);
    removeWhenHidden_.erase(name);
    scene->untilHide().clear();
    scene->destroy();
    sceneLayer_.remove(scene->viewPtr().get());
}

Scene* SceneManager::obtain(const std::string& name, const SceneParams& params) {
    // A scene that still exists is reused without create(), so params have no effect on it.
    if (Scene* existing = find(name)) {
        removeWhenHidden_.erase(name);
        return existing;
    }
    auto scene = definitions_.at(name).factory();
    scene->name_ = name;
    // Stays invisible until swapViews(), so building it does not disturb the scene still shown.
    scene->view_->visible = false;
    sceneLayer_.insert(scene->view_);
    Scene* raw = scene.get();
    // Registered before create(), so that find() and current() already return the scene while it
    // builds.
    scenes_[name] = std::move(scene);
    if (lifetimeOf(name) != Lifetime::oneVisit) discardOthersThan(name);
    raw->create(params);
    return raw;
}

void SceneManager::hideScene(Scene& scene, Phase phase) {
    if (phase == Phase::will) scene.untilHide().clear();
    scene.hide(phase);
}

void SceneManager::begin(const Request& request) {
    // Asking for the scene already shown does nothing: it is neither rebuilt nor shown again.
    if (request.name == currentName_ && !transition_) return;
    dropOverlay();
    runtime_.touches.cancelAll();
    const std::string from = currentName_;
    currentName_ = request.name;
    if (onSwitch) onSwitch(request.name);
    // Set before the next scene builds, so that a scene it discards on the way still hides first.
    transition_ = Transition{from, request.name, runtime_.clock.nowMs(), request.fadeMs};
    Scene* next = obtain(request.name, request.params);
    if (Scene* old = find(from); old && old != next) {
        hideScene(*old, Phase::will);
        // The running transition names this scene, so removeScene() only marks it and finish()
        // destroys it after hide(did).
        if (lifetimeOf(from) == Lifetime::oneVisit) removeScene(from);
    }
    next->show(Phase::will);
    if (request.fadeMs <= 0) {
        swapViews();
        finish();
    } else {
        cover_->visible = true;
    }
}

void SceneManager::swapViews() {
    if (Scene* old = find(transition_->from); old && transition_->from != transition_->to) {
        old->view().visible = false;
    }
    if (Scene* next = find(transition_->to)) next->view().visible = true;
    transition_->swapped = true;
}

void SceneManager::finish() {
    // Copied and reset before the callbacks below, so that a removeScene() called from them no
    // longer sees a running switch.
    const Transition t = *transition_;
    transition_.reset();
    cover_->visible = false;
    cover_->alpha = 0;
    if (Scene* old = find(t.from); old && t.from != t.to) {
        hideScene(*old, Phase::did);
        if (removeWhenHidden_.contains(t.from)) destroyScene(t.from);
    }
    if (Scene* next = find(t.to)) next->show(Phase::did);
}

void SceneManager::runFrame() {
    if (transition_) {
        // The cover darkens in the first half and clears in the second. With fadeMs 500, half is
        // 250: alpha is 0.4 at 100 ms, 1 at 250 ms when the views swap, and 0.4 again at 400 ms. A
        // long frame that jumps past the end swaps and finishes at once. half is never zero here,
        // since begin() finishes fades of 0 or less itself.
        const double half = transition_->fadeMs / 2;
        const double elapsed = runtime_.clock.nowMs() - transition_->startMs;
        if (!transition_->swapped && elapsed + 1e-6 >= half) swapViews();
        cover_->alpha = static_cast<float>(elapsed < half ? elapsed / half : std::max(0.0, 2 - elapsed / half));
        if (elapsed + 1e-6 >= transition_->fadeMs) finish();
        return;  // a switch asked for during a fade waits for its end
    }
    if (pending_) {
        // Moved out and reset before begin(), so that a gotoScene() made while the next scene
        // builds or shows is kept for a later frame instead of being wiped.
        const Request request = std::move(*pending_);
        pending_.reset();
        begin(request);
    }
}

void SceneManager::showOverlay(const std::string& name, OverlayOptions options) {
    if (!definitions_.contains(name)) {
        std::cerr << "scenes: no overlay named " << name << "\n";
        return;
    }
    dropOverlay();
    runtime_.touches.cancelAll();  // what the scene below holds ends under the overlay
    overlay_ = definitions_.at(name).factory();
    overlay_->name_ = name;
    overlay_->parent_ = current();
    overlayClosed_ = std::move(options.onClose);
    overlayRoot_ = std::make_shared<Group>();
    if (options.modal) {
        // Takes every touch that the overlay leaves, so nothing reaches the scene below.
        auto blocker = std::make_shared<Rect>(2000.0f, 2000.0f);
        blocker->fill = kClear;
        blocker->onTouch = [](const TouchEvent&) { return true; };
        overlayRoot_->insert(blocker);
    }
    overlayRoot_->insert(overlay_->view_);
    overlayLayer_.insert(overlayRoot_);
    overlay_->create(options.params);
    overlay_->show(Phase::will);
    overlayRoot_->alpha = options.fadeMs > 0 ? 0.0f : 1.0f;
    TweenDef fade;
    fade.timeMs = std::max(options.fadeMs, 0.0);
    fade.alpha = 1;
    Scene* shown = overlay_.get();
    // The overlay may have been replaced by the time the fade ends, so the pointer is compared
    // with the current one before it is used.
    fade.onComplete = [this, shown] {
        if (overlay_.get() == shown) shown->show(Phase::did);
    };
    overlayFade_ = runtime_.tweens.to(overlayRoot_, fade);
}

void SceneManager::hideOverlay(double fadeMs) {
    if (!overlay_) return;
    Scene* closing = overlay_.get();
    runtime_.touches.cancelAll();
    hideScene(*closing, Phase::will);
    // The callback is taken out before it is called, so a second hideOverlay() during the fade
    // does not run it again. It runs as the fade starts, while the overlay still exists.
    if (auto closed = std::exchange(overlayClosed_, nullptr)) closed();
    TweenDef fade;
    fade.timeMs = std::max(fadeMs, 0.0);
    fade.alpha = 0;
    fade.onComplete = [this, closing] {
        if (overlay_.get() == closing) dropOverlay();
    };
    overlayFade_ = runtime_.tweens.to(overlayRoot_, fade);
}

void SceneManager::dropOverlay() {
    if (!overlay_) return;
    // Clearing overlay_ first makes a nested dropOverlay() return at once. This path closes
    // without a fade and discards onClose uncalled, which is also what happens to an overlay
    // replaced by another or cut off by a scene switch.
    auto closing = std::move(overlay_);
    runtime_.touches.cancelAll();
    overlayFade_.cancel();
    closing->untilHide().clear();
    closing->hide(Phase::did);
    closing->destroy();
    overlayClosed_ = nullptr;
    overlayLayer_.remove(overlayRoot_.get());
    overlayRoot_.reset();
}

}  // namespace platform
