/*
 * Collects the segments above and below the path between two runner positions, split into one part
 * per plane. A turn is cut at the corner where the two legs cross. For a perpendicular block in a
 * part, the crossing leg is searched too, around the point where the runner's plane cuts it.
 */
#include "physics/run_marker_segments_finder.h"

#include "core/geometry.h"
#include "physics/collider.h"

namespace tovrick {

void SegmentPart::find(V2 from, V2 to, GridLocation plane, const SegmentHolder& segmentHolder) {
    gridLocation = plane;
    previousPosition = from;
    currentPosition = to;
    Collider::horizontalIntersectSegments(from.x, to.x, segmentHolder, plane, /*filterPerp=*/false, segments);

    // Only the count is reset; the old entries stay and are overwritten, which keeps their lists'
    // memory.
    _perpCount = 0;
    for (const Segment* segment : segments) {
        if (segment->isPerp) _addPerpInfo(*segment, segmentHolder);
    }
}

void SegmentPart::_addPerpInfo(const Segment& block, const SegmentHolder& segmentHolder) {
    using Settings::level::d;
    // Growing may move the entries, so it has to happen before the reference is taken.
    if (_perpCount == _perpInfo.size()) _perpInfo.emplace_back();
    PerpInfo& info = _perpInfo[_perpCount++];
    info.block = &block;
    // The block's middle along this plane tells which crossing leg it belongs to.
    info.gridLocation = {Geometry::otherHand(gridLocation.hand),
                         Geometry::worldToGridIndex((block.v1.point.x + block.v2.point.x) / 2)};
    info.worldX = Geometry::gridIndexToWorld(gridLocation.gridIndex);
    Collider::horizontalIntersectSegments(info.worldX - d, info.worldX + d, segmentHolder, info.gridLocation,
                                          /*filterPerp=*/true, info.segments);
}

void RunMarkerSegmentsFinder::getSegmentInfo(V2 currentPos, GridLocation currentGL, V2 previousPos,
                                             GridLocation previousGL, const SegmentHolder& segmentHolder,
                                             SegmentInfo& info) {
    info.runnerMaxY = std::max(previousPos.y, currentPos.y);
    auto& [first, second] = info.partSlots;
    if (currentGL == previousGL) {
        first.find(previousPos, currentPos, currentGL, segmentHolder);
        info.partCount = 1;
    } else if (currentGL.hand != previousGL.hand) {
        // The corner takes the current height, so the first part ends and the second begins at
        // that y.
        const V3 corner = Geometry::getGridLocationIntersectionLoc(previousGL, currentGL, currentPos.y);
        first.find(previousPos, Geometry::loc3dTo2d(corner, previousGL.hand), previousGL, segmentHolder);
        second.find(Geometry::loc3dTo2d(corner, currentGL.hand), currentPos, currentGL, segmentHolder);
        info.partCount = 2;
    } else {
        // The slots still hold older results here, so readers must go by `partCount`.
        info.partCount = 0;
    }
}

}  // namespace tovrick
