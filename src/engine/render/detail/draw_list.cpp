/*
 * Collects a frame's quads and meshes into passes and draw calls. `beginPass` comes first, then
 * `beginQuads` before the quads of each run, and `finish` once all are in. Quads wait in order of
 * arrival, each with the index of its call, because a later run may still join an earlier call;
 * `finish` then sorts them by call.
 */
#include "engine/render/detail/draw_list.h"

#include <algorithm>

#include "engine/scene/detail/transform.h"

namespace vulo::detail {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    // Strict comparisons: rectangles that only share an edge do not overlap, so neighbours can be
    // batched.
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
}

/// Quarter turns count as upright.
bool isUpright(const QuadVertices& quad) {
    constexpr double TOLERANCE = 1e-4;
    const auto followsAnAxis = [&](std::size_t from, std::size_t to) {
        const V2 edge = project(quad[to].position) - project(quad[from].position);
        return std::min(std::abs(edge.x), std::abs(edge.y)) < TOLERANCE;
    };
    return followsAnAxis(0, 1) && followsAnAxis(1, 2) && followsAnAxis(2, 3) && followsAnAxis(3, 0);
}

/// Whether an upright quad that faces the viewer reaches all four corners of clip space.
bool fillsViewport(const QuadVertices& quad) {
    // Slightly below 1, to forgive rounding. The corners run from top left clockwise.
    constexpr float EDGE = 0.99999F;
    const auto reaches = [&](std::size_t corner, float x, float y) {
        const glm::vec4& position = quad[corner].position;
        return position.x * x >= EDGE && position.y * y >= EDGE && position.z == 0 && position.w == 1;
    };
    return reaches(0, -1, 1) && reaches(1, 1, 1) && reaches(2, 1, -1) && reaches(3, -1, -1);
}

}  // namespace

bool operator==(const DrawState& a, const DrawState& b) {
    // Compares the shaders referred to, not the places that hold the references. Null equals only
    // null.
    const bool sameShader = a.shader && b.shader ? *a.shader == *b.shader : a.shader == b.shader;
    return std::ranges::equal(a.textures, b.textures) && sameShader && a.render == b.render &&
           a.viewport == b.viewport && a.scissor == b.scissor;
}

void DrawList::clear() {
    _passes.clear();
    _calls.clear();
    _quads.clear();
}

void DrawList::beginPass(const FrameBufferRef& target) {
    _passes.push_back({.target = target, .firstCall = _calls.size()});
    _firstOpenCall = _calls.size();
    _openRuns.clear();
}

void DrawList::beginQuads(const DrawState& state, const Rect& bounds) {
    Run run{.bounds = bounds, .viewport = state.viewport};
    // Say call 0 draws button backgrounds and call 1 their labels. A new background that overlaps
    // no label starts at 0 and joins it. One that overlaps a label starts at 1, finds another
    // state there, and gets a new call 2.
    run.call = _earliestCallFor(run);
    while (run.call < _calls.size() && _calls[run.call].state != state) ++run.call;
    if (run.call == _calls.size()) _addCall({.state = state});
    _openRuns.push_back(run);
}

std::size_t DrawList::_earliestCallFor(const Run& run) const {
    std::size_t earliest = _firstOpenCall;
    for (const Run& other : _openRuns) {
        if (other.call <= earliest) continue;
        // Bounds are relative to their viewport, so those of different viewports cannot be
        // compared and count as overlapping.
        if (other.viewport != run.viewport || overlap(other.bounds, run.bounds)) earliest = other.call;
    }
    return earliest;
}

void DrawList::addQuad(const QuadVertices& quad) {
    const std::size_t index = _openRuns.back().call;
    DrawCall& call = _calls[index];
    Pass& pass = _passes.back();
    const RenderState& render = call.state.render;
    const bool isFirst = index == pass.firstCall && call.quadCount == 0;
    // Only the very first quad of the pass counts, and it must replace what is there and not be
    // culled. What it covers is still limited by the scissor.
    if (isFirst && render.blend == Blend::Replace && render.cull != Cull::Front && fillsViewport(quad)) {
        pass.covered = call.state.scissor;
    }
    call.hasSlantedEdges = call.hasSlantedEdges || !isUpright(quad);
    ++call.quadCount;
    _quads.push_back({index, quad});
}

void DrawList::addMesh(const DrawState& state, const MeshRef& mesh, const Transforms& transforms) {
    _addCall({.state = state, .mesh = &mesh, .transforms = transforms, .hasSlantedEdges = true});
    // Closes all calls so far to later quads, which keeps them in order with the mesh.
    _firstOpenCall = _calls.size();
    _openRuns.clear();
}

void DrawList::_addCall(const DrawCall& call) {
    _calls.push_back(call);
    ++_passes.back().callCount;
}

void DrawList::finish() {
    // Each call starts at the end of its range, and is filled backwards.
    std::size_t end = 0;
    for (DrawCall& call : _calls) {
        end += call.quadCount;
        call.firstQuad = end;
    }
    _sortedQuads.resize(end);
    // For quads A, B, C in calls 0, 1, 0 the ranges end at 2 and 3. Backwards, C goes to 1, B to 2
    // and A to 0, so each call keeps its order and `firstQuad` ends at its range's start.
    std::for_each(_quads.rbegin(), _quads.rend(), [this](const PendingQuad& quad) {
        _sortedQuads[--_calls[quad.call].firstQuad] = quad.vertices;
    });
}

}  // namespace vulo::detail
