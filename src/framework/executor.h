#pragma once

#include <functional>
#include <map>

#include "engine/action/ease.h"
#include "engine/action/task.h"
#include "engine/types.h"

namespace tovrick {

/// Runs work later, or spread over frames. Whatever it has started ends with it. An object that dies
/// sooner keeps its actions in a `vulo::ActionScope` of its own.
class Executor {
public:
    using Callback = std::function<void()>;

    explicit Executor(vulo::Scheduler& scheduler) : _scheduler(scheduler) {}

    vulo::Action start(vulo::Task task);

    vulo::Action callOnce(Callback function) { return callLaterFrame(0, std::move(function)); }
    vulo::Action callLaterFrame(int frames, Callback function);
    vulo::Action callLaterTime(double seconds, Callback function);
    /// Takes the place of the call that is pending under the same key.
    vulo::Action callLaterTimeJoined(double seconds, const void* key, Callback function);
    static void callAfterAction(const vulo::Action& action, Callback function) {
        action.onStop(std::move(function));
    }

    /// Calls back at once with `from`, then in every frame, and at last with exactly `to` and true.
    vulo::Action callWithAnimatedAction(std::function<void(double value, bool isLast)> callback,
                                        double seconds, double from, double to,
                                        vulo::Ease ease = vulo::Ease::Linear);

    /// A started timer, to chain work after or to `co_await`.
    vulo::Action getTimerAction(double seconds) { return callLaterTime(seconds, {}); }

private:
    vulo::Scheduler& _scheduler;
    std::map<const void*, vulo::Action> _keyObjects;
    vulo::ActionScope _actions;
};

}  // namespace tovrick
