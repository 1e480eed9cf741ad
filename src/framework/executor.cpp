/*
 * Starts delayed and per-frame work on the scheduler and keeps the resulting actions in one scope.
 * Delays counted in frames and animations run as coroutines through start(), while delays in
 * seconds use the scheduler's timer. Joined calls also keep their action in a map, so that a later
 * call with the same key can stop it.
 */
#include "framework/executor.h"

#include "engine/action/curve.h"
#include "engine/action/scheduler.h"

namespace tovrick {
namespace {

vulo::Task afterFrames(int frames, Executor::Callback function) {
    for (int i = 0; i < frames; ++i) co_await vulo::nextFrame();
    function();
}

vulo::Task follow(vulo::Curve curve, double endValue, std::function<void(double, bool)> callback) {
    // With a curve of length 1 and steps of 0.4, the callback sees the times 0, 0.4, 0.8 and 1.2,
    // and one frame later the exact end value.
    for (double time = 0, step = 0; time < curve.length(); step = co_await vulo::nextFrame()) {
        time += step;
        callback(curve.valueAt(time), false);
    }
    callback(endValue, true);
}

}  // namespace

vulo::Action Executor::start(vulo::Task task) {
    return _actions.add(_scheduler.start(std::move(task)));
}

vulo::Action Executor::callLaterFrame(int frames, Callback function) {
    return start(afterFrames(frames, std::move(function)));
}

vulo::Action Executor::callLaterTime(double seconds, Callback function) {
    return _actions.add(_scheduler.timer(seconds, std::move(function)));
}

vulo::Action Executor::callLaterTimeJoined(double seconds, const void* key, Callback function) {
    _keyObjects[key].stop();
    return _keyObjects[key] = callLaterTime(seconds, [this, key, function = std::move(function)] {
               // Erased before the call, so that the function can schedule itself again under this
               // key without losing the new entry.
               _keyObjects.erase(key);
               function();
           });
}

vulo::Action Executor::callWithAnimatedAction(std::function<void(double, bool)> callback, double seconds,
                                              double from, double to, vulo::Ease ease) {
    vulo::Curve curve({{0, from, ease}, {seconds, to, ease}});
    return start(follow(std::move(curve), to, std::move(callback)));
}

}  // namespace tovrick
