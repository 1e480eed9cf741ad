/*
 * Paints the runner's trail from the movement of each frame. The movement is cut into surface
 * pieces, which extend the open marker or replace it. Completed markers are appended to one mesh
 * that only grows until a reset, while the open one is redrawn into a second, small mesh in each
 * update. Both sheets get the same colour and opacity, so they look like one trail.
 */
#include "runner/run_marker.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/mesh.h"
#include "engine/scene/layer.h"
#include "engine/scene/prop.h"
#include "framework/framework.h"
#include "runner/run_marker_face.h"
#include "runner/run_marker_gl.h"
#include "sky/sky_settings.h"

namespace tovrick {
namespace {

/// Room for 10000 quads. A longer trail makes the mesh grow.
constexpr std::size_t RESERVED_VERTICES = 60000;

}  // namespace

RunMarker::Sheet::Sheet(Framework& framework, vulo::Layer& layer)
    : mesh(std::make_shared<vulo::Mesh>(RunMarkerVertex::FORMAT)),
      shader(std::make_shared<RunMarkerGL>(framework.resources)),
      prop(framework.engine.make<vulo::Prop>()) {
    mesh->reserve(RESERVED_VERTICES);
    prop->setMesh(mesh);
    prop->setShader(shader);
    prop->setRenderState({.depthTest = true, .depthWrite = true});
    layer.insertProp(prop);
}

RunMarker::RunMarker(Framework& framework, vulo::Layer& layer)
    : _finished(framework, layer), _current(framework, layer), _fader(framework.executor) {
    reset();
}

// The open marker is closed without being written, or the old trail would leave a quad in the mesh
// just cleared. This also drops its pointer to a segment.
void RunMarker::reset() {
    _finished.mesh->clear();
    _marker.close();
    _redrawOpenMarker();
    _travel.reset();
    _lastTurnX.reset();
}

void RunMarker::setSkySettings(const SkySettings& skySettings) const {
    _finished.shader->setDiffuseColor(skySettings.way.diffuseColor);
    _current.shader->setDiffuseColor(skySettings.way.diffuseColor);
}

vulo::Action RunMarker::fade(double fromOpacity, double toOpacity, double sec, vulo::Ease easeType) {
    return _fader.start(fromOpacity, toOpacity, sec, easeType, [this](double opacity) {
        _finished.shader->setOpacity(opacity);
        _current.shader->setOpacity(opacity);
    });
}

void RunMarker::updateFromSegmentInfo(const SegmentInfo& segmentInfo) {
    const auto parts = segmentInfo.parts();
    if (segmentInfo.isTurn()) {
        const SegmentPart& beforeTurn = parts.front();
        const SegmentPart& afterTurn = parts.back();
        // The old leg is painted up to the turn, stretched over the crossing and finished before
        // the new leg starts, because a marker holds coordinates of a single leg.
        _paint(beforeTurn, segmentInfo.runnerMaxY);
        _marker.extendToTurn(beforeTurn.currentPosition.x);
        _finishMarker();
        _lastTurnX = afterTurn.previousPosition.x;
        _paint(afterTurn, segmentInfo.runnerMaxY);
    } else if (parts.empty()) {
        // The runner is on a leg that it reached by an unknown path.
        _finishMarker();
        _lastTurnX.reset();
    } else {
        _paint(parts.front(), segmentInfo.runnerMaxY);
    }
    _redrawOpenMarker();
}

void RunMarker::_paint(const SegmentPart& part, double runnerMaxY) {
    const V2 from = part.previousPosition;
    const V2 to = part.currentPosition;
    const Weather travel = to.x >= from.x ? Weather::North : Weather::South;
    // A marker stores its ends in the order of travel, so it cannot go on once the runner turns
    // round.
    if (_travel && _travel != travel) {
        _finishMarker();
        _lastTurnX.reset();
    }
    _travel = travel;
    // With no segment below, the trail breaks off; landing on the same segment again opens a new
    // marker.
    if (part.segments.empty()) _finishMarker();

    // The path is a range of x whatever the direction. Its height is the highest point known for
    // the frame: heights of 2 and 3 with a `runnerMaxY` of 3.5 give 3.5.
    const SurfaceCover::Path path{.minX = std::min(from.x, to.x),
                                  .maxX = std::max(from.x, to.x),
                                  .height = std::max({from.y, to.y, runnerMaxY}),
                                  .travel = travel,
                                  .turnX = _lastTurnX};
    _cover.find(part.segments, path, _pieces);
    for (const SurfacePiece& piece : _pieces) {
        // Several segments can be crossed in one frame. With A open and pieces on A, B and C, A is
        // extended and finished, B is opened and finished, and C stays open.
        if (piece.segment == _marker.segment()) {
            _marker.extend(piece, part);
        } else {
            _finishMarker();
            _marker.open(piece, part, travel, runnerMaxY);
        }
    }
}

// Harmless when no marker is open, as nothing is written then. Closing right after writing keeps a
// quad from being added twice.
void RunMarker::_finishMarker() {
    _marker.write(*_finished.mesh);
    _marker.close();
}

// Clearing first matters, since write() appends and the marker's earlier, shorter quad would
// remain.
void RunMarker::_redrawOpenMarker() const {
    _current.mesh->clear();
    _marker.write(*_current.mesh);
    _current.prop->setVisible(_marker.segment() != nullptr);
}

}  // namespace tovrick
