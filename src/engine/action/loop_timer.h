#pragma once

#include <functional>

#include "engine/action/action.h"

namespace vulo {

class Scheduler;

/// A timer that goes round a span of time on the clock of the scheduler's actions, until it is stopped.
/// It is made at rest, at time 0, and stops when it is destroyed.
class LoopTimer {
public:
    /// `span` is more than 0.
    LoopTimer(Scheduler& scheduler, double span) : _scheduler(scheduler), _span(span) {}
    ~LoopTimer() { _running.cancel(); }
    LoopTimer(const LoopTimer&) = delete;
    LoopTimer& operator=(const LoopTimer&) = delete;

    /// Gets the time whenever it is set, from 0 up to but not including the span.
    void onTime(std::function<void(double time)> callback) { _onTime = std::move(callback); }

    /// From time 0, also while it runs.
    void start();
    /// And back to time 0.
    void stop();

    [[nodiscard]] bool isRunning() const { return _running.isActive(); }
    [[nodiscard]] double span() const { return _span; }

private:
    void _setTime(double time) const;

    Scheduler& _scheduler;
    double _span;
    std::function<void(double time)> _onTime;
    Action _running;
};

}  // namespace vulo
