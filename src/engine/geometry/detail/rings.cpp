/*
 * Combines shapes by handing them to Clipper as whole numbers and reading the answer back, and
 * measures single rings directly in doubles. Each Boolean operation goes through toPaths, combine
 * and toRings, so the turn and the scale that the first applies must be undone by the last.
 */
#include "engine/geometry/detail/rings.h"

#include <clipper.hpp>

namespace vulo::geometry {
namespace {

namespace cl = ClipperLib;

constexpr double SCALE = 1e9;
/// A point this close to the line between its neighbours is no corner.
constexpr double STRAIGHTNESS = 3e-6;
constexpr double LONGEST_CORNER_NORMAL = 2;

/// Clipper sweeps along y, and slows down with every edge that the sweep has open. Levels are long
/// and low, so it is given them a quarter turn round.
cl::Paths toPaths(const Rings& shape) {
    // The point (2, 1) becomes (-1e9, 2e9). A turn, unlike a mirroring, keeps the winding, so
    // holes stay holes.
    cl::Paths paths(shape.size());
    for (std::size_t i = 0; i < shape.size(); ++i) {
        paths[i].reserve(shape[i].size());
        for (const V2 p : shape[i])
            paths[i].emplace_back(std::llround(-p.y * SCALE), std::llround(p.x * SCALE));
    }
    return paths;
}

Rings toRings(const cl::Paths& paths) {
    Rings shape;
    for (const cl::Path& path : paths) {
        // Cleaning can leave a path with too few points to enclose anything.
        if (path.size() < 3) continue;
        Ring& ring = shape.emplace_back();
        ring.reserve(path.size());
        for (const cl::IntPoint& p : path) ring.push_back(V2{double(p.Y), double(-p.X)} / SCALE);
    }
    return shape;
}

cl::Paths combine(cl::ClipType operation, const Rings& subject, const Rings& clip) {
    cl::Clipper clipper;
    clipper.AddPaths(toPaths(subject), cl::ptSubject, true);
    clipper.AddPaths(toPaths(clip), cl::ptClip, true);
    cl::Paths result;
    // Under the positive rule overlapping anticlockwise rings fill an area once, and a clockwise
    // ring lowers the winding, which opens a hole.
    clipper.Execute(operation, result, cl::pftPositive, cl::pftPositive);
    return result;
}

}  // namespace

Rings unite(const Rings& shape) {
    cl::Paths paths = combine(cl::ctUnion, shape, {});
    cl::CleanPolygons(paths, STRAIGHTNESS * SCALE);
    return toRings(paths);
}

Rings subtract(const Rings& shape, const Rings& cut) {
    return toRings(combine(cl::ctDifference, shape, cut));
}

Rings intersect(const Rings& shape, const Rings& window) {
    return toRings(combine(cl::ctIntersection, shape, window));
}

Rect boundsOf(const Ring& ring) {
    Rect bounds = Rect::fromV2s(ring.front(), ring.front());
    for (const V2 point : ring) bounds = bounds.expandedByRect(Rect::fromV2s(point, point));
    return bounds;
}

bool contains(const Ring& ring, V2 point) {
    bool inside = false;
    V2 a = ring.back();
    for (const V2 b : ring) {
        const bool spansHeight = (a.y > point.y) != (b.y > point.y);
        // Counts the edges that pass on one side of the point; an odd count means inside. A vertex
        // exactly at the point's height counts as below it, so two edges that meet there are not
        // both counted by mistake.
        if (spansHeight && (cross(b - a, point - a) > 0) == (b.y > a.y)) inside = !inside;
        a = b;
    }
    return inside;
}

V2 edgeNormal(const Ring& ring, std::size_t i) {
    return (ring[(i + 1) % ring.size()] - ring[i]).safeNormalized().rotated90Clockwise();
}

V2 cornerNormal(const Ring& ring, std::size_t i) {
    const V2 middle = (edgeNormal(ring, (i + ring.size() - 1) % ring.size()) + edgeNormal(ring, i)) / 2;
    // Normals (1, 0) and (0, 1) average to a length of 0.707, so the step is 1.414 long, which is
    // (1, 1). The floor of 1/2 under the length keeps the step from exceeding 2.
    return middle.safeNormalized() / std::max(middle.len(), 1 / LONGEST_CORNER_NORMAL);
}

}  // namespace vulo::geometry
