/*
 * Answers the run's questions about tilt, jump and duck from the keys or from a snapshot of the
 * touch zones. `update` takes that snapshot, so touch input stays the same until it is called
 * again, while keys are read at each question.
 */
#include "game/control.h"

#include "framework/framework.h"
#include "game/control_props.h"

namespace tovrick {

Control::Control(const Framework& framework, const ControlProps& controlProps)
    : _engine(framework.engine),
      _input(framework.input),
      _controlProps(controlProps),
      _touchEnabled(framework.input.touchEnabled()),
      _hasKeyboard(framework.engine.facts().hasKeyboard) {}

void Control::update() {
    if (_touchEnabled) _buttonState = _controlProps.createButtonState();
}

Tilt Control::getTilt() {
    const double now = _engine.deviceTime();
    if (const Tilt tilt = _getCurrentTilt(); tilt != MIDDLE) {
        // Each call during a press moves the stop time on, so the delay counts from the last call
        // that saw the tilt. `passedTurn` drops the hold, though a key still down brings it back
        // at the next call.
        _tiltInfo = {tilt, now + Settings::control::tiltDelay};
    } else if (_tiltInfo && _tiltInfo->stopTime < now) {
        _tiltInfo.reset();
    }
    return _tiltInfo ? _tiltInfo->tilt : MIDDLE;
}

bool Control::hasJumpInput() const {
    if (_touchEnabled) return _buttonState.up;
    return _input.keyDown(Key::Space) || _input.keyDown(Key::UpArrow);
}

bool Control::hasDuckInput() const {
    if (_touchEnabled) return _buttonState.down;
    return _input.keyDown(Key::C) || _input.keyDown(Key::Ctrl) || _input.keyDown(Key::DownArrow);
}

Tilt Control::_getCurrentTilt() const {
    if (_hasKeyboard) {
        // Left wins when both are down.
        if (_input.keyDown(Key::LeftArrow)) return LEFT;
        if (_input.keyDown(Key::RightArrow)) return RIGHT;
    } else if (_touchEnabled) {
        if (_buttonState.left) return LEFT;
        if (_buttonState.right) return RIGHT;
    }
    return MIDDLE;
}

}  // namespace tovrick
