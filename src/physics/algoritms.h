#pragma once

#include <optional>

#include "core/settings.h"
#include "physics/segment.h"

/// The small geometric questions that all of the physics asks.
namespace tovrick::Algoritms {

/// Where an endless ray meets the line between two points. A parallel ray meets it nowhere.
[[nodiscard]] inline std::optional<V2> rayLineIntersection(V2 rayStart, V2 rayDir, V2 lineV1, V2 lineV2) {
    constexpr double epsilon = Settings::physics::epsilon;
    const V2 line = lineV2 - lineV1;
    const double crossing = cross(rayDir, line);
    // A velocity that was turned along a face is parallel to it only up to rounding. Dividing by that
    // remainder would put the hit anywhere on the face, and the runner with it.
    constexpr double parallelSineSq = 1e-24;
    if (crossing * crossing <= parallelSineSq * rayDir.lenSq() * line.lenSq()) return std::nullopt;

    const V2 toLine = lineV1 - rayStart;
    const double alongLine = cross(toLine, rayDir) / crossing;
    const double alongRay = cross(toLine, line) / crossing;
    if (alongRay >= -epsilon && alongLine >= -epsilon && alongLine <= 1 + epsilon) {
        return lineV1 + alongLine * line;
    }
    return std::nullopt;
}

/// The time it takes to cover `vector`, measured on the velocity's longer axis. Never negative.
[[nodiscard]] inline double dtToTravelAlongVector(V2 vector, V2 velocity) {
    const bool alongX = std::abs(velocity.x) > std::abs(velocity.y);
    const double length = alongX ? vector.x : vector.y;
    if (length == 0) return 0;
    return std::max(0.0, length / (alongX ? velocity.x : velocity.y));
}

/// Whether the vertex is a tip that points against `normal`: for (0, -1), a peak.
[[nodiscard]] inline bool vertexIsConvexTo(const PreparedVertex& vertex, V2 normal) {
    return dot(vertex.dir1, normal) >= 0 && dot(vertex.dir2, normal) >= 0;
}

}  // namespace tovrick::Algoritms
