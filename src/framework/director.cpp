// The Director's loop, drawing order and event routing. Its stack operations are in director_stack.cpp.
#include "framework/director.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "engine/engine.h"
#include "engine/render/frame_buffer.h"
#include "framework/window_mgr.h"

namespace tovrick {
namespace {

// Caps the time that one frame may advance the game, so that a long stall does not become one huge
// step.
constexpr double MAX_STEP = 10 * vulo::Engine::SIMULATION_STEP;
/// Android's frame times jitter, so there the step is the mean of this many.
constexpr std::size_t SMOOTHED_STEPS = 5;

}  // namespace

Director::Director(vulo::Engine& engine, const WindowMgr& window)
    : _engine(engine), _smoothsSteps(window.isAndroid()), _dtMean(SMOOTHED_STEPS) {}

// The loop and the buffers' callbacks refer to this object, so they are cancelled or cleared
// before it goes. The engine's lists are emptied too, as it outlives the director.
Director::~Director() {
    _loop.cancel();
    for (const Change& change : _changes) change.animation.cancel();
    for (const vulo::FrameBufferRef& buffer : _engine.offscreenList()) buffer->onRendered = nullptr;
    _engine.offscreenList().clear();
    _engine.renderTable().clear();
}

void Director::start() {
    if (!_loop.isActive()) _loop = _engine.startVital(_gameLoop());
}

void Director::registerLoopFunction(std::function<void(double)> function) {
    _loopFunctions.push_back(std::move(function));
}

// The first step runs with a dt of 0, before any frame has been awaited.
vulo::Task Director::_gameLoop() {
    for (double dt = 0;; dt = co_await vulo::nextFrame()) _step(dt);
}

void Director::_step(double rawDt) {
    double dt = std::min(rawDt, MAX_STEP);
    if (_smoothsSteps) {
        // The step was capped before it enters the mean, so a stall weighs on the following frames
        // by no more than MAX_STEP. Adding first also means that the mean has a value to give.
        _dtMean.add(dt);
        dt = *_dtMean.getMean();
    }
    // Counted down at the start of a step: a count of 1 drops the input that arrives before the
    // next step, and no more.
    if (_skipInputForFrameCount > 0) --_skipInputForFrameCount;
    _releaseRenderedBuffers();

    std::vector<Scene*> scenes = std::move(_spareList);
    const auto visible = _visibleScenes();
    scenes.assign(visible.rbegin(), visible.rend());
    for (Scene* scene : scenes) {
        // Updates run from the top down over a copy, and an earlier one may have popped this
        // scene.
        if (isStacked(*scene)) scene->update(dt);
    }
    _spareList = std::move(scenes);

    for (const auto& function : _loopFunctions) function(dt);
}

void Director::queueFrameBufferTexture(const vulo::FrameBufferRef& buffer) {
    // It may have been rendered and be waiting for its release, and would then miss this change.
    std::erase(_frameBufferUnqueue, buffer.get());

    auto& list = _engine.offscreenList();
    if (std::ranges::count(list, buffer) > 0) return;
    list.push_back(buffer);
    // Only notes the buffer. The offscreen list itself is changed at the start of the next step,
    // not from inside the callback.
    buffer->onRendered = [this, rendered = buffer.get()] { _frameBufferUnqueue.push_back(rendered); };
}

void Director::_releaseRenderedBuffers() {
    std::erase_if(_engine.offscreenList(), [this](const vulo::FrameBufferRef& buffer) {
        if (std::ranges::count(_frameBufferUnqueue, buffer.get()) == 0) return false;
        buffer->onRendered = nullptr;
        return true;
    });
    _frameBufferUnqueue.clear();
}

void Director::setPermanentBottomLayers(std::vector<vulo::LayerRef> layers) {
    _permanentBottomLayers = std::move(layers);
    _rebuildRenderTable();
}

void Director::setPermanentTopLayers(std::vector<vulo::LayerRef> layers) {
    _permanentTopLayers = std::move(layers);
    _rebuildRenderTable();
}

// With a stack of fullscreen A, fullscreen B and popup C, this gives B and C. Without a fullscreen
// scene it gives the whole stack. The span looks into the stack itself, so it must not be used
// after a change to it.
std::span<Scene* const> Director::_visibleScenes() const {
    auto lowest = _sceneStack.end();
    while (lowest != _sceneStack.begin()) {
        if ((*--lowest)->isFullscreen()) break;
    }
    return {lowest, _sceneStack.end()};
}

// Refills the table from the bottom up, and has to run after each change to what it reads. A scene
// being pushed is not stacked yet, so its fade layers are added separately, above the visible
// scenes.
void Director::_rebuildRenderTable() {
    auto& table = _engine.renderTable();
    const auto append = [&](std::span<const vulo::LayerRef> layers) {
        table.insert(table.end(), layers.begin(), layers.end());
    };
    table.clear();
    append(_permanentBottomLayers);
    for (const Scene* scene : _visibleScenes()) append(scene->layerStack());
    for (const Change& change : _changes) {
        if (change.isPush) append(change.scene->fadeLayers());
    }
    append(_permanentTopLayers);
}

void Director::invokeEventFunction(Handler handler, InputEvent& event, std::span<Scene* const> scenes,
                                   Routing routing) {
    if (_skipInputForFrameCount > 0 || (routing.skipOnTransition && isTransitioning())) return;

    std::vector<Scene*> targets = std::move(_spareList);
    targets.clear();
    for (Scene* scene : std::views::reverse(scenes)) {
        if (isStacked(*scene)) targets.push_back(scene);
        // The blocking scene has already been added, so it still gets the event itself.
        if (!routing.goThroughModals && (scene->isFullscreen() || scene->isModal())) break;
    }
    for (Scene* scene : targets) {
        (scene->*handler)(event);
        if (event.stopped) break;
    }
    _spareList = std::move(targets);
}

}  // namespace tovrick
