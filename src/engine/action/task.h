#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/action/action.h"

namespace vulo {
namespace detail {
class Coroutine;
}

/// A coroutine that spans frames. It does nothing until it is handed to `Scheduler::start` or awaited
/// by another Task. Inside one:
///
///     const double dt = co_await nextFrame();
///     co_await action;       // until it has ended; not at all if it already has
///     co_await otherTask();  // runs as part of this one, and passes its errors on
///
/// A task that is stopped while it runs gets as far as its next `co_await`.
///
/// g++ 12 copies the members of an aggregate or a closure that is built inside a `co_await` expression
/// bit by bit, and destroys them twice. Give such an argument a name first; `scripts/lint` checks it.
class [[nodiscard]] Task {
public:
    class promise_type;

    /// A task with nothing to do.
    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Task() {
        if (_handle) _handle.destroy();
    }

private:
    friend class detail::Coroutine;
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    /// Throws the error that ended the task, if one did.
    void _rethrow() const;

    std::coroutine_handle<promise_type> _handle;
};

struct NextFrame {};

/// Waits one frame, and gives that frame's step in seconds.
[[nodiscard]] inline NextFrame nextFrame() {
    return {};
}

/// The compiler's side of a Task.
class Task::promise_type {
public:
    struct FrameAwaiter : std::suspend_always {
        const detail::Coroutine* coroutine;
        double await_resume() const;
    };
    struct TaskAwaiter : std::suspend_always {
        explicit TaskAwaiter(Task awaited) : task(std::move(awaited)) {}
        void await_resume() const { task._rethrow(); }
        Task task;
    };

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept;
    void return_void() const {}
    void unhandled_exception() { _error = std::current_exception(); }

    FrameAwaiter await_transform(NextFrame) const;
    std::suspend_always await_transform(const Action& action) const;
    TaskAwaiter await_transform(Task&& task) const;

private:
    friend class Task;
    friend class detail::Coroutine;

    detail::Coroutine* _coroutine = nullptr;
    std::coroutine_handle<> _caller;
    std::exception_ptr _error;
};

}  // namespace vulo
