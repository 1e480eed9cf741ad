#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/error.h"
#include "engine/action/action.h"
#include "engine/action/task.h"

namespace vulo {
namespace detail {
struct ActionContext;
}

/// Runs everything that spans frames. Each update advances seeks and timers, then resumes coroutines,
/// both in the order they were started. What starts during a frame first advances in the next,
/// but a coroutine goes on in the very frame in which the action that it waits for ends.
class Scheduler {
public:
    /// Gets what escapes from a callback or a coroutine. The other actions go on.
    using ErrorHandler = std::function<void(const tovrick::Error&)>;

    explicit Scheduler(ErrorHandler onError);
    /// Cancels what is still running.
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    /// The task runs at once, up to its first wait.
    Action start(Task task);
    /// `onEnd` runs when the time is up, even a time of 0 (in the next update), but not after a stop.
    Action timer(double seconds, std::function<void()> onEnd = {});
    /// Calls `apply` in every update with the share of the time that has passed, at last with exactly 1.
    /// With no time to take it calls `apply(1)` at once and has ended.
    Action tween(double seconds, std::function<void(double share)> apply);
    /// Runs until it is stopped, and calls `onTime` in every update with the time that has passed since
    /// the start, less whole spans. Throws for a span that is not more than 0.
    Action loop(double span, std::function<void(double time)> onTime);

    /// Opens a frame ahead of its `update`, so that what starts in between counts as part of it.
    void beginFrame();
    /// A whole frame, or the rest of the one that `beginFrame` has opened.
    void update(double dt);
    void cancelAll();

private:
    using States = std::vector<std::shared_ptr<detail::ActionState>>;

    std::unique_ptr<detail::ActionContext> _context;
    States _timers;
    States _coroutines;
    bool _frameIsOpen = false;
};

}  // namespace vulo
