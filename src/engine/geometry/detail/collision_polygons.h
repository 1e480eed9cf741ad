#pragma once

#include "engine/geometry/detail/rims.h"

namespace vulo::geometry {

/// Polygons of one colour each, whose surfaces join so that a box slides over them as over one.
///
/// An end face, even one that only just reaches the surface, is a wall to such a box. So each
/// colour follows the surface some way under the next, sinking very gently:
///
///     ------- red -------+=+------ blue ------
///            blue . . . '   ' . . . red
///
/// No two polygons share a point of the surface, either. The physics overlooks every edge that
/// ends at the point it has just left, and would drop through the second polygon there.
[[nodiscard]] std::vector<TovrickGeometryGenerator::Polygon> collisionPolygons(const Beams& beams,
                                                                               std::span<const Rim> rims,
                                                                               const LegInput& input);

}  // namespace vulo::geometry
