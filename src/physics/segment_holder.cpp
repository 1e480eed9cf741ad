/*
 * Turns closed chains of points into linked segments and answers which of them touch a rectangle
 * on a plane. Each plane files its segments under the whole-numbered x columns that they cross,
 * while very wide ones go to a separate list. A query reads that list and its own columns, or
 * scans the whole plane when it is too wide itself. `addChain` checks the points before it stores
 * anything, so a rejected chain leaves no trace.
 */
#include "physics/segment_holder.h"

#include <limits>

#include "core/error.h"
#include "core/rect.h"
#include "core/settings.h"

namespace tovrick {
namespace {

namespace tuning = Settings::physics;

/// Segments and queries that span more columns than this bypass the column index.
constexpr int MAX_COLUMN_SPAN = 128;

std::int64_t planeKey(GridLocation plane) {
    // Distinct as long as the hand's value is 0 or 1: index 3 with hand 1 gives 7, and index -2
    // with hand 1 gives -3. Widening first keeps the product from overflowing.
    return std::int64_t{plane.gridIndex} * 2 + int(plane.hand);
}

int columnOf(double x) {
    constexpr double limit = SegmentHolder::COORDINATE_LIMIT;
    // Written as a negation so that NaN ends up here too; converting NaN or a huge value to int
    // would be undefined.
    if (!(x > -limit)) return int(-limit);
    const int truncated = int(std::min(x, limit));
    // Conversion rounds towards zero, so negatives need a step down: -1.5 becomes -1 and then -2,
    // while -2 stays.
    return x < truncated ? truncated - 1 : truncated;
}

bool boundsTouch(const Segment& segment, const Rect& area) {
    const V2 a = segment.v1.point;
    const V2 b = segment.v2.point;
    return a.x <= area.x2 && b.x >= area.x1 && std::min(a.y, b.y) <= area.y2 && std::max(a.y, b.y) >= area.y1;
}

void checkChain(std::span<const V2> points, GridLocation plane) {
    constexpr double limit = SegmentHolder::COORDINATE_LIMIT;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const V2 p = points[i];
        if (!Rect::fromSize(2 * limit).contains(p)) {
            throw Error("The chain point ({}, {}) on {} is out of range", p.x, p.y, plane.key());
        }
        // The last point is compared with the first, as the chain is closed. A chain of one point
        // is compared with itself and rejected.
        if (distanceSq(p, points[(i + 1) % points.size()]) == 0) {
            throw Error("A chain on {} has an edge of no length at ({}, {})", plane.key(), p.x, p.y);
        }
    }
}

PreparedVertex prepareVertex(const Chain& chain, std::size_t i) {
    const std::size_t count = chain.points.size();
    const std::size_t after = (i + 1) % count;
    // Edge i runs from point i - 1 to point i. With four points, edge 0 closes the chain from
    // point 3 to point 0, so point 3 has edge 3 before it and edge 0 after it.
    const V2 point = chain.points[i];
    return {.point = point,
            .dir1 = (chain.points[(i + count - 1) % count] - point).normalized(),
            .dir2 = (chain.points[after] - point).normalized(),
            .previous = &chain.edges[i],
            .next = &chain.edges[after]};
}

Segment makeSegment(const PreparedVertex& start, const PreparedVertex& end) {
    const bool forward = start.point.x < end.point.x;
    Segment segment{.v1 = forward ? start : end, .v2 = forward ? end : start};
    const V2 diff = segment.v2.point - segment.v1.point;
    segment.diff = diff;
    segment.dir = diff.normalized();
    // Taken in chain order, not from the sorted `diff`, since the order tells on which side the
    // solid lies.
    segment.normal = (end.point - start.point).perpendicular().normalized();

    if (const double angle = std::abs(diff.angle()); angle > tuning::slopeFactorMinAngle) {
        const double factor =
            math::interpolationFactor(angle, tuning::slopeFactorMinAngle, tuning::slopeFactorMaxAngle);
        segment.slopeFactor = factor;
        // Gravity projected onto the edge, then scaled. For a `diff` of (1, 2) and a pull of g the
        // projection is (-0.4g, -0.8g). It points downhill whichever way `diff` runs.
        segment.slopeGravity = factor * (dot({0, -tuning::gravity}, diff) / diff.lenSq()) * diff;
    }
    return segment;
}

}  // namespace

void SegmentHolder::Plane::add(const Segment& segment) {
    all.push_back(&segment);
    const int first = columnOf(segment.v1.point.x);
    const int last = columnOf(segment.v2.point.x);
    if (last - first > MAX_COLUMN_SPAN) {
        wide.push_back(&segment);
        return;
    }
    // A segment from x 0.5 to 2.2 is filed under columns 0, 1 and 2.
    for (int column = first; column <= last; ++column) columns[column].push_back(&segment);
}

void SegmentHolder::addChain(std::span<const V2> vertices, std::span<const int> colorNumbers,
                             GridLocation gridLocation, ChainOptions options) {
    checkChain(vertices, gridLocation);
    const std::size_t count = vertices.size();
    // The edges get their full number at once, because the vertices store pointers to them before
    // they are filled in.
    Chain& chain = _chains.emplace_back(
        Chain{gridLocation, {vertices.begin(), vertices.end()}, std::vector<Segment>(count)});
    Plane& plane = _planes[planeKey(gridLocation)];
    for (std::size_t i = 0; i < count; ++i) {
        Segment& edge = chain.edges[i];
        edge = makeSegment(prepareVertex(chain, (i + count - 1) % count), prepareVertex(chain, i));
        // The number at index 0 goes to the closing edge; edges beyond the end of the list have
        // none.
        if (i < colorNumbers.size()) edge.colorNumber = colorNumbers[i];
        edge.isPerp = options.isPerp;
        edge.serial = _segmentCount++;
        plane.add(edge);
    }
}

void SegmentHolder::getSegments(GridLocation gridLocation, V2 v1, V2 v2, SegmentList& found) const {
    found.clear();
    const auto entry = _planes.find(planeKey(gridLocation));
    if (entry == _planes.end()) return;
    const Plane& plane = entry->second;

    const Rect area{std::min(v1.x, v2.x), std::min(v1.y, v2.y), std::max(v1.x, v2.x), std::max(v1.y, v2.y)};
    const int first = columnOf(area.x1);
    const int last = columnOf(area.x2);
    const bool indexed = last - first <= MAX_COLUMN_SPAN;
    // `all` includes the wide segments, so the full scan needs no second pass.
    for (const Segment* segment : indexed ? plane.wide : plane.all) {
        if (boundsTouch(*segment, area)) found.push_back(segment);
    }
    if (!indexed) return;

    for (int x = first; x <= last; ++x) {
        const auto column = plane.columns.find(x);
        if (column == plane.columns.end()) continue;
        for (const Segment* segment : column->second) {
            // A segment that starts left of this column was already seen in the one before. For
            // columns 2 to 4, one from x 0.5 to 3.5 is taken in column 2 and skipped in column 3.
            const bool metBefore = x > first && segment->v1.point.x < x;
            if (!metBefore && boundsTouch(*segment, area)) found.push_back(segment);
        }
    }
}

void SegmentHolder::getSegmentsHorizontal(GridLocation gridLocation, double xA, double xB,
                                          SegmentList& found) const {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // The infinite heights are only compared, never turned into columns.
    getSegments(gridLocation, {xA, -infinity}, {xB, infinity}, found);
}

}  // namespace tovrick
