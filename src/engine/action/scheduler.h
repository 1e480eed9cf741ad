#pragma once

#include <functional>

#include "core/error.h"
#include "engine/action/action.h"
#include "engine/action/task.h"

namespace vulo {

/// Runs everything that spans frames. Each update advances seeks and timers, then resumes coroutines,
/// both in the order they were started. What starts during an update first advances in the next.
class Scheduler {
public:
    /// Gets what escapes from a callback or a coroutine. The other actions go on.
    using ErrorHandler = std::function<void(const tovrick::Error&)>;

    explicit Scheduler(ErrorHandler onError);
    ~Scheduler();

    /// The task runs at once, up to its first wait.
    Action start(Task task);
    /// `onEnd` runs when the time is up, even a time of 0 (in the next update), but not after a stop.
    Action timer(double seconds, std::function<void()> onEnd = {});
    /// Calls `apply` in every update with the share of the time that has passed, at last with exactly 1.
    /// With no time to take it calls `apply(1)` at once and has ended.
    Action tween(double seconds, std::function<void(double share)> apply);

    void update(double dt);
};

}  // namespace vulo
