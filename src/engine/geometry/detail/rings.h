#pragma once

#include <span>
#include <vector>

#include "engine/types.h"

/// Plane geometry on closed outlines. Results are rounded to a billionth.
namespace vulo::geometry {

/// Anticlockwise round what is filled, clockwise round a hole.
using Ring = std::vector<V2>;
/// One shape. Its rings may overlap when it is an argument, and never do in a result.
using Rings = std::vector<Ring>;

/// Every vertex of the result is a corner.
[[nodiscard]] Rings unite(const Rings& shape);
[[nodiscard]] Rings subtract(const Rings& shape, const Rings& cut);
[[nodiscard]] Rings intersect(const Rings& shape, const Rings& window);

/// Anticlockwise triangles, as indexes into all the rings' points one after the other.
[[nodiscard]] std::vector<int> triangulate(const Rings& shape);

[[nodiscard]] Rect boundsOf(const Ring& ring);
[[nodiscard]] bool contains(const Ring& ring, V2 point);

/// The unit normal of the edge that starts at point `i`, pointing out of the shape.
[[nodiscard]] V2 edgeNormal(const Ring& ring, std::size_t i);
/// The step of point `i` that moves both its edges out by one. At a spike it is cut short.
[[nodiscard]] V2 cornerNormal(const Ring& ring, std::size_t i);

}  // namespace vulo::geometry
