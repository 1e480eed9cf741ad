#pragma once

#include <array>
#include <span>

#include "physics/segment_holder.h"

namespace tovrick {

/// The way behind a perpendicular block, as its own leg's plane has it.
struct PerpInfo {
    const Segment* block = nullptr;
    GridLocation gridLocation;  ///< Of the crossing leg.
    double worldX = 0;          ///< Where, on that leg, the runner's plane cuts it.
    SegmentList segments;       ///< Of the crossing leg, within half a way's width of `worldX`.
};

/// A stretch of the runner's path on one plane, and the segments above and below it.
class SegmentPart {
public:
    SegmentList segments;
    GridLocation gridLocation;
    V2 previousPosition;
    V2 currentPosition;

    /// One entry for each of `segments` that belongs to a perpendicular block.
    [[nodiscard]] std::span<const PerpInfo> perpInfo() const { return {_perpInfo.data(), _perpCount}; }

    void find(V2 from, V2 to, GridLocation plane, const SegmentHolder& segmentHolder);

private:
    void _addPerpInfo(const Segment& block, const SegmentHolder& segmentHolder);

    /// Entries beyond the count are kept for the memory of their lists.
    std::vector<PerpInfo> _perpInfo;
    std::size_t _perpCount = 0;
};

/// What lies under the path between two drawn frames. Keep one and have it filled anew every frame:
/// it reuses its memory.
struct SegmentInfo {
    double runnerMaxY = 0;
    std::array<SegmentPart, 2> partSlots;
    std::size_t partCount = 0;

    /// One on a straight, the one before and the one after a turn, or none when the path is unknown.
    [[nodiscard]] std::span<const SegmentPart> parts() const { return {partSlots.data(), partCount}; }
    [[nodiscard]] bool isTurn() const { return partCount == 2; }
};

namespace RunMarkerSegmentsFinder {

/// Two different planes of one hand mean two turns, with an unknown leg between them: no parts.
void getSegmentInfo(V2 currentPos, GridLocation currentGL, V2 previousPos, GridLocation previousGL,
                    const SegmentHolder& segmentHolder, SegmentInfo& info);

}  // namespace RunMarkerSegmentsFinder
}  // namespace tovrick
