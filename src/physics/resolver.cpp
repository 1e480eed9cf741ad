/*
 * Finds where a moving upright box first touches one-sided segments. Each segment is tried in two
 * ways: the box corner that leads towards it is cast against the segment, and the segment's ends
 * are cast back against the sides of the box that face the motion. `ContactSearch` turns a hit
 * into a position of the feet and keeps the earliest. A velocity of zero gives no contact.
 */
#include "physics/resolver.h"

#include "physics/algoritms.h"
#include "physics/runner_box.h"

namespace tovrick::Resolver {
namespace {

using namespace Algoritms;

struct BoxLine {
    V2 from;
    V2 to;
    V2 normal;  ///< Out of the box.
};

constexpr BoxLine UPPER{RunnerBox::ul, RunnerBox::ur, {0, 1}};
constexpr BoxLine LOWER{RunnerBox::ll, RunnerBox::lr, {0, -1}};
constexpr BoxLine RIGHT{RunnerBox::ur, RunnerBox::lr, {1, 0}};
constexpr BoxLine LEFT{RunnerBox::ul, RunnerBox::ll, {-1, 0}};

// On a vertex, the segments that end at its point are passed through; on a segment, only that one
// is. Without this, the surface underfoot could stop the motion along it at once.
bool hidesSegment(const std::optional<RunningOn>& surface, const Segment& segment) {
    if (!surface) return false;
    return surface->vertex ? segment.endsAt(surface->vertex->point) : surface->segment == &segment;
}

bool hidesVertex(const std::optional<RunningOn>& surface, const PreparedVertex& vertex) {
    if (!surface) return false;
    return surface->vertex ? surface->vertex->point == vertex.point : surface->segment->endsAt(vertex.point);
}

/// Tries contacts one after another and keeps the earliest. Within a segment, a later try wins a tie.
class ContactSearch {
public:
    ContactSearch(V2 position, V2 velocity) : _position(position), _velocity(velocity) {}

    void tryCorner(const Segment& segment) {
        const V2 normal = segment.normal;
        // Motion along the segment or out of the solid never counts as a contact.
        if (dot(normal, _velocity) >= 0) return;
        // The normal points out of the solid, so the corner on the opposite side arrives first. A
        // slope with normal (-0.7, 0.7) is met by the lower right corner. On a level edge both
        // corners are equally near, and the leading one is taken.
        const bool right = normal.x == 0 ? _velocity.x >= 0 : normal.x < 0;
        const bool top = normal.y < 0;
        const V2 corner{right ? RunnerBox::halfWidth : -RunnerBox::halfWidth, top ? RunnerBox::height : 0};
        const auto hit =
            rayLineIntersection(_position + corner, _velocity, segment.v1.point, segment.v2.point);
        if (hit) _offer({.position = *hit - corner, .normal = normal, .segment = &segment, .isFeet = !top});
    }

    void tryVertex(const Segment& segment, const PreparedVertex& vertex) {
        if (_velocity.x != 0) _tryLine(segment, vertex, _velocity.x < 0 ? LEFT : RIGHT);
        if (_velocity.y != 0) _tryLine(segment, vertex, _velocity.y < 0 ? LOWER : UPPER);
    }

    [[nodiscard]] const std::optional<Collision>& earliest() const { return _earliest; }

private:
    void _tryLine(const Segment& segment, const PreparedVertex& vertex, const BoxLine& line) {
        if (!vertexIsConvexTo(vertex, line.normal)) return;
        // Seen from the box, the vertex travels by the reversed velocity, and the hit is relative
        // to the feet. A vertex at (3, 1) that hits the right side at (0.2, 0.5) puts the feet at
        // (2.8, 0.5).
        const auto hit = rayLineIntersection(vertex.point - _position, -_velocity, line.from, line.to);
        if (!hit) return;
        _offer({.position = vertex.point - *hit,
                .normal = -line.normal,
                .segment = &segment,
                .vertex = &vertex,
                .isFeet = &line == &LOWER});
    }

    void _offer(Collision contact) {
        contact.dt = dtToTravelAlongVector(contact.position - _position, _velocity);
        // Comparing serials on a tie makes the result independent of the order of segments in the
        // list.
        const bool wins =
            !_earliest || contact.dt < _earliest->dt ||
            (contact.dt == _earliest->dt && contact.segment->serial >= _earliest->segment->serial);
        if (wins) _earliest = contact;
    }

    V2 _position;
    V2 _velocity;
    std::optional<Collision> _earliest;
};

}  // namespace

std::optional<Collision> findFirstCollision(const SegmentList& collidedSegments, V2 position, V2 velocity,
                                            const std::optional<RunningOn>& runningOn,
                                            const std::optional<RunningOn>& lastSubFrameRunningOn) {
    ContactSearch search(position, velocity);
    for (const Segment* segment : collidedSegments) {
        if (hidesSegment(runningOn, *segment) || hidesSegment(lastSubFrameRunningOn, *segment)) continue;
        // The corner goes before the ends, so that on a tie within the segment the vertex becomes
        // the contact.
        search.tryCorner(*segment);
        for (const PreparedVertex* end : {&segment->v1, &segment->v2}) {
            if (hidesVertex(runningOn, *end) || hidesVertex(lastSubFrameRunningOn, *end)) continue;
            search.tryVertex(*segment, *end);
        }
    }
    return search.earliest();
}

}  // namespace tovrick::Resolver
