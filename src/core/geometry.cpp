/*
 * Finds where two grid planes cross, and blends placements along the path round that corner.
 */
#include "core/geometry.h"

#include "core/error.h"

namespace tovrick::Geometry {

V3 getGridLocationIntersectionLoc(GridLocation a, GridLocation b, double z) {
    if (a.hand == b.hand) throw Error("Can't intersect two grid locations with the same hand");
    return loc2dTo3d({gridIndexToWorld(b.gridIndex), z}, a);
}

Placement turnInterpolate(const Placement& a, const Placement& b, double ratio) {
    if (a.dir == b.dir && a.gridLocation == b.gridLocation) {
        return {math::mix(a.loc, b.loc, ratio), a.gridLocation, a.dir};
    }
    // Parallel planes, or a mere change of direction, offer no corner to go round, so the result
    // jumps just past half-way.
    if (a.gridLocation.hand == b.gridLocation.hand) return ratio <= 0.5 ? a : b;

    // The ratio is of the path's length: with 3 units to the corner and 1 beyond, 0.5 travels 2
    // and is still on a's plane, while 0.875 travels 3.5 and is 0.5 past the corner on b's.
    const double cornerOnB = gridIndexToWorld(a.gridLocation.gridIndex);
    const double toCorner = gridIndexToWorld(b.gridLocation.gridIndex) - a.loc.x;
    const double fromCorner = b.loc.x - cornerOnB;
    const double travelled = (std::abs(toCorner) + std::abs(fromCorner)) * ratio;
    const double y = math::mix(a.loc.y, b.loc.y, ratio);
    if (travelled <= std::abs(toCorner)) {
        return {{a.loc.x + math::sign(toCorner) * travelled, y}, a.gridLocation, a.dir};
    }
    return {
        {cornerOnB + math::sign(fromCorner) * (travelled - std::abs(toCorner)), y}, b.gridLocation, b.dir};
}

}  // namespace tovrick::Geometry
