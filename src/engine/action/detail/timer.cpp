/*
 * Measures time by adding up the frame steps in the shared context. A Timer ends itself when its
 * time is up, while a Loop wraps round and goes on.
 */
#include "engine/action/detail/timer.h"

#include <cmath>
#include <utility>

namespace vulo::detail {
namespace {

/// Six steps of 1/60 s add up to a hair under 0.1 s, which must not cost a frame.
constexpr double ROUNDING_SECONDS = 1e-6;

}  // namespace

Timer::Timer(const ActionContext& context, double seconds, Callbacks callbacks)
    : ActionState(context), _startFrame(context.frame), _seconds(seconds), _callbacks(std::move(callbacks)) {}

void Timer::_run() {
    _elapsed += context().dt;
    const bool hasTimeLeft = _elapsed + ROUNDING_SECONDS < _seconds;
    // The last share is exactly 1, however far the step overshoots, and a length of 0 is never
    // divided by.
    if (_callbacks.progress) _callbacks.progress(hasTimeLeft ? _elapsed / _seconds : 1);
    // Does nothing if `progress` has already stopped the timer, so the end callback is then
    // skipped.
    if (!hasTimeLeft) _end(_callbacks.end);
}

void Timer::_release() {
    const Callbacks dropped = std::exchange(_callbacks, {});
}

Loop::Loop(const ActionContext& context, double span, std::function<void(double time)> onTime)
    : ActionState(context), _startFrame(context.frame), _span(span), _onTime(std::move(onTime)) {}

void Loop::_run() {
    // The remainder carries over: with a span of 2, a time of 1.5 and a step of 1 give 0.5.
    _time = std::fmod(_time + context().dt, _span);
    if (_onTime) _onTime(_time);
}

void Loop::_release() {
    const auto dropped = std::exchange(_onTime, {});
}

}  // namespace vulo::detail
