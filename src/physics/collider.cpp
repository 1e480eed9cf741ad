/*
 * Finds the segments relevant to a move in two steps: the holder supplies candidates by grid
 * location and range, and an exact test or a flag then removes some of them in place.
 */
#include "physics/collider.h"

#include "core/rect.h"
#include "physics/runner_box.h"

namespace tovrick::Collider {
namespace {

/// Whether the line from `start` along `diff` crosses the height `y` between `minX` and `maxX`.
bool crossesLevelEdge(V2 start, V2 diff, double y, double minX, double maxX) {
    // A level line would divide by zero. If it lies inside the rectangle or cuts through its
    // sides, the other tests in touches find it.
    if (diff.y == 0) return false;
    const double t = (y - start.y) / diff.y;
    const double x = start.x + diff.x * t;
    return t > 0 && t < 1 && minX <= x && x <= maxX;
}

V2 transposed(V2 v) {
    return {v.y, v.x};
}

// Either an end lies inside or the line crosses an edge. Upright edges reuse the level test with x
// and y swapped: from (0,0) to (4,2), x = 1 is met at t = 0.25 and height 0.5.
bool touches(const Segment& segment, const Rect& r) {
    const V2 start = segment.v1.point;
    const V2 diff = segment.diff;
    return r.contains(start) || r.contains(segment.v2.point) ||
           crossesLevelEdge(start, diff, r.y1, r.x1, r.x2) ||
           crossesLevelEdge(start, diff, r.y2, r.x1, r.x2) ||
           crossesLevelEdge(transposed(start), transposed(diff), r.x1, r.y1, r.y2) ||
           crossesLevelEdge(transposed(start), transposed(diff), r.x2, r.y1, r.y2);
}

}  // namespace

void collideRunnerWithSegments(V2 oldPosition, V2 newPosition, const SegmentHolder& segmentHolder,
                               GridLocation gridLocation, SegmentList& found) {
    const auto boxAt = [](V2 feet) { return Rect::fromV2s(feet + RunnerBox::ll, feet + RunnerBox::ur); };
    // On a slanted move this rectangle also covers corners that the box does not pass through, so
    // a segment found here is not yet a hit.
    const Rect swept = boxAt(oldPosition).expandedByRect(boxAt(newPosition));
    segmentHolder.getSegments(gridLocation, swept.dnL(), swept.upR(), found);
    std::erase_if(found, [&](const Segment* segment) { return !touches(*segment, swept); });
}

void horizontalIntersectSegments(double xA, double xB, const SegmentHolder& segmentHolder,
                                 GridLocation gridLocation, bool filterPerp, SegmentList& found) {
    segmentHolder.getSegmentsHorizontal(gridLocation, xA, xB, found);
    if (filterPerp) std::erase_if(found, [](const Segment* segment) { return segment->isPerp; });
}

}  // namespace tovrick::Collider
