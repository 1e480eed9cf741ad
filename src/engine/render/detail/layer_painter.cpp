/*
 * Turns the props of a layer into draw calls, leaving out what cannot be seen. The constructor
 * works out the layer's viewport, scissor and view projection, which stay the same for every prop.
 * `paint` then goes through the props in order, and hands each one to the quad or the mesh path.
 * Both paths compute a clip-space matrix, test the bounds against the view, build a `DrawState`,
 * and add to the list only if the scissor leaves some pixels.
 */
#include "engine/render/detail/layer_painter.h"

#include <glm/ext/matrix_transform.hpp>

#include "core/error.h"
#include "engine/render/mesh.h"
#include "engine/scene/camera.h"
#include "engine/scene/detail/transform.h"
#include "engine/scene/layer.h"
#include "engine/scene/scissor.h"
#include "engine/scene/viewport.h"

namespace vulo::detail {
namespace {

constexpr Rect WHOLE_VIEW = Rect::fromSize(2);

/// Whether all the corners, in clip space, lie beyond the same side of the view.
bool isOutOfView(std::span<const glm::vec4> corners) {
    // Comparing with w avoids a division, so corners behind the eye need no special case. A corner
    // at x = 3 with w = 2 is beyond the right side, as 3 > 2. Corners beyond different sides prove
    // nothing, since the shape may span the view, so that shape is kept.
    const auto allBeyond = [&](int axis, float side) {
        return std::ranges::all_of(corners, [&](const glm::vec4& p) { return p[axis] * side > p.w; });
    };
    for (int axis = 0; axis < 3; ++axis) {
        if (allBeyond(axis, 1) || allBeyond(axis, -1)) return true;
    }
    return false;
}

std::array<glm::vec4, 4> transformed(const Rect& rect, const glm::mat4& matrix) {
    std::array<glm::vec4, 4> corners;
    std::ranges::transform(cornersOf(rect), corners.begin(), [&](V2 p) { return transformFlat(matrix, p); });
    return corners;
}

std::array<glm::vec4, 8> transformed(const Box& box, const glm::mat4& matrix) {
    std::array<glm::vec4, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // The bits of `i` pick the larger or the smaller side on each axis: 5 is binary 101, which
        // gives the largest x, the smallest y and the largest z.
        const V3 corner{(i & 1 ? box.max : box.min).x, (i & 2 ? box.max : box.min).y,
                        (i & 4 ? box.max : box.min).z};
        corners[i] = matrix * glm::vec4(toVec3(corner), 1);
    }
    return corners;
}

/// What reaches behind the eye may turn up anywhere.
Rect projectedBounds(const std::array<glm::vec4, 4>& corners) {
    if (std::ranges::any_of(corners, [](const glm::vec4& p) { return p.w <= 0; })) return WHOLE_VIEW;
    const auto pointAt = [](const glm::vec4& p) { return Rect::fromV2s(project(p), project(p)); };
    Rect bounds = pointAt(corners[0]);
    for (const glm::vec4& corner : corners) bounds = bounds.expandedByRect(pointAt(corner));
    return bounds;
}

// With premultiplied blending, a transparent tint adds nothing and keeps what is below. With
// another blend mode it would still overwrite pixels, so it has to be drawn. `paint` applies this
// test to meshes too, although `_paintMesh` is not given the tint.
bool leavesNoTrace(const RenderState& state, const Color& tint) {
    return state.cull == Cull::All || (state.blend == Blend::Premultiplied && tint == Color::transparent);
}

}  // namespace

LayerPainter::LayerPainter(const Layer& layer, PixelSize targetSize, DrawList& list)
    : _layer(layer), _list(list), _viewProjection(layer.viewProjection()) {
    const Viewport& viewport = layer.viewport();
    _viewport = PixelRect::between(viewport.area.dnL(), viewport.area.upR());
    _scissor = _viewport.clippedTo(PixelRect::of(targetSize));
    if (layer.scissor()) {
        const Rect clip = *layer.scissor() * 2 / viewport.scale;
        _scissor = _scissor.clippedTo(
            PixelRect::between(viewport.clipToPixel(clip.dnL()), viewport.clipToPixel(clip.upR())));
    }
    // GL's first row is its lowest, and a texture's is its top.
    if (list.isOffscreen()) _viewProjection = glm::scale(glm::mat4(1), {1, -1, 1}) * _viewProjection;
}

void LayerPainter::paint(std::vector<PropRef>& reached) {
    if (!_layer.isShown()) return;
    const Color layerTint = _layer.worldColor();
    for (const PropRef& prop : _layer.props()) {
        if (!prop->isShown()) continue;
        // This comes before the tests for tint and view, so a shown prop is reported even if
        // nothing of it gets drawn.
        if (prop->onDraw) reached.push_back(prop);

        const Color tint = layerTint * prop->worldColor();
        if (leavesNoTrace(prop->renderState(), tint)) continue;
        if (prop->mesh()) {
            _paintMesh(*prop);
        } else {
            _paintQuads(*prop, tint);
        }
    }
}

void LayerPainter::_paintQuads(const Prop& prop, const Color& tint) {
    const QuadRun run = prop.quads();
    if (run.quads.empty()) return;
    const glm::mat4 toClip = _viewProjection * _worldMatrixOf(prop);
    // The outline of the whole run is tested first, so a run outside the view costs four corners
    // and not four for each quad.
    const std::array outline = transformed(run.bounds, toClip);
    if (isOutOfView(outline)) return;
    const DrawState state = _stateOf(prop, run.textures);
    if (state.scissor.isEmpty()) return;

    const auto [r, g, b, a] = tint * run.color;
    _list.beginQuads(state, projectedBounds(outline));
    for (const Quad& quad : run.quads) {
        // The corners are transformed here, not in the shader, so the built-in quad shaders need
        // no matrix.
        const std::array corners = transformed(quad.rect, toClip);
        QuadVertices vertices;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            vertices[i] = {corners[i], {quad.uv[i].x, quad.uv[i].y}, {r, g, b, a}};
        }
        _list.addQuad(vertices);
    }
}

void LayerPainter::_paintMesh(const Prop& prop) {
    // An empty mesh returns before the shader is asked for, so it may lack one without an error.
    if (prop.mesh()->vertexCount() == 0) return;
    if (!prop.shader()) throw tovrick::Error("A mesh in layer '{}' has no shader", _layer.name());
    const glm::mat4 world = _worldMatrixOf(prop);
    const glm::mat4 toClip = _viewProjection * world;
    // A mesh without bounds cannot be tested and is added wherever it is.
    if (prop.bounds() && isOutOfView(transformed(*prop.bounds(), toClip))) return;
    const DrawState state = _stateOf(prop, prop.textures());
    if (state.scissor.isEmpty()) return;

    _list.addMesh(state, prop.mesh(),
                  {.world = world, .worldViewProj = toClip, .skinning = prop.skinningTransforms()});
}

glm::mat4 LayerPainter::_worldMatrixOf(const Prop& prop) const {
    glm::mat4 world = prop.worldMatrix();
    if (!prop.isBillboard()) return world;

    const glm::mat4 facing = _layer.camera() ? _layer.camera()->worldMatrix() : glm::mat4(1);
    const glm::vec3 ownScale = toVec3(prop.scl());
    for (int axis = 0; axis < 3; ++axis) {
        // The first three columns become the camera's axes, while the fourth, the position, stays.
        // A column's length is its scale but has lost the sign, which comes back from the prop's
        // own scale: a length of 3 with an own scale of -3 gives the camera's axis times -3.
        world[axis] = glm::normalize(facing[axis]) * std::copysign(glm::length(world[axis]), ownScale[axis]);
    }
    return world;
}

// The state points to the prop's shader and spans its textures instead of holding copies, so those
// must stay in place for as long as the state is used.
DrawState LayerPainter::_stateOf(const Prop& prop, std::span<const TextureRef> textures) const {
    RenderState render = prop.renderState();
    // Without a camera depth plays no part, and props cover each other in the order they are
    // drawn.
    if (!_layer.camera()) render.depthTest = render.depthWrite = false;
    return {.shader = prop.shader() ? &prop.shader() : nullptr,
            .textures = textures,
            .render = render,
            .viewport = _viewport,
            .scissor = prop.scissor() ? _scissor.clippedTo(_pixelsOf(*prop.scissor())) : _scissor};
}

PixelRect LayerPainter::_pixelsOf(const Scissor& scissor) const {
    // This uses the layer's own view projection, not `_viewProjection`, which may be flipped for
    // an offscreen target. Pixel rectangles count from the top for both kinds of target, and the
    // rasteriser does the turning.
    const Rect clip =
        projectedBounds(transformed(scissor.rect(), _layer.viewProjection() * scissor.worldMatrix()));
    const Viewport& viewport = _layer.viewport();
    return PixelRect::between(viewport.clipToPixel(clip.dnL()), viewport.clipToPixel(clip.upR()));
}

}  // namespace vulo::detail
