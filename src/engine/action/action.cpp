/*
 * Passes the calls on a handle to the state that it shares, and keeps the list of actions that a
 * scope has to cancel.
 */
#include "engine/action/action.h"

#include "engine/action/detail/action_state.h"

namespace vulo {

bool Action::isActive() const {
    return _state && _state->isActive();
}

// Ending an action may destroy the object that holds this handle, hence the copies.

void Action::stop() const {
    if (const auto state = _state) state->stop();
}

void Action::cancel() const {
    if (const auto state = _state) state->cancel();
}

void Action::onStop(std::function<void()> callback) const {
    if (isActive()) {
        _state->setOnStop(std::move(callback));
    } else if (callback) {
        callback();
    }
}

Action ActionScope::add(Action action) {
    // Clearing on every add keeps a scope that lives long from piling up ended actions.
    std::erase_if(_actions, [](const Action& known) { return !known.isActive(); });
    if (action.isActive()) _actions.push_back(action);
    return action;
}

void ActionScope::cancelAll() {
    // The list is emptied first, because a cancel can run destructors that come back to this
    // scope.
    for (const Action& action : std::exchange(_actions, {})) action.cancel();
}

}  // namespace vulo
