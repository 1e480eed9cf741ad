/*
 * Changes the scene stack, at once or with an animation, and calls the scenes' hooks in step with
 * it. An animated change goes through _animate, which activates the destination at the start,
 * lists the change while it runs, and leaves the stack to a finishing function at the end. The
 * stack holds plain pointers, so a scene must outlive its time there and its transitions.
 */
#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/engine.h"
#include "framework/director.h"

namespace tovrick {
namespace {

/// Keeps the function alive for as long as its animation runs.
vulo::Task play(Transition transition, Scene& from, Scene& to) {
    co_await transition(from, to);
}

}  // namespace

bool Director::isStacked(const Scene& scene) const {
    return std::ranges::count(_sceneStack, &scene) > 0;
}

bool Director::isLeaving(const Scene& scene) const {
    return std::ranges::any_of(_changes, [&](const Change& c) { return c.scene == &scene && !c.isPush; });
}

// Copies the handle, since the entry may be erased during the wait. The list is checked again
// afterwards, as other changes may be running; an inactive entry is given a frame, so that the
// loop does not spin.
vulo::Task Director::waitForTransitions() const {
    while (isTransitioning()) {
        const vulo::Action animation = _changes.front().animation;
        if (animation.isActive()) {
            co_await animation;
        } else {
            co_await vulo::nextFrame();
        }
    }
}

void Director::pushScene(Scene& scene) {
    Scene* previous = _sceneStack.empty() ? nullptr : _sceneStack.back();
    _sceneStack.push_back(&scene);
    _rebuildRenderTable();
    if (previous) previous->onUnfocus();
    _activate(scene, /*added=*/true);
}

bool Director::pushSceneAnimated(Scene& scene, Transition transition, bool removeOld) {
    if (isTransitioning()) return false;
    if (scene.isFullscreen() && _sceneStack.empty()) {
        throw Error("Can't animate to full screen scene because no previous scene is present");
    }
    // On an empty stack the scene serves as its own starting point, so the transition gets the
    // same scene twice.
    Scene& old = _sceneStack.empty() ? scene : *_sceneStack.back();
    _animate({&scene, /*isPush=*/true}, old, scene, std::move(transition), [this, &scene, &old, removeOld] {
        if (scene.isFullscreen() && removeOld) std::erase(_sceneStack, &old);
        _sceneStack.push_back(&scene);
        _rebuildRenderTable();
        // The old scene stays in view while the new one comes in, so it loses focus only now.
        if (scene.isFullscreen()) old.onUnfocus();
    });
    return true;
}

void Director::popScene(Scene& scene) {
    if (!isStacked(scene)) return;
    // An animated pop of this scene may be under way; it is cancelled and struck off, because the
    // removal happens here at once.
    _forgetChange(scene);
    std::erase(_sceneStack, &scene);
    _rebuildRenderTable();
    _deactivateAndRemove(scene);
    if (!_sceneStack.empty()) _activate(*_sceneStack.back(), /*added=*/false);
}

bool Director::popSceneAnimated(Scene& scene, Transition transition) {
    if (scene.isFullscreen()) throw Error("Not implemented animated popscene fullscreen");
    const auto place = std::ranges::find(_sceneStack, &scene);
    if (place == _sceneStack.end() || place == _sceneStack.begin() || isLeaving(scene)) return false;

    // The scene below was activated when the animation began, so the finishing function only
    // removes the one that leaves.
    _animate({&scene, /*isPush=*/false}, scene, **(place - 1), std::move(transition), [this, &scene] {
        std::erase(_sceneStack, &scene);
        _rebuildRenderTable();
        _deactivateAndRemove(scene);
    });
    return true;
}

void Director::popUntilAnimated(const std::function<bool(const Scene&)>& accepts,
                                const Transition& transition) {
    // Works from a copy, as hooks may change the stack. With A, B and C stacked and A accepted,
    // C's pop activates B, then B's pop activates A, which ends as the top scene while both
    // animations run.
    const std::vector<Scene*> topFirst(_sceneStack.rbegin(), _sceneStack.rend());
    for (Scene* scene : topFirst) {
        if (accepts(*scene)) return;
        popSceneAnimated(*scene, transition);
    }
}

void Director::replaceAll(Scene& scene) {
    std::vector<Scene*> gone = std::exchange(_sceneStack, {});
    for (const Change& change : std::exchange(_changes, {})) {
        change.animation.cancel();
        // A scene on its way in has had its onAdd but is not in the stack, so it is collected here
        // to get its onRemove as well.
        if (change.isPush) gone.push_back(change.scene);
    }
    for (Scene* old : std::views::reverse(gone)) {
        _deactivateAndRemove(*old);
        old->resetTransitionState();
    }
    scene.resetTransitionState();
    pushScene(scene);
}

bool Director::replaceAllAnimated(Scene& scene, Transition transition) {
    if (isTransitioning()) return false;
    // Removes everything below the top scene, which stays as the one to animate from: A, B, C
    // becomes C.
    while (_sceneStack.size() > 1) {
        Scene* below = *(_sceneStack.end() - 2);
        _sceneStack.erase(_sceneStack.end() - 2);
        _deactivateAndRemove(*below);
    }
    return pushSceneAnimated(scene, std::move(transition), /*removeOld=*/true);
}

void Director::_activate(Scene& scene, bool added) {
    // Set before the hooks, so that they already see this scene as the top one.
    _topScene = &scene;
    if (added) scene.onAdd();
    scene.onFocus();
}

void Director::_deactivateAndRemove(Scene& scene) {
    scene.onUnfocus();
    scene.onRemove();
}

// `finish` also runs when the transition ends in an error, so that the stack never hangs half way.
void Director::_animate(Change change, Scene& from, Scene& to, Transition transition,
                        std::function<void()> finish) {
    _activate(to, change.isPush);
    _changes.push_back(change);
    _rebuildRenderTable();

    const vulo::Action animation = _engine.scheduler().start(play(std::move(transition), from, to));
    _changes.back().animation = animation;
    animation.onStop([this, scene = change.scene, finish = std::move(finish)] {
        // Struck off before finishing, so that the table rebuilt there no longer adds the fade
        // layers of a scene that is now stacked.
        _forgetChange(*scene);
        finish();
    });
}

void Director::_forgetChange(const Scene& scene) {
    const auto change = std::ranges::find(_changes, &scene, &Change::scene);
    if (change == _changes.end()) return;
    change->animation.cancel();
    _changes.erase(change);
}

}  // namespace tovrick
