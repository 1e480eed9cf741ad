#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "engine/host/host_event.h"
#include "engine/types.h"
#include "framework/director.h"
#include "framework/input_event.h"
#include "framework/keys.h"

namespace tovrick {

/// Turns the engine's input into events for the scenes, and finds the props that a press lands on.
class InputMgr {
public:
    InputMgr(vulo::Engine& engine, const WindowMgr& window, Director& director);
    ~InputMgr();
    InputMgr(const InputMgr&) = delete;
    InputMgr& operator=(const InputMgr&) = delete;

    [[nodiscard]] bool touchEnabled() const;
    /// False on a device without a keyboard.
    [[nodiscard]] bool keyDown(Key key) const;
    [[nodiscard]] bool isKey(const InputEvent& event, Key key) const;

    /// Calls `visit(V2 windowLoc, int tapCount)` for every finger whose events no handler has stopped.
    template <class Visit>
    void withEveryTouch(Visit visit) const {
        for (const auto& [id, touch] : _touches) {
            if (!touch.eventsOnly) visit(touch.loc, touch.tapCount);
        }
    }

    /// Runs before every prop's own click.
    void setGlobalOnClick(std::function<void(const vulo::Prop&)> onClick) {
        _globalOnClick = std::move(onClick);
    }
    /// Lets the press of the back button that is being handled fall through to the system.
    void setBackButtonQuit() { _backButtonQuit = true; }

    /// Presses or releases the props under the event. The topmost shown prop with a click takes the
    /// event, and is clicked when that is a release. True when a prop took it.
    bool invokePropClickScene(const Scene& scene, InputEvent& event);
    bool invokePropClickLayer(const vulo::LayerRef& layer, InputEvent& event);

private:
    struct Touch {
        std::vector<Scene*> scenes;  ///< The stack when the finger went down.
        V2 startLoc;
        V2 loc;
        int tapCount = 0;
        bool hasMoved = false;
        bool eventsOnly = false;
    };
    struct Mouse {
        std::optional<V2> rawLoc;
        V2 diff;
        std::optional<V2> downAtLoc;  ///< While the left button is down.
        bool rightDown = false;
    };

    void _onTouch(const vulo::TouchEvent& raw);
    void _onPointer(V2 loc);
    void _onButton(const vulo::ButtonEvent& raw);
    void _onWheel(double value);
    void _onKey(const vulo::KeyEvent& raw);
    bool _onBack();

    [[nodiscard]] bool _beyondMoveThreshold(V2 from, V2 to) const;
    [[nodiscard]] InputEvent _mouseEvent(InputEvent::Type type) const;
    void _offer(Director::Handler handler, InputEvent event, Director::Routing routing);
    bool _invokePropClick(std::span<const vulo::LayerRef> layers, InputEvent& event);
    void _releasePressedProps();

    vulo::Engine& _engine;
    const WindowMgr& _window;
    Director& _director;

    Mouse _mouse;
    std::map<int, Touch> _touches;
    /// The props that have had their `onDown` and are owed an `onUp`, whoever pressed them.
    std::vector<vulo::PropRef> _onDowns;
    std::function<void(const vulo::Prop&)> _globalOnClick;
    bool _backButtonQuit = false;
};

}  // namespace tovrick
