#pragma once

#include <optional>
#include <vector>

#include "core/vector.h"

namespace tovrick {

struct Segment;

/// A corner of a chain. Two corners at the same point count as one, even on different chains.
struct PreparedVertex {
    V2 point;
    V2 dir1;  ///< Unit direction to the previous point of the chain.
    V2 dir2;  ///< Unit direction to the next one.
    const Segment* previous = nullptr;
    const Segment* next = nullptr;
};

/// One edge of the solid on a leg plane. It stops only what moves against its normal.
/// Segments are told apart by address, and live as long as their `SegmentHolder`.
struct Segment {
    PreparedVertex v1;  ///< The end with the smaller x; of an upright edge, the one the chain runs to.
    PreparedVertex v2;
    V2 diff;    ///< From v1 to v2.
    V2 dir;     ///< `diff`, of length one.
    V2 normal;  ///< Out of the solid.
    /// Only on steep edges: from 0 at 45 degrees to 1 when upright.
    std::optional<double> slopeFactor;
    /// Only on steep edges: the pull along the edge on a runner.
    std::optional<V2> slopeGravity;
    std::optional<int> colorNumber;
    /// Part of the block that a way of a crossing leg makes on this plane.
    bool isPerp = false;
    /// Rises in the order the segments were added.
    int serial = 0;

    [[nodiscard]] bool endsAt(V2 point) const { return v1.point == point || v2.point == point; }
};

/// What queries fill. Callers keep one and hand it in again, so that asking allocates nothing.
using SegmentList = std::vector<const Segment*>;

/// The surface under the runner's feet: a segment, or the tip of a vertex.
/// A state from a replay knows only that there was one, and has neither.
struct RunningOn {
    V2 normal{0, 1};
    const Segment* segment = nullptr;
    const PreparedVertex* vertex = nullptr;

    friend bool operator==(const RunningOn&, const RunningOn&) = default;
};

}  // namespace tovrick
