#pragma once

#include <optional>
#include <vector>

#include "core/grid.h"
#include "physics/segment.h"

namespace tovrick {

/// A stretch of one segment.
struct SurfacePiece {
    const Segment* segment = nullptr;
    V2 left;
    V2 right;

    /// The ends as a runner meets them.
    [[nodiscard]] V2 nearEnd(Weather travel) const { return travel == Weather::North ? left : right; }
    [[nodiscard]] V2 farEnd(Weather travel) const { return travel == Weather::North ? right : left; }
};

/// The point at `x` on the line through a segment that is not upright.
[[nodiscard]] V2 pointOnSegment(const Segment& segment, double x);

/// Finds the surfaces under a runner's path: the highest on every stretch, and lower ones where it
/// leaves a gap. It keeps its memory from one search to the next.
class SurfaceCover {
public:
    struct Path {
        double minX = 0;
        double maxX = 0;
        /// Surfaces more than a way's thickness above this are overhead, and do not count.
        double height = 0;
        Weather travel = Weather::North;
        /// Where the runner turned onto this leg. The crossing there is left out.
        std::optional<double> turnX;
    };

    /// Replaces `pieces`, in the order of travel.
    void find(const SegmentList& segments, const Path& path, std::vector<SurfacePiece>& pieces);

private:
    struct Range {
        double minX;
        double maxX;
    };

    static Range _rangeClearOfTurn(const Path& path);
    void _findCandidates(const SegmentList& segments, Range range, double heightLimit);
    void _coverWith(const Segment& segment, std::vector<SurfacePiece>& pieces);

    std::vector<SurfacePiece> _candidates;
    std::vector<Range> _uncovered;
    std::vector<Range> _stillUncovered;
};

}  // namespace tovrick
