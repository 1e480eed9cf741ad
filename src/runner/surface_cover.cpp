/*
 * Finds the surface pieces along a stretch of path. The search first narrows the range around a
 * turn, then collects the upward-facing segments within it, sorted from the highest down. Each in
 * turn takes what is still uncovered, so a lower one only fills the gaps left by those before it.
 * The pieces found are then sorted in the order of travel.
 */
#include "runner/surface_cover.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "core/settings.h"
#include "physics/collider.h"

namespace tovrick {
namespace {

using Settings::level::d;

SurfacePiece clip(const Segment& segment, double minX, double maxX) {
    const V2 left = segment.v1.point;
    const V2 right = segment.v2.point;
    // An end that lies within the range is kept as it is, and only one outside it is worked out on
    // the line. The first vertex has to be the left one.
    return {&segment, left.x < minX ? pointOnSegment(segment, minX) : left,
            right.x > maxX ? pointOnSegment(segment, maxX) : right};
}

double topOf(const SurfacePiece& piece) {
    return std::max(piece.left.y, piece.right.y);
}

}  // namespace

V2 pointOnSegment(const Segment& segment, double x) {
    // For a segment from (0, 0) to (4, 2), an `x` of 1 gives a height of 1 * 2 / 4 = 0.5.
    return {x, segment.v1.point.y + (x - segment.v1.point.x) * segment.diff.y / segment.diff.x};
}

void SurfaceCover::find(const SegmentList& segments, const Path& path, std::vector<SurfacePiece>& pieces) {
    const Range range = _rangeClearOfTurn(path);
    _findCandidates(segments, range, path.height + 2 * d);

    pieces.clear();
    _uncovered.assign(1, range);
    for (const SurfacePiece& candidate : _candidates) _coverWith(*candidate.segment, pieces);

    // A piece of no length goes by its far end, so that it is not met after one that starts where it lies.
    const double sign = path.travel == Weather::North ? 1 : -1;
    std::ranges::sort(pieces, {}, [&](const SurfacePiece& piece) {
        return std::pair(sign * piece.nearEnd(path.travel).x, sign * piece.farEnd(path.travel).x);
    });
}

SurfaceCover::Range SurfaceCover::_rangeClearOfTurn(const Path& path) {
    if (!path.turnX) return {path.minX, path.maxX};
    if (path.travel == Weather::North) {
        // Both ends are moved, so a path that ends before the turn is cleared shrinks to a single
        // point and the minimum never passes the maximum.
        return {std::max(path.minX, *path.turnX + d), std::max(path.maxX, *path.turnX + d)};
    }
    return {std::min(path.minX, *path.turnX - d), std::min(path.maxX, *path.turnX - d)};
}

void SurfaceCover::_findCandidates(const SegmentList& segments, Range range, double heightLimit) {
    _candidates.clear();
    for (const Segment* segment : segments) {
        // Walls and ceilings drop out here. This also keeps upright segments from `clip`, which
        // would divide by their zero width.
        if (segment->normal.y <= 0 || !Collider::segmentOverlaps(range.minX, range.maxX, *segment)) continue;
        const SurfacePiece piece = clip(*segment, range.minX, range.maxX);
        // The top is that of the clipped part, so a slope that climbs too high outside the range
        // still counts.
        if (topOf(piece) <= heightLimit) _candidates.push_back(piece);
    }
    // Where colours meet, each runs on just under the other from the same height. The lower end tells.
    std::ranges::sort(_candidates, {}, [](const SurfacePiece& piece) {
        // The serial number settles full ties, so equal surfaces come out in the same order every
        // time.
        return std::tuple(-topOf(piece), -std::min(piece.left.y, piece.right.y), piece.segment->serial);
    });
}

void SurfaceCover::_coverWith(const Segment& segment, std::vector<SurfacePiece>& pieces) {
    _stillUncovered.clear();
    for (const Range range : _uncovered) {
        if (!Collider::segmentOverlaps(range.minX, range.maxX, segment)) {
            _stillUncovered.push_back(range);
            continue;
        }
        const SurfacePiece& piece = pieces.emplace_back(clip(segment, range.minX, range.maxX));
        // A range from 0 to 10 with a piece from 3 to 6 leaves 0 to 3 and 6 to 10 for the lower
        // candidates.
        if (piece.left.x > range.minX) _stillUncovered.push_back({range.minX, piece.left.x});
        if (piece.right.x < range.maxX) _stillUncovered.push_back({piece.right.x, range.maxX});
    }
    // Swapping keeps the memory of both lists for the next candidate.
    std::swap(_uncovered, _stillUncovered);
}

}  // namespace tovrick
