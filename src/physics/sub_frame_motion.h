#pragma once

#include "physics/ray_caster.h"
#include "physics/run_off.h"
#include "physics/step_callbacks.h"

namespace tovrick {

/// Moves the runner through the time of one step in straight pieces. A piece ends at the first event on
/// its way, be it a turn, a collision or the end of a surface, and the next one goes on from there.
class SubFrameMotion {
public:
    struct Conditions {
        RunnerMove runnerMove = RunnerMove::Idle;
        bool ducking = false;
        double timeSinceOnGround = 0;
    };

    /// `state` holds the velocity to set out with, and is moved in place.
    SubFrameMotion(PhysicsState& state, Conditions conditions, const SegmentHolder& segmentHolder,
                   SegmentList& scratch, StepCallbacks& callbacks)
        : _state(state),
          _conditions(conditions),
          _segmentHolder(segmentHolder),
          _scratch(scratch),
          _rayCaster(segmentHolder, scratch),
          _callbacks(callbacks) {}

    /// A runner that meets event after event, wedged in a corner say, loses the rest of the time.
    void advance(double dt);

private:
    struct TimedTurn {
        double dt;
        Turn turn;
    };

    void _subFrameUpdate();
    void _checkDeathAndFinish(V2 end);
    [[nodiscard]] std::optional<TimedTurn> _findTurn(V2 end);
    [[nodiscard]] std::optional<Collision> _findCollision(V2 end);
    void _executeTurn(const TimedTurn& timed);
    void _executeCollision(const Collision& collision);
    void _executeRunOff(const RunOff::Departure& departure);

    PhysicsState& _state;
    Conditions _conditions;
    const SegmentHolder& _segmentHolder;
    SegmentList& _scratch;
    RayCaster _rayCaster;
    StepCallbacks& _callbacks;

    double _timeLeft = 0;
    /// What the previous piece ran off, and this one must not collide with.
    std::optional<RunningOn> _justLeft;
};

}  // namespace tovrick
