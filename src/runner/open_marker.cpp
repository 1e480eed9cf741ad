/*
 * Keeps the start and end of the trail on one segment and turns them into quads. open() fixes the
 * start, extend() and extendToTurn() move the end, and write() can be called repeatedly because it
 * changes nothing here. An ordinary segment becomes one flat strip along the runner's way; the
 * block of a crossing way becomes one quad for each piece of that way's top.
 */
#include "runner/open_marker.h"

#include <algorithm>

#include "core/error.h"
#include "core/geometry.h"
#include "physics/collider.h"
#include "runner/run_marker_face.h"

namespace tovrick {
namespace {

using Settings::level::d;

Color colorOf(const Segment& segment) {
    const auto color = segment.colorNumber ? Color::fromColorNumber(*segment.colorNumber) : std::nullopt;
    if (!color) throw Error("No color found for run marker");
    return *color;
}

}  // namespace

void OpenMarker::open(const SurfacePiece& piece, const SegmentPart& part, Weather travel, double runnerMaxY) {
    // The segment and the direction must be set before extend(), which reads both.
    _segment = piece.segment;
    _gridLocation = part.gridLocation;
    _travel = travel;
    _start = piece.nearEnd(travel);
    extend(piece, part);
    if (_segment->isPerp) _findCrossingPieces(part, runnerMaxY);
}

void OpenMarker::extend(const SurfacePiece& piece, const SegmentPart& part) {
    _end = piece.farEnd(_travel);
    if (!_segment->isPerp) return;
    const double runnerX = part.currentPosition.x;
    // On a crossing block the trail must not run ahead of the runner. Going North, a far end at 10
    // with the runner at 8 gives 8; going South, the larger x is taken instead.
    _end.x = _travel == Weather::North ? std::min(_end.x, runnerX) : std::max(_end.x, runnerX);
}

void OpenMarker::extendToTurn(double turnX) {
    // A marker stays open while the runner flies on under another way, and must not follow it into the air.
    if (!_segment || !Collider::segmentOverlaps(turnX - d, turnX + d, *_segment)) return;
    // This replaces the end outright, so it also lifts the cap that extend() sets at the runner.
    _end = pointOnSegment(*_segment, _travel == Weather::North ? turnX + d : turnX - d);
}

void OpenMarker::write(vulo::Mesh& mesh) const {
    if (!_segment) return;
    if (_segment->isPerp) {
        _writeAcross(mesh);
    } else {
        _writeAlong(mesh);
    }
}

void OpenMarker::_findCrossingPieces(const SegmentPart& part, double runnerMaxY) {
    // A segment marked `isPerp` has to be the block of one of the part's crossings.
    const PerpInfo& crossing = *std::ranges::find(part.perpInfo(), _segment, &PerpInfo::block);
    // The search runs along the crossing way, over the width `d` to either side of its centre.
    const SurfaceCover::Path across{
        .minX = crossing.worldX - d, .maxX = crossing.worldX + d, .height = runnerMaxY, .travel = _travel};
    _cover.find(crossing.segments, across, _crossingPieces);
}

void OpenMarker::_writeAlong(vulo::Mesh& mesh) const {
    const V3 start = Geometry::loc2dTo3d(_start, _gridLocation);
    const V3 end = Geometry::loc2dTo3d(_end, _gridLocation);
    // The strip is widened by `d` each way along the axis that the leg's 2D view leaves out. The
    // corners go round the quad, as RunMarkerFace needs.
    const V3 side = V2{}.addDim(Geometry::ignoredDimForHand(_gridLocation.hand), d);
    RunMarkerFace{{start + side, start - side, end - side, end + side}, colorOf(*_segment)}.write(mesh);
}

void OpenMarker::_writeAcross(vulo::Mesh& mesh) const {
    // The pieces are in the crossing way's 2D view. The axis missing there is the one that the
    // runner moves along, so the trail's own x range fills it.
    const Axis axis = Geometry::ignoredDimForHand(Geometry::otherHand(_gridLocation.hand));
    // Start and end follow the travel: going South from 9 to 4, the range is still 4 to 9.
    const double minX = _travel == Weather::North ? _start.x : _end.x;
    const double maxX = _travel == Weather::North ? _end.x : _start.x;
    for (const auto& [segment, left, right] : _crossingPieces) {
        const std::array corners = {right.addDim(axis, minX), left.addDim(axis, minX),
                                    left.addDim(axis, maxX), right.addDim(axis, maxX)};
        RunMarkerFace{corners, colorOf(*segment)}.write(mesh);
    }
}

}  // namespace tovrick
