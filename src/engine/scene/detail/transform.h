#pragma once

#include <glm/mat4x4.hpp>

#include "engine/types.h"

namespace vulo::detail {

[[nodiscard]] inline glm::vec3 toVec3(V3 v) {
    return {float(v.x), float(v.y), float(v.z)};
}

/// Transforms a point of the plane z = 0.
[[nodiscard]] inline glm::vec4 transformFlat(const glm::mat4& matrix, V2 point) {
    return matrix[0] * float(point.x) + matrix[1] * float(point.y) + matrix[3];
}

/// The point of the plane z = 0 that an affine matrix takes to this x and y. Not finite when the
/// matrix squashes the plane into a line.
[[nodiscard]] inline V2 untransformFlat(const glm::mat4& matrix, V2 point) {
    const V2 xAxis{matrix[0].x, matrix[0].y};
    const V2 yAxis{matrix[1].x, matrix[1].y};
    const V2 offset = point - V2{matrix[3].x, matrix[3].y};
    return V2{cross(offset, yAxis), cross(xAxis, offset)} / cross(xAxis, yAxis);
}

/// The perspective divide.
[[nodiscard]] inline V2 project(const glm::vec4& clip) {
    return {clip.x / clip.w, clip.y / clip.w};
}

}  // namespace vulo::detail
