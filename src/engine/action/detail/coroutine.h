#pragma once

#include <coroutine>

#include "engine/action/detail/action_state.h"
#include "engine/action/task.h"

namespace vulo::detail {

/// A started Task, with the chain of tasks that it is awaiting. Every `co_await` comes back to the
/// loop in here, so a stop takes effect at the very next one, and the stack does not grow.
class Coroutine final : public ActionState {
public:
    Coroutine(const ActionContext& context, Task task);

    void waitForNextFrame() { _dueFrame = context().frame + 1; }
    void waitFor(Action action) { _awaited = std::move(action); }
    /// Goes on inside `task`, and where it left off once that has ended.
    void enter(const Task& task);
    /// Goes back to the caller of a task that has ended.
    void returnTo(std::coroutine_handle<> caller) { _innermost = caller; }

    [[nodiscard]] double frameStep() const { return context().dt; }

private:
    [[nodiscard]] bool _isDue() const override;
    void _run() override;
    void _release() override;

    Task _root;
    std::coroutine_handle<> _innermost;
    std::uint64_t _dueFrame = 0;
    Action _awaited;
};

}  // namespace vulo::detail
