#pragma once

#include "physics/physics_state.h"
#include "physics/resolver.h"
#include "physics/segment_holder.h"

namespace tovrick {

/// Looks straight down or up from the runner's box to see what the ways allow.
class RayCaster {
public:
    /// Every probe overwrites `scratch`.
    RayCaster(const SegmentHolder& segmentHolder, SegmentList& scratch)
        : _segmentHolder(segmentHolder), _sweep(scratch) {}

    /// Infinite over a void.
    [[nodiscard]] double runnerDistanceToGround(V2 position, GridLocation gridLocation);
    [[nodiscard]] bool runnerDistanceToGroundAllowsTurn(V2 position, GridLocation gridLocation);
    /// How far the box can rise before its head meets a way, up to `reach`.
    [[nodiscard]] double runnerHeadroom(V2 position, GridLocation gridLocation, double reach);

    /// From 1 on or just above easy ground down to 0 on an upright face; none in the open air.
    [[nodiscard]] std::optional<double> getJumpPotential(const PhysicsState& state);

    /// Where the box comes to rest when lowered from its own height above the start. Throws over a void.
    [[nodiscard]] V2 runnerFalldownStartPosition(V2 startPosition, GridLocation gridLocation);

    /// Whether the first surface below the position is at about the height `y`, or there is none.
    [[nodiscard]] bool yLevelInVerticalLineOfSight(V2 finishPosition, double y, GridLocation gridLocation);

private:
    /// The box's first contact on its way down. Ground beyond `reach` may be overlooked.
    std::optional<Collision> _drop(V2 position, GridLocation gridLocation, double reach);
    double _dropHeight(V2 position, GridLocation gridLocation, double reach);

    const SegmentHolder& _segmentHolder;
    SegmentList& _sweep;  ///< The segments that the latest drop looked at.
};

}  // namespace tovrick
