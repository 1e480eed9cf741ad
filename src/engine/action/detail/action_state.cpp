/*
 * Takes an action through its steps to its one end. Stops, cancels and errors all meet in `_end`.
 */
#include "engine/action/detail/action_state.h"

#include <utility>

namespace vulo::detail {

void ActionState::setOnStop(std::function<void()> callback) {
    _onStop.swap(callback);
}

void ActionState::cancel() {
    // Held until the action has ended, so that destroying the callback cannot disturb the steps in
    // between.
    const auto dropped = std::exchange(_onStop, nullptr);
    stop();
}

bool ActionState::advance() {
    if (!_active || !_isDue()) return false;
    _running = true;
    try {
        _run();
    } catch (...) {
        _context.onError(tovrick::Error::current());
        stop();
    }
    _running = false;
    // Makes up for the release that `_end` puts off while `_run` is active.
    if (!_active) _release();
    return true;
}

void ActionState::_end(const std::function<void()>& lastCall) {
    // Only the first call gets past this, even when a callback stops the action again.
    if (!std::exchange(_active, false)) return;
    if (lastCall) _context.guarded(lastCall);
    if (!_running) _release();
    if (const auto onStop = std::exchange(_onStop, nullptr)) _context.guarded(onStop);
}

}  // namespace vulo::detail
