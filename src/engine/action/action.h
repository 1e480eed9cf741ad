#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vulo {
namespace detail {
class ActionState;
}

/// A handle on something that runs over frames: a timer, a seek or a coroutine. Dropping the handle
/// does not stop it. An empty handle counts as ended. A Task can `co_await` it.
/// Every operation is safe at any time: from inside the action itself, and after its scheduler is gone.
class Action {
public:
    Action() = default;

    [[nodiscard]] bool isActive() const;
    /// Ends it where it is. Its stop callback runs at once, and whoever waits for it goes on.
    void stop() const;
    /// The same without running its stop callback.
    void cancel() const;
    /// Runs when the action ends or is stopped, or at once if it already has. Replaces an earlier one.
    void onStop(std::function<void()> callback) const;

private:
    friend class Scheduler;
    explicit Action(std::shared_ptr<detail::ActionState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::ActionState> _state;
};

/// Ties actions to the life of an object: those still running are cancelled with the scope.
class ActionScope {
public:
    ActionScope() = default;
    ~ActionScope() { cancelAll(); }
    ActionScope(const ActionScope&) = delete;
    ActionScope& operator=(const ActionScope&) = delete;

    /// Also forgets the actions that have ended.
    Action add(Action action);
    void cancelAll();

private:
    std::vector<Action> _actions;
};

}  // namespace vulo
