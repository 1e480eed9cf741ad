#pragma once

#include <vector>

#include "engine/types.h"
#include "physics/run_marker_segments_finder.h"
#include "runner/surface_cover.h"

namespace tovrick {

/// The piece of trail that is still growing: all that has been run of one segment.
/// On the block of a crossing way it is laid on that way's own top, which may slope or bend.
class OpenMarker {
public:
    /// `piece` is one of those under `part`.
    void open(const SurfacePiece& piece, const SegmentPart& part, Weather travel, double runnerMaxY);
    void extend(const SurfacePiece& piece, const SegmentPart& part);
    /// To the far side of the crossing at `turnX`, if its segment reaches that crossing.
    void extendToTurn(double turnX);
    void close() { _segment = nullptr; }

    /// Null while it is closed.
    [[nodiscard]] const Segment* segment() const { return _segment; }
    /// Appends its quads; none while it is closed.
    void write(vulo::Mesh& mesh) const;

private:
    void _findCrossingPieces(const SegmentPart& part, double runnerMaxY);
    void _writeAlong(vulo::Mesh& mesh) const;
    void _writeAcross(vulo::Mesh& mesh) const;

    const Segment* _segment = nullptr;
    GridLocation _gridLocation;
    Weather _travel = Weather::North;
    /// On the runner's leg, in the order of travel.
    V2 _start;
    V2 _end;

    SurfaceCover _cover;
    std::vector<SurfacePiece> _crossingPieces;
};

}  // namespace tovrick
