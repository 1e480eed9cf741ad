#pragma once

#include "engine/geometry/detail/beams.h"

namespace vulo::geometry {

/// A straight piece of the solid's surface in one colour.
struct Stretch {
    V2 from;
    V2 to;
    int paint = 0;
    bool inCube = false;
};

/// One ring of the solid, cut wherever its colour changes and where it enters or leaves a cube.
using Rim = std::vector<Stretch>;

/// One for each ring of `beams.solid`, from the same first point.
[[nodiscard]] std::vector<Rim> paintRims(const Beams& beams);

}  // namespace vulo::geometry
