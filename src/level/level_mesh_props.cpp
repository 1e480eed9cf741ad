/*
 * Turns the meshes of a level into props and keeps them until the next level's meshes replace
 * them. The data goes from a map of legs through joined buffers into two lists, one for ways and
 * one for outlines, which are then handed to a layer. Meshes must be set before props are
 * inserted, since an insertion passes on just what the lists hold at that moment. Light and
 * opacity live in the two shaders, so changing them needs no new props.
 */
#include "level/level_mesh_props.h"

#include "engine/scene/layer.h"
#include "framework/framework.h"
#include "level/level_mesh_generator.h"
#include "level/level_shaders.h"
#include "level/mesh_prop.h"
#include "sky/sky_settings.h"

namespace tovrick {
namespace {

/// Room for the outline, which the shader widens.
constexpr double BOUNDS_MARGIN = 0.25;
/// Each that is in view takes a draw call, and its outline another.
constexpr std::size_t MAX_LEG_PROPS = 32;

// The vertices are in world coordinates, so the buffers of several legs can be strung together
// without moving anything.
void append(LevelMesh& mesh, const LevelMesh& more) {
    mesh.ways.insert(mesh.ways.end(), more.ways.begin(), more.ways.end());
    mesh.outline.insert(mesh.outline.end(), more.outline.begin(), more.outline.end());
}

// The vertices must not be empty, because the bounds start from the first one. _add checks this
// before it calls.
template <class Vertex>
vulo::PropRef makeProp(vulo::Scheduler& scheduler, const vulo::VertexBuffer<Vertex>& vertices,
                       vulo::ShaderRef shader) {
    // Folds the positions axis by axis and then shifts the result by the margin. For x from 2 to
    // 5, the lower corner gets 1.75 and the upper one 5.25.
    const auto extreme = [&](auto pick, double margin) {
        vulo::Float3 corner = vertices.front().position;
        for (const Vertex& vertex : vertices) {
            for (int axis = 0; axis < 3; ++axis) corner[axis] = pick(corner[axis], vertex.position[axis]);
        }
        return V3{corner[0] + margin, corner[1] + margin, corner[2] + margin};
    };
    auto prop = makeMeshProp(scheduler, vertices, std::move(shader), vulo::Cull::Back);
    prop->setBounds(extreme([](float a, float b) { return std::min(a, b); }, -BOUNDS_MARGIN),
                    extreme([](float a, float b) { return std::max(a, b); }, BOUNDS_MARGIN));
    return prop;
}

}  // namespace

LevelMeshProps::LevelMeshProps(Framework& framework)
    : _scheduler(framework.engine.scheduler()),
      _shader(framework.resources.getShader<LevelWayGL>()),
      _outlineShader(framework.resources.getShader<LevelWayOutlineGL>()) {}

void LevelMeshProps::setMeshes(const LevelMeshes& meshes) {
    _legProps.clear();
    _outlineLegProps.clear();
    // Rounds up, so that the number of leg groups stays within the limit: 32 legs give 1 per
    // group, 33 give 2 and so 17 groups. With at least one leg the result is at least 1, without
    // which the outer loop would not advance.
    const std::size_t legsPerProp = (meshes.legs.size() + MAX_LEG_PROPS - 1) / MAX_LEG_PROPS;
    for (auto leg = meshes.legs.begin(); leg != meshes.legs.end();) {
        LevelMesh joined;
        // The second condition ends the last group early when the legs do not divide evenly.
        for (std::size_t i = 0; i < legsPerProp && leg != meshes.legs.end(); ++i, ++leg) {
            append(joined, leg->second);
        }
        _add(joined);
    }
    _add(meshes.intersections);
}

void LevelMeshProps::_add(const LevelMesh& mesh) {
    // An empty mesh gets no prop, so the two lists can differ in length and their positions need
    // not match.
    if (!mesh.ways.empty()) _legProps.push_back(makeProp(_scheduler, mesh.ways, _shader));
    if (!mesh.outline.empty()) _outlineLegProps.push_back(makeProp(_scheduler, mesh.outline, _outlineShader));
}

void LevelMeshProps::insertProps(vulo::Layer& layer, bool withOutlines) const {
    if (withOutlines) {
        for (const vulo::PropRef& prop : _outlineLegProps) layer.insertProp(prop);
    }
    for (const vulo::PropRef& prop : _legProps) layer.insertProp(prop);
}

void LevelMeshProps::reset() const {
    setOpacity(1);
    setOutlineOpacity(1);
}

void LevelMeshProps::setSkySettings(const SkySettings& skySettings) const {
    // The light goes to the way shader alone, as the outline shader has no uniforms for it.
    _shader->setColors(skySettings.way.diffuseColor, skySettings.way.ambientColor);
    _shader->setLightAngle(skySettings.lightAngle);
}

void LevelMeshProps::setOpacity(double opacity) const {
    _shader->setOpacity(opacity);
}

void LevelMeshProps::setOutlineOpacity(double opacity) const {
    _outlineShader->setOpacity(opacity);
}

}  // namespace tovrick
