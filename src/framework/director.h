#pragma once

#include <functional>
#include <span>
#include <vector>

#include "core/mean.h"
#include "core/settings.h"
#include "engine/action/task.h"
#include "engine/types.h"
#include "framework/scene.h"

namespace tovrick {

class WindowMgr;

/// Animates a change of scenes, and ends when the animation does. In a push, `to` is the new scene;
/// in a pop, `from` is the one that leaves.
using Transition = std::function<vulo::Task(Scene& from, Scene& to)>;

/// Owns the stack of scenes and the game loop, and decides what is drawn and who hears of input.
class Director {
public:
    Director(vulo::Engine& engine, const WindowMgr& window);
    ~Director();

    /// Starts the game loop, once. An error that escapes from it ends the program.
    void start();
    /// Called in every frame from now on, after the scenes' updates.
    void registerLoopFunction(std::function<void(double dt)> function);

    [[nodiscard]] static constexpr int getTargetFps() { return Settings::targetFps; }
    [[nodiscard]] static constexpr double getTargetDt() { return 1.0 / Settings::targetFps; }

    /// From the bottom up. A scene on its way in is not stacked yet; one on its way out still is.
    [[nodiscard]] std::span<Scene* const> sceneStack() const { return _sceneStack; }
    /// The scene that last became active: during a transition, the one that it leads to.
    [[nodiscard]] Scene* getTopScene() const { return _topScene; }
    [[nodiscard]] bool isStacked(const Scene& scene) const;
    [[nodiscard]] bool isLeaving(const Scene& scene) const;
    /// While it is, pushes are refused and most input is dropped.
    [[nodiscard]] bool isTransitioning() const { return !_changes.empty(); }
    vulo::Task waitForTransitions() const;

    void pushScene(Scene& scene);
    /// False, with nothing done, during a transition. A scene that is not fullscreen leaves the one
    /// below focused; `removeOld` lets a fullscreen one take its place, with no `onRemove`.
    bool pushSceneAnimated(Scene& scene, Transition transition, bool removeOld = false);
    void popScene(Scene& scene);
    /// False, with nothing done, for a scene that is not stacked, is leaving or has nothing below it.
    bool popSceneAnimated(Scene& scene, Transition transition);
    /// Pops together all the scenes above the highest that `accepts` takes.
    void popUntilAnimated(const std::function<bool(const Scene&)>& accepts, const Transition& transition);
    /// Cuts any transition short, and undoes the fades and slides of the scenes that go and come.
    void replaceAll(Scene& scene);
    /// False, with nothing done, during a transition.
    bool replaceAllAnimated(Scene& scene, Transition transition);

    void setPermanentBottomLayers(std::vector<vulo::LayerRef> layers);
    void setPermanentTopLayers(std::vector<vulo::LayerRef> layers);
    /// Has the buffer rendered once, before the next picture.
    void queueFrameBufferTexture(const vulo::FrameBufferRef& buffer);

    using Handler = void (Scene::*)(InputEvent&);
    struct Routing {
        bool skipOnTransition = false;
        bool goThroughModals = false;
    };
    /// Offers an event to those of `scenes` that are still stacked, from the top down, until one stops
    /// it or is fullscreen or modal.
    void invokeEventFunction(Handler handler, InputEvent& event, std::span<Scene* const> scenes,
                             Routing routing);
    void skipInputForFrames(int count) { _skipInputForFrameCount = count; }

private:
    /// An animated push or pop that is under way.
    struct Change {
        Scene* scene;
        bool isPush;
        vulo::Action animation;
    };

    vulo::Task _gameLoop();
    void _step(double rawDt);
    void _releaseRenderedBuffers();
    void _rebuildRenderTable();
    /// The topmost fullscreen scene and all above it.
    [[nodiscard]] std::span<Scene* const> _visibleScenes() const;

    void _activate(Scene& scene, bool added);
    static void _deactivateAndRemove(Scene& scene);
    void _animate(Change change, Scene& from, Scene& to, Transition transition, std::function<void()> finish);
    void _forgetChange(const Scene& scene);

    vulo::Engine& _engine;
    const bool _smoothsSteps;

    std::vector<Scene*> _sceneStack;
    Scene* _topScene = nullptr;
    std::vector<Change> _changes;
    /// Handlers may change the stack, so they are called from a copy. This keeps its memory.
    std::vector<Scene*> _spareList;

    std::vector<vulo::LayerRef> _permanentBottomLayers;
    std::vector<vulo::LayerRef> _permanentTopLayers;
    std::vector<vulo::FrameBuffer*> _frameBufferUnqueue;

    std::vector<std::function<void(double)>> _loopFunctions;
    Mean _dtMean;
    int _skipInputForFrameCount = 0;
    vulo::Action _loop;
};

}  // namespace tovrick
