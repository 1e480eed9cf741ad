/*
 * Events change the lists of held keys and live touches first and reach the callback after, so a
 * callback that asks keyDown or touches sees the new state. Pointer, button and wheel events leave
 * no state behind and go straight on.
 */
#include "engine/host/input.h"

#include <algorithm>
#include <utility>

namespace vulo {
namespace {

template <class Event>
void notify(const std::function<void(const Event&)>& callback, const Event& event) {
    if (callback) callback(event);
}

}  // namespace

void Input::setCallbacks(InputCallbacks callbacks) {
    _callbacks = std::move(callbacks);
}

bool Input::keyDown(int code) const {
    return std::ranges::find(_keys, code) != _keys.end();
}

void Input::handle(const TouchEvent& event) {
    using enum TouchEvent::Phase;
    // A new Down lifts the block that an earlier Cancel put on this id, so it has to come before
    // the check.
    if (event.phase == Down) std::erase(_cancelledIds, event.id);
    if (std::ranges::find(_cancelledIds, event.id) != _cancelledIds.end()) return;

    const auto known = std::ranges::find(_touches, event.id, &TouchEvent::id);
    if (event.phase == Up || event.phase == Cancel) {
        if (known != _touches.end()) _touches.erase(known);
    } else if (known != _touches.end()) {
        *known = event;
    } else {
        _touches.push_back(event);
    }
    if (event.phase == Cancel) _cancelledIds.push_back(event.id);
    notify(_callbacks.touch, event);
}

void Input::handle(const PointerEvent& event) const {
    notify(_callbacks.pointer, event);
}

void Input::handle(const ButtonEvent& event) const {
    notify(_callbacks.button, event);
}

void Input::handle(const WheelEvent& event) const {
    notify(_callbacks.wheel, event);
}

void Input::handle(const KeyEvent& event) {
    if (!event.down) {
        // A release is passed on even if the key is not in the list, as after releaseKeys.
        std::erase(_keys, event.code);
    } else if (keyDown(event.code)) {
        return;
    } else {
        _keys.push_back(event.code);
    }
    notify(_callbacks.key, event);
}

bool Input::offerBack() const {
    return _callbacks.back && _callbacks.back();
}

}  // namespace vulo
