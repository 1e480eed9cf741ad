/*
 * Links `co_await` to the Coroutine that runs the task. Each `await_transform` notes what to wait
 * for, and the suspension that follows hands control back to the loop there.
 */
#include "engine/action/task.h"

#include "engine/action/detail/coroutine.h"

namespace vulo {

void Task::_rethrow() const {
    if (_handle && _handle.promise()._error) std::rethrow_exception(_handle.promise()._error);
}

double Task::promise_type::FrameAwaiter::await_resume() const {
    // Read on resuming, so it is the step of the new frame.
    return coroutine->frameStep();
}

std::suspend_always Task::promise_type::final_suspend() const noexcept {
    // Suspending here keeps the frame, and the error stored in it, until its Task is destroyed.
    _coroutine->returnTo(_caller);
    return {};
}

Task::promise_type::FrameAwaiter Task::promise_type::await_transform(NextFrame) const {
    _coroutine->waitForNextFrame();
    return {.coroutine = _coroutine};
}

std::suspend_always Task::promise_type::await_transform(const Action& action) const {
    _coroutine->waitFor(action);
    return {};
}

Task::promise_type::TaskAwaiter Task::promise_type::await_transform(Task&& task) const {
    // Moving the task afterwards changes its owner only; the frame that was entered stays in
    // place.
    _coroutine->enter(task);
    return TaskAwaiter(std::move(task));
}

}  // namespace vulo
