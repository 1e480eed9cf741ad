#pragma once

#include "engine/geometry/detail/rims.h"

namespace vulo::geometry {

/// Polygons of one colour each, whose surfaces join so that a box slides over them as over one.
///
/// An end face, even one that only just reaches the surface, is a wall to such a box. So each
/// colour follows the surface some way under the next, sinking very gently:
///
///     ------- red ------ . . ------ blue ------
///            blue . . . . ' . . . . red
///
/// The two tops cross cleanly, in a groove far too shallow to feel, and share no point or edge.
/// At a shared point the physics overlooks the second polygon and drops through it. Along a
/// shared edge rounding decides which top is hit, and they can hand the box back and forth for ever.
[[nodiscard]] std::vector<TovrickGeometryGenerator::Polygon> collisionPolygons(const Beams& beams,
                                                                               std::span<const Rim> rims,
                                                                               const LegInput& input);

}  // namespace vulo::geometry
