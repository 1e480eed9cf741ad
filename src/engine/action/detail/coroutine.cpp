/*
 * Drives a chain of tasks from one loop: `enter` goes a level deeper, `returnTo` goes back up, and
 * `_run` resumes whichever is innermost.
 */
#include "engine/action/detail/coroutine.h"

namespace vulo::detail {

Coroutine::Coroutine(const ActionContext& context, Task task) : ActionState(context), _root(std::move(task)) {
    enter(_root);
}

void Coroutine::enter(const Task& task) {
    if (!task._handle) return;
    Task::promise_type& promise = task._handle.promise();
    promise._coroutine = this;
    // The root gets an empty caller, so `_innermost` is empty once the root has ended.
    promise._caller = std::exchange(_innermost, task._handle);
}

bool Coroutine::_isDue() const {
    return context().frame >= _dueFrame && !_awaited.isActive();
}

void Coroutine::_run() {
    while (_innermost && isActive() && _isDue()) _innermost.resume();
    if (_innermost) return;
    _root._rethrow();
    stop();
}

void Coroutine::_release() {
    _awaited = {};
    // Destroys the root's frame, and with it the awaited tasks that it holds.
    _root = {};
}

}  // namespace vulo::detail
