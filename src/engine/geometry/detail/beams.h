#pragma once

#include "engine/geometry/detail/rings.h"
#include "engine/geometry/tovrick_geometry_generator.h"

namespace vulo::geometry {

using TovrickGeometryGenerator::LegInput;

/// One line, thickened. Where lines meet, their beams share the mitre between them point for point.
struct Beam {
    V2 from;
    V2 to;
    int paint = 0;  ///< Indexes `Beams::paints`.
    Ring outline;
};

/// One leg in profile.
struct Beams {
    /// Each colour once. Where two overlap, the earlier one shows.
    std::vector<Color> paints;
    std::vector<Beam> list;
    /// The union of all beams.
    Rings solid;
    /// The squares of the intersections.
    Rings cubes;
};

[[nodiscard]] Beams thicken(const LegInput& input);

/// The rectangle round a line, `halfWidth` to each side and `overhang` beyond each end.
[[nodiscard]] Ring boxAround(V2 from, V2 to, double halfWidth, double overhang);

}  // namespace vulo::geometry
