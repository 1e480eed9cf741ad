/*
 * Keeps one loop at a time on the scheduler and passes its time on.
 */
#include "engine/action/loop_timer.h"

#include "engine/action/scheduler.h"

namespace vulo {

void LoopTimer::start() {
    // Without this a second start would leave two loops running.
    stop();
    _running = _scheduler.loop(_span, [this](double time) { _setTime(time); });
}

void LoopTimer::stop() {
    _running.cancel();
    _setTime(0);
}

void LoopTimer::_setTime(double time) const {
    if (_onTime) _onTime(time);
}

}  // namespace vulo
