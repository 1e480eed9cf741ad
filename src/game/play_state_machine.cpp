#include "game/play_state_machine.h"

#include "framework/framework.h"

namespace tovrick {

PlayStateMachine::PlayStateMachine(Framework& framework, PlayFade& fade, States states)
    : _framework(framework), _fade(fade), _states(std::move(states)) {}

void PlayStateMachine::start(PlayStateId first, const Handover& handover) {
    _run(_enterNewState(first, handover));
}

bool PlayStateMachine::switchStateTransitioned(PlayStateId next, const FadeList& fadeOut,
                                               const Handover& handover) {
    if (isBusy()) return false;
    _run(_switch(next, fadeOut, handover));
    return true;
}

void PlayStateMachine::beginLeaving() {
    _leaving = true;
    _switching.cancelAll();
}

void PlayStateMachine::stop() {
    _switching.cancelAll();
    _exitCurrent();
    _current.reset();
    _transitioning = false;
    _leaving = false;
}

void PlayStateMachine::callLaterInState(double seconds, std::function<void()> function) {
    _stateTimers.add(_framework.executor.start(_callBetweenSwitches(seconds, std::move(function))));
}

vulo::Task PlayStateMachine::_callBetweenSwitches(double seconds, std::function<void()> function) const {
    co_await _framework.executor.getTimerAction(seconds);
    while (isBusy()) co_await vulo::nextFrame();
    function();
}

// The flag is also cleared when a state throws, so that the player can still leave; but not by a switch
// that has already handed over to a newer one.
void PlayStateMachine::_run(vulo::Task task) {
    _transitioning = true;
    const int number = ++_switchNumber;
    _switching.add(_framework.executor.start(std::move(task))).onStop([this, number] {
        if (number == _switchNumber) _transitioning = false;
    });
}

vulo::Task PlayStateMachine::_switch(PlayStateId next, FadeList fadeOut, Handover handover) {
    co_await _waitForFadeOut(_fade.fadeOut(fadeOut));
    _exitCurrent();
    co_await _enterNewState(next, handover);
}

vulo::Task PlayStateMachine::_enterNewState(PlayStateId next, Handover handover) {
    const auto previous = std::exchange(_current, next);
    const FadeList fadeIn = current()->enter(previous, handover);
    if (fadeIn.empty()) {
        _transitioning = false;
        co_return;
    }
    co_await _fade.fadeIn(fadeIn);
    _transitioning = false;
    current()->enterFinished();
}

// The Director may take a frame longer over a pop, and would refuse the new state's push until then.
// The pushes of a fade-in end with its timer.
vulo::Task PlayStateMachine::_waitForFadeOut(vulo::Action fade) const {
    co_await fade;
    co_await _framework.director.waitForTransitions();
}

void PlayStateMachine::_exitCurrent() {
    _stateTimers.cancelAll();
    if (!_current) return;
    current()->savePending();
    current()->exit();
}

}  // namespace tovrick
