#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/grid.h"
#include "physics/segment.h"

namespace tovrick {

struct ChainOptions {
    bool isPerp = false;
};

/// A closed outline on a leg plane. Edge i ends at point i, so the first one starts at the last point.
struct Chain {
    GridLocation gridLocation;
    std::vector<V2> points;
    std::vector<Segment> edges;
};

/// Owns the solid geometry of a level, and finds what is near a place without looking at the rest.
class SegmentHolder {
public:
    /// No point of a chain lies further than this from the origin.
    static constexpr double COORDINATE_LIMIT = 1e8;

    SegmentHolder() = default;
    SegmentHolder(SegmentHolder&&) = default;
    SegmentHolder& operator=(SegmentHolder&&) = default;

    /// The points run clockwise round the solid. Edges beyond the list of colours get none.
    /// Throws when two neighbouring points coincide, or one is out of range.
    void addChain(std::span<const V2> vertices, std::span<const int> colorNumbers, GridLocation gridLocation,
                  ChainOptions options = {});

    /// Replaces `found` by the segments whose bounding box touches the rectangle with these corners.
    void getSegments(GridLocation gridLocation, V2 v1, V2 v2, SegmentList& found) const;
    /// The same for a stretch of x, at any height.
    void getSegmentsHorizontal(GridLocation gridLocation, double xA, double xB, SegmentList& found) const;

    /// In the order they were added.
    [[nodiscard]] const std::vector<Chain>& chains() const { return _chains; }
    /// No query finds more than this many.
    [[nodiscard]] std::size_t segmentCount() const { return std::size_t(_segmentCount); }

private:
    /// Segments are filed under every column, one unit wide, that they reach into. The few that are
    /// very wide stand in a list of their own, which bounds the index whatever the coordinates are.
    struct Plane {
        std::unordered_map<int, SegmentList> columns;
        SegmentList wide;
        SegmentList all;

        void add(const Segment& segment);
    };

    std::vector<Chain> _chains;
    std::unordered_map<std::int64_t, Plane> _planes;
    int _segmentCount = 0;
};

}  // namespace tovrick
