/*
 * Takes the place of a game scene so that a test can check which calls the framework makes and in
 * what order. Several spies can share one list of calls, which they hold by reference and which
 * must outlive them. Touches go on to the scene's layer, and hooks let a test step in while an
 * event is handled.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/layer.h"
#include "framework/framework.h"

namespace tovrick::test {

using Calls = std::vector<std::string>;

inline constexpr Scene::Options FULLSCREEN = {.fullscreen = true};
inline constexpr Scene::Options MODAL = {.modal = true};

/// Notes every call that it gets as "name.call", and hit-tests its one layer.
class SpyScene : public Scene {
public:
    // The layer reads `name` before it is moved into `_name`; the order of the members decides
    // that, so `layer` must stay declared above.
    SpyScene(Framework& framework, Calls& calls, std::string name, Options options = {})
        : Scene(options),
          layer(addFadeLayer(framework.window.create2dLayer(name))),
          _input(framework.input),
          _calls(calls),
          _name(std::move(name)) {}

    const vulo::LayerRef layer;
    std::vector<double> steps;
    std::vector<InputEvent> presses;
    std::function<void(InputEvent&)> onBack;
    /// Runs before the hit test of a touch or left-button event.
    std::function<void(InputEvent&)> onPress;

    void update(double dt) override { steps.push_back(dt); }
    void onAdd() override { _note("add"); }
    void onFocus() override { _note("focus"); }
    void onUnfocus() override { _note("unfocus"); }
    void onRemove() override { _note("remove"); }
    void handleMouseMove(InputEvent& /*event*/) override { _note("move"); }
    void handleKeyDown(InputEvent& /*event*/) override { _note("key"); }

    void handleTouchOrMouseLeft(InputEvent& event) override {
        // Copied first, so that the record shows the event as it came, before the hook or the hit
        // test can change it.
        presses.push_back(event);
        if (onPress) onPress(event);
        if (!event.hasMoved) _input.invokePropClickScene(*this, event);
    }
    void handleBackButtonPressed(InputEvent& event) override {
        _note("back");
        if (onBack) onBack(event);
    }

private:
    void _note(const char* call) { _calls.push_back(_name + "." + call); }

    InputMgr& _input;
    Calls& _calls;
    std::string _name;
};

// Takes the action by value, so that the coroutine holds its own while suspended.
inline vulo::Task waitFor(vulo::Action action) {
    co_await action;
}

/// A transition that only takes time.
inline Transition lasting(Framework& framework, double seconds) {
    return
        [&framework, seconds](Scene&, Scene&) { return waitFor(framework.executor.getTimerAction(seconds)); };
}

}  // namespace tovrick::test
