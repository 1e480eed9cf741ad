/*
 * Runs the steps that turn lines into meshes and, on request, into physics shapes. The beams are
 * thickened once and their rims painted once, so that everything made from them agrees.
 */
#include "engine/geometry/tovrick_geometry_generator.h"

#include "engine/geometry/detail/beam_mesh.h"
#include "engine/geometry/detail/collision_polygons.h"
#include "engine/geometry/detail/crossings.h"

namespace vulo::TovrickGeometryGenerator {

LegPhysics createLegGeometry(VertexBuffer<WayVertex>& ways, VertexBuffer<OutlineVertex>& outline,
                             const LegInput& input) {
    using namespace geometry;

    const Beams beams = thicken(input);
    const std::vector<Rim> rims = paintRims(beams);
    writeWayMesh(ways, beams, rims, input);
    writeOutlineMesh(outline, beams.solid, input);
    // Both buffers are already written here, so a caller without physics still gets its meshes.
    if (!input.wantsPhysics) return {};
    return {collisionPolygons(beams, rims, input), findCrossings(beams, input)};
}

}  // namespace vulo::TovrickGeometryGenerator
