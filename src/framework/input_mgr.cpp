/*
 * Turns raw touch, pointer, button, wheel, key and back input into InputEvents and sends them
 * through the director to the scenes. A touch keeps the scene stack from its start until it lifts,
 * while other input goes to the current stack. The invokePropClick methods find the props under an
 * event and run their handlers. Pressed props wait in _onDowns, which fingers and mouse share,
 * until the press strays or ends.
 */
#include "framework/input_mgr.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/host/input.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/window_mgr.h"

namespace tovrick {
namespace {

using Type = InputEvent::Type;
using Phase = vulo::TouchEvent::Phase;

/// In reference units: how far a press may stray and still be a tap.
constexpr double MOVE_THRESHOLD = 5;

constexpr Director::Routing ALWAYS = {};
constexpr Director::Routing BETWEEN_TRANSITIONS = {.skipOnTransition = true};

// Cancel counts as Up, so that a touch taken away by the system still ends. _onTouch reads the raw
// phase to tell the two apart.
Type eventType(Phase phase) {
    if (phase == Phase::Down) return Type::Down;
    return phase == Phase::Move ? Type::Move : Type::Up;
}

/// Runs when it goes out of scope, however that happens.
template <class Action>
class AtExit {
public:
    explicit AtExit(Action action) : _action(std::move(action)) {}
    // A copied or moved guard would run the action twice.
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;
    AtExit(AtExit&&) = delete;
    AtExit& operator=(AtExit&&) = delete;
    ~AtExit() { _action(); }

private:
    Action _action;
};

/// Takes a copy, since a handler may replace itself.
void call(std::function<void()> handler) {
    if (handler) handler();
}

}  // namespace

InputMgr::InputMgr(vulo::Engine& engine, const WindowMgr& window, Director& director)
    : _engine(engine), _window(window), _director(director) {
    engine.input().setCallbacks({
        .touch = [this](const vulo::TouchEvent& event) { _onTouch(event); },
        .pointer = [this](const vulo::PointerEvent& event) { _onPointer(event.loc); },
        .button = [this](const vulo::ButtonEvent& event) { _onButton(event); },
        .wheel = [this](const vulo::WheelEvent& event) { _onWheel(event.value); },
        .key = [this](const vulo::KeyEvent& event) { _onKey(event); },
        .back = [this] { return _onBack(); },
    });
}

InputMgr::~InputMgr() {
    // The callbacks captured `this`, so they must not outlive the object.
    _engine.input().setCallbacks({});
}

bool InputMgr::touchEnabled() const {
    return _engine.facts().hasTouch;
}

bool InputMgr::keyDown(Key key) const {
    return _engine.facts().hasKeyboard && _engine.input().keyDown(Keys::get(key, _window.isBrowser()));
}

bool InputMgr::isKey(const InputEvent& event, Key key) const {
    return event.keyCode == Keys::get(key, _window.isBrowser());
}

void InputMgr::_onTouch(const vulo::TouchEvent& raw) {
    const Type type = eventType(raw.phase);
    const bool isKnown = _touches.contains(raw.id);
    if (type != Type::Down && !isKnown) {
        print("Warning: no previous touch info for touch idx", raw.id,
              "yet it was not a TOUCH_DOWN event but eventType ", int(type));
    }
    // A finger without a record starts one here in any phase, so a stray Move has a zero step. A
    // Down for a known finger replaces its record, which clears hasMoved and eventsOnly.
    if (type == Type::Down || !isKnown) {
        const auto stack = _director.sceneStack();
        _touches[raw.id] = {.scenes = {stack.begin(), stack.end()}, .startLoc = raw.loc, .loc = raw.loc};
    }

    Touch& touch = _touches[raw.id];
    // A lifted finger keeps its record while its release is handled, and loses it afterwards even when a
    // handler fails: a record left behind would go on steering.
    const AtExit forget([&] {
        if (type == Type::Up) _touches.erase(raw.id);
    });
    const bool cancelled = raw.phase == Phase::Cancel;
    touch.tapCount = raw.tapCount;
    // The distance is measured from where the finger went down, and once exceeded it counts until
    // the touch ends, even if the finger comes back. A cancelled touch counts as moved, so the
    // pressed props are let go before the scenes see the event.
    touch.hasMoved = touch.hasMoved || cancelled || _beyondMoveThreshold(touch.startLoc, raw.loc);
    if (touch.hasMoved) _releasePressedProps();

    // The exchange stores the new place and returns the old one: a finger going from (10, 10) to
    // (13, 10) has a step of (3, 0).
    InputEvent event{.eventType = type,
                     .loc = raw.loc,
                     .diff = raw.loc - std::exchange(touch.loc, raw.loc),
                     .down = type != Type::Up,
                     .hasMoved = touch.hasMoved,
                     .cancelled = cancelled,
                     .idx = raw.id,
                     .tapCount = raw.tapCount};
    _director.invokeEventFunction(&Scene::handleTouchOrMouseLeft, event, touch.scenes, BETWEEN_TRANSITIONS);
    // From here on withEveryTouch skips this finger, until a new Down replaces the record.
    if (event.stopped) touch.eventsOnly = true;
    // Comes after the scenes, to release what their handlers have left pressed, such as a prop
    // that the finger is no longer over.
    if (type == Type::Up) _releasePressedProps();
}

void InputMgr::_onPointer(V2 loc) {
    // The first pointer event has no earlier place, so its step is zero.
    _mouse.diff = loc - _mouse.rawLoc.value_or(loc);
    _mouse.rawLoc = loc;
    const InputEvent event = _mouseEvent(Type::Move);
    if (event.hasMoved) _releasePressedProps();
    _offer(&Scene::handleMouseMove, event, ALWAYS);
}

void InputMgr::_onButton(const vulo::ButtonEvent& raw) {
    // Until the pointer has been seen there is nothing to aim the press at.
    if (!_mouse.rawLoc) return;

    const bool isLeft = raw.button == vulo::ButtonEvent::Button::Left;
    if (!isLeft) _mouse.rightDown = raw.down;
    // On a press this is set before _mouseEvent reads it; on a release it is cleared only
    // afterwards, so that the event can still tell whether the press strayed.
    if (isLeft && raw.down) _mouse.downAtLoc = _mouse.rawLoc;
    InputEvent event = _mouseEvent(raw.down ? Type::Down : Type::Up);
    // _mouseEvent derives `down` from the left button's press, which is still recorded during a
    // release and says nothing of the right button. The raw event decides instead.
    event.down = raw.down;
    if (!isLeft) return _offer(&Scene::handleMouseRight, event, BETWEEN_TRANSITIONS);

    event.leftDown = raw.down;
    if (!raw.down) _mouse.downAtLoc.reset();
    _offer(&Scene::handleTouchOrMouseLeft, event, BETWEEN_TRANSITIONS);
    if (!raw.down) _releasePressedProps();
}

void InputMgr::_onWheel(double value) {
    _offer(&Scene::handleMouseWheel, {.loc = _mouse.rawLoc.value_or(V2{}), .scrollValue = value},
           BETWEEN_TRANSITIONS);
}

void InputMgr::_onKey(const vulo::KeyEvent& raw) {
    _offer(raw.down ? &Scene::handleKeyDown : &Scene::handleKeyUp, {.keyCode = raw.code},
           BETWEEN_TRANSITIONS);
}

bool InputMgr::_onBack() {
    // Reset before the handlers run, so that a call to setBackButtonQuit counts for this press
    // alone.
    _backButtonQuit = false;
    _offer(&Scene::handleBackButtonPressed, {}, {.goThroughModals = true});
    return !_backButtonQuit;
}

bool InputMgr::_beyondMoveThreshold(V2 from, V2 to) const {
    // Squares are compared to spare the root. At 2 pixels per unit the limit is 10 pixels, so a
    // stray of (6, 8), exactly 10 long, is still a tap.
    const double pixels = MOVE_THRESHOLD * _window.getPixelsPerRef();
    return distanceSq(from, to) > pixels * pixels;
}

// Needs a known pointer place: _onPointer sets it first, and _onButton returns early without one.
InputEvent InputMgr::_mouseEvent(Type type) const {
    const bool leftDown = _mouse.downAtLoc.has_value();
    return {.eventType = type,
            .loc = *_mouse.rawLoc,
            .diff = _mouse.diff,
            .down = leftDown,
            .hasMoved = leftDown && _beyondMoveThreshold(*_mouse.downAtLoc, *_mouse.rawLoc),
            .leftDown = leftDown,
            .rightDown = _mouse.rightDown};
}

// The event is a copy, so a handler's stop() is not seen by the caller. _onTouch goes to the
// director itself because it needs that flag and its own list of scenes.
void InputMgr::_offer(Director::Handler handler, InputEvent event, Director::Routing routing) {
    _director.invokeEventFunction(handler, event, _director.sceneStack(), routing);
}

bool InputMgr::invokePropClickScene(const Scene& scene, InputEvent& event) {
    return _invokePropClick(scene.layerStack(), event);
}

bool InputMgr::invokePropClickLayer(const vulo::LayerRef& layer, InputEvent& event) {
    return _invokePropClick({&layer, 1}, event);
}

bool InputMgr::_invokePropClick(std::span<const vulo::LayerRef> layers, InputEvent& event) {
    // Nothing is pressed, released or clicked for a cancelled touch; _onTouch has already released
    // the pressed props.
    if (event.cancelled) return false;

    std::vector<vulo::PropRef> props;
    // Layers go in from last to first, so that the search for a taker below meets the topmost prop
    // first.
    for (const vulo::LayerRef& layer : std::views::reverse(layers)) layer->propsAt(event.loc, props);
    std::erase_if(props, [](const vulo::PropRef& prop) { return !prop->isShown(); });

    for (const vulo::PropRef& prop : props) {
        if (event.eventType == Type::Down && prop->onDown) {
            // A prop is listed once however many fingers press it, though onDown runs for each
            // press.
            if (std::ranges::count(_onDowns, prop) == 0) _onDowns.push_back(prop);
            call(prop->onDown);
        } else if (event.eventType == Type::Up && prop->onUp) {
            // Taken off the list first, so that the release at the end of the press does not run
            // onUp again.
            std::erase(_onDowns, prop);
            call(prop->onUp);
        }
    }

    const auto taker =
        std::ranges::find_if(props, [](const vulo::PropRef& prop) { return bool(prop->onClick); });
    if (taker == props.end()) return false;
    // A prop with a click takes Down and Move events too, but the click waits for the Up. hasMoved
    // is not looked at here, so a caller that wants only taps has to check it.
    event.stop();
    if (event.eventType == Type::Up) {
        if (_globalOnClick) _globalOnClick(**taker);
        call((*taker)->onClick);
    }
    return true;
}

void InputMgr::_releasePressedProps() {
    // The list is emptied before the calls, so a handler that presses another prop does not alter
    // the list being walked. One straying finger releases the props of the others as well.
    for (const vulo::PropRef& prop : std::exchange(_onDowns, {})) call(prop->onUp);
}

}  // namespace tovrick
