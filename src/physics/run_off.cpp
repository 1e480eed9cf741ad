/*
 * Works out when the feet leave the surface they are on and which surface of the chain follows.
 * `runOffInfo` compares the end of a move with the limits of the surface and returns the point of
 * departure; `getNextRunningOn` then picks the tip of a vertex or the edge ahead, with the
 * direction to go on in. Both depend on the sign of the velocity, so they need the same one.
 */
#include "physics/run_off.h"

#include "core/error.h"
#include "physics/algoritms.h"
#include "physics/runner_box.h"

namespace tovrick::RunOff {
namespace {

std::optional<V2> vertexRunOffPosition(V2 vertex, V2 end) {
    // With a half width of 0.2 and the vertex at x 1, a move that ends at x 1.3 has an offset of
    // -0.3, and the feet leave at x 1.2, where the lower left corner is on the vertex.
    const double offset = vertex.x - end.x;
    if (offset < -RunnerBox::halfWidth) return vertex - RunnerBox::ll;
    if (offset > RunnerBox::halfWidth) return vertex - RunnerBox::lr;
    return std::nullopt;
}

/// The corner of the box that rests on the segment; on level ground, the last one to leave it.
V2 touchingFoot(const Segment& segment, V2 velocity) {
    if (segment.diff.x == 0) {
        if (segment.normal.x == 0) throw Error("unreachable physics situation");
        return segment.normal.x < 0 ? RunnerBox::lr : RunnerBox::ll;
    }
    if (segment.diff.y == 0) return velocity.x >= 0 ? RunnerBox::ll : RunnerBox::lr;
    return segment.diff.y > 0 ? RunnerBox::lr : RunnerBox::ll;
}

std::optional<V2> segmentRunOffPosition(const Segment& segment, V2 end, V2 velocity) {
    const V2 foot = touchingFoot(segment, velocity);
    const V2 v1 = segment.v1.point;
    const V2 v2 = segment.v2.point;
    // On a slope from (0, 0) to (1, 1) with a half width of 0.2, moving right to x 0.9 puts the
    // lower right corner at 1.1, past the end, so the feet leave at (0.8, 1).
    if (velocity.x < 0 && v1.x > end.x + foot.x) return v1 - foot;
    if (velocity.x > 0 && v2.x < end.x + foot.x) return v2 - foot;

    // A move straight up or down an upright edge has no x to test, so the heights decide.
    const V2 lower = v1.y < v2.y ? v1 : v2;
    const V2 upper = v1.y < v2.y ? v2 : v1;
    if (velocity.y < 0 && lower.y > end.y) return lower - foot;
    if (velocity.y > 0 && upper.y < end.y) return upper - foot;
    return std::nullopt;
}

std::optional<NextSurface> segmentAhead(const PreparedVertex& vertex, V2 velocity) {
    const Segment& ahead = velocity.x > 0 ? *vertex.next : *vertex.previous;
    if (ahead.normal.y < 0) return std::nullopt;
    // The ends of an edge are sorted by x, not by chain order, so the far one is found by
    // comparing points.
    const V2 otherEnd = ahead.v1.point == vertex.point ? ahead.v2.point : ahead.v1.point;
    return NextSurface{{.normal = ahead.normal, .segment = &ahead}, (otherEnd - vertex.point).normalized()};
}

}  // namespace

std::optional<Departure> runOffInfo(V2 oldPosition, V2 newPosition, V2 velocity, const RunningOn& runningOn) {
    const auto position = runningOn.vertex ? vertexRunOffPosition(runningOn.vertex->point, newPosition)
                                           : segmentRunOffPosition(*runningOn.segment, newPosition, velocity);
    if (!position) return std::nullopt;
    return Departure{Algoritms::dtToTravelAlongVector(*position - oldPosition, velocity), *position};
}

std::optional<NextSurface> getNextRunningOn(const RunningOn& lastRunningOn, V2 velocity) {
    if (lastRunningOn.vertex) return segmentAhead(*lastRunningOn.vertex, velocity);
    const PreparedVertex& end = velocity.x > 0 ? lastRunningOn.segment->v2 : lastRunningOn.segment->v1;
    // Over a convex corner the flat underside first slides across the tip, so the vertex comes
    // next with a level direction; otherwise the feet go straight to the next edge.
    if (!Algoritms::vertexIsConvexTo(end, {0, -1})) return segmentAhead(end, velocity);
    return NextSurface{{.normal = {0, 1}, .vertex = &end}, V2{velocity.x, 0}.safeNormalized()};
}

}  // namespace tovrick::RunOff
