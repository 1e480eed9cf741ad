#pragma once

#include <span>

#include "physics/run_marker_segments_finder.h"
#include "physics/segment_holder.h"
#include "physics/state_stack.h"
#include "physics/step_callbacks.h"

namespace tovrick {

/// The runner's simulation in one level: a box that moves in fixed steps on the plane of its leg.
/// The same chains and inputs always give the same bits, and a step allocates nothing.
class Physics {
public:
    static constexpr RunnerMove RUNNER_MOVE_NORTH = RunnerMove::North;
    static constexpr RunnerMove RUNNER_MOVE_SOUTH = RunnerMove::South;
    static constexpr RunnerMove RUNNER_MOVE_IDLE = RunnerMove::Idle;

    /// See `SegmentHolder::addChain`.
    void addChain(std::span<const V2> vertices, std::span<const int> colorNumbers, GridLocation gridLocation,
                  ChainOptions options = {}) {
        _segmentHolder.addChain(vertices, colorNumbers, gridLocation, options);
    }
    [[nodiscard]] const SegmentHolder& segmentHolder() const { return _segmentHolder; }

    /// Starts a run, at rest just above the first ground below the position. Throws when there is none.
    void resetToPosition(V2 position, GridLocation gridLocation, Direction dir);

    /// Advances by `Settings::physics::stepSize`. A finish or a death does not stop the simulation.
    void step(RunnerMove runnerMove, bool jumpInputOn, bool duckInputOn, StepCallbacks& callbacks);

    /// Throws before the first reset, as do `step` and `snapshot`.
    [[nodiscard]] PhysicsState getState() const { return snapshot().current(); }

    /// The run as it stands. A copy can be given back to `restore`, to go on from here again.
    [[nodiscard]] const StateStack& snapshot() const;
    void restore(const StateStack& snapshot) { _states = snapshot; }

    void getRunMarkerSegmentInfo(V2 currentPos, GridLocation currentGL, V2 previousPos,
                                 GridLocation previousGL, SegmentInfo& info) const {
        RunMarkerSegmentsFinder::getSegmentInfo(currentPos, currentGL, previousPos, previousGL,
                                                _segmentHolder, info);
    }

private:
    SegmentHolder _segmentHolder;
    std::optional<StateStack> _states;
    SegmentList _scratch;
};

}  // namespace tovrick
