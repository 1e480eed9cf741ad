#pragma once

#include <optional>

#include "physics/segment.h"

namespace tovrick {

/// The moving box's contact with the solid.
struct Collision {
    double dt = 0;  ///< From the start of the move.
    V2 position;    ///< Of the runner's feet at that moment.
    V2 normal;
    const Segment* segment = nullptr;
    /// Set when an end of the segment met a side of the box, rather than a box corner the segment.
    const PreparedVertex* vertex = nullptr;
    bool isFeet = false;

    /// What a runner who lands here stands on.
    [[nodiscard]] RunningOn surface() const { return {normal, vertex ? nullptr : segment, vertex}; }
};

namespace Resolver {

/// The earliest contact of the box that moves from `position`, however far off. It passes through the
/// two surfaces given. Of segments that are met at the same time, the one added last wins.
[[nodiscard]] std::optional<Collision> findFirstCollision(
    const SegmentList& collidedSegments, V2 position, V2 velocity,
    const std::optional<RunningOn>& runningOn = {},
    const std::optional<RunningOn>& lastSubFrameRunningOn = {});

}  // namespace Resolver
}  // namespace tovrick
