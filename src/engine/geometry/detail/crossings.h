#pragma once

#include "engine/geometry/detail/beams.h"

namespace vulo::geometry {

/// By grid index, and from the bottom up. A crossing holds all of the solid within `delta` of the
/// plane, so whatever is as wide as a beam and clear of the crossings is clear of the solid too.
/// The exception is an intersection's cube, which both planes have as a solid of their own.
[[nodiscard]] std::vector<TovrickGeometryGenerator::Crossing> findCrossings(const Beams& beams,
                                                                            const LegInput& input);

}  // namespace vulo::geometry
