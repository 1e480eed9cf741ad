#pragma once

#include <coroutine>

#include "engine/action/action.h"

namespace vulo {

/// A coroutine that spans frames. It does nothing until it is handed to `Scheduler::start` or awaited
/// by another Task. Inside one:
///
///     const double dt = co_await nextFrame();
///     co_await action;       // until it has ended; not at all if it already has
///     co_await otherTask();  // runs as part of this one, and passes its errors on
class [[nodiscard]] Task {
public:
    struct promise_type;
};

struct NextFrame {};

/// Waits one frame, and gives that frame's step in seconds.
[[nodiscard]] inline NextFrame nextFrame() {
    return {};
}

}  // namespace vulo
