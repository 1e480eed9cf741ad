#pragma once

#include "physics/segment_holder.h"

/// Picks the segments that a move or a stretch of x has to do with. Each query replaces `found`.
namespace tovrick::Collider {

/// The segments that touch the rectangle round the runner's box at both positions.
void collideRunnerWithSegments(V2 oldPosition, V2 newPosition, const SegmentHolder& segmentHolder,
                               GridLocation gridLocation, SegmentList& found);

/// The segments, at any height, whose x-range overlaps the one between `xA` and `xB`.
void horizontalIntersectSegments(double xA, double xB, const SegmentHolder& segmentHolder,
                                 GridLocation gridLocation, bool filterPerp, SegmentList& found);

/// The bounds count.
[[nodiscard]] inline bool segmentOverlaps(double minX, double maxX, const Segment& segment) {
    return segment.v1.point.x <= maxX && segment.v2.point.x >= minX;
}

}  // namespace tovrick::Collider
