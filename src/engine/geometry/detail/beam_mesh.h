#pragma once

#include "engine/geometry/detail/rims.h"

namespace vulo::geometry {

/// The solid's surface and nothing else: no face lies inside it, on another face, or on a cube.
void writeWayMesh(VertexBuffer<WayVertex>& mesh, const Beams& beams, std::span<const Rim> rims,
                  const LegInput& input);

/// The solid as one closed hull.
void writeOutlineMesh(VertexBuffer<OutlineVertex>& mesh, const Rings& solid, const LegInput& input);

}  // namespace vulo::geometry
