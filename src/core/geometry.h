#pragma once

#include "core/grid.h"
#include "core/settings.h"
#include "core/vector.h"

/// The lattice of leg planes, and the way between them and the world.
/// On a leg, x runs north along it and y is the height.
namespace tovrick::Geometry {

[[nodiscard]] constexpr Direction turnLeft(Direction dir) {
    return Direction((int(dir) + 1) % 4);
}

[[nodiscard]] constexpr Direction turnRight(Direction dir) {
    return Direction((int(dir) + 3) % 4);
}

[[nodiscard]] constexpr Hand handForDir(Direction dir) {
    return dir == Direction::NW || dir == Direction::SE ? Hand::Left : Hand::Right;
}

[[nodiscard]] constexpr Direction northForHand(Hand hand) {
    return hand == Hand::Left ? Direction::NW : Direction::NE;
}

[[nodiscard]] constexpr Hand otherHand(Hand hand) {
    return hand == Hand::Left ? Hand::Right : Hand::Left;
}

[[nodiscard]] constexpr Weather getWeather(Direction dir) {
    return dir == Direction::NE || dir == Direction::NW ? Weather::North : Weather::South;
}

[[nodiscard]] constexpr int getWeatherSign(Direction dir) {
    return getWeather(dir) == Weather::North ? 1 : -1;
}

/// The world axis that is constant on the planes of that hand.
[[nodiscard]] constexpr Axis ignoredDimForHand(Hand hand) {
    return hand == Hand::Left ? Axis::X : Axis::Y;
}

/// The rotation in degrees that turns a model facing -y to face `dir`.
[[nodiscard]] constexpr V3 directionToRotation(Direction dir) {
    return {0, 0, 90.0 * int(turnLeft(dir))};
}

[[nodiscard]] inline int worldToGridIndex(double coordinate) {
    return int(math::round(coordinate / Settings::level::gridSize));
}

[[nodiscard]] constexpr double gridIndexToWorld(int gridIndex) {
    return gridIndex * Settings::level::gridSize;
}

[[nodiscard]] constexpr V3 loc2dTo3d(V2 point, GridLocation plane) {
    return point.addDim(ignoredDimForHand(plane.hand), gridIndexToWorld(plane.gridIndex));
}

[[nodiscard]] constexpr V2 loc3dTo2d(V3 point, Hand hand) {
    return point.loseDim(ignoredDimForHand(hand));
}

/// Where two planes cross, at height `z`. Throws when they are of the same hand.
[[nodiscard]] V3 getGridLocationIntersectionLoc(GridLocation a, GridLocation b, double z = 0);

/// Where on which leg a runner is, and the way it faces.
struct Placement {
    V2 loc;
    GridLocation gridLocation;
    Direction dir = Direction::NE;
};

/// The place a fraction of the way from `a` to `b`: straight on, or round the corner of a turn.
/// Two turns leave no single corner to go round; the nearer of the two places then stands in.
[[nodiscard]] Placement turnInterpolate(const Placement& a, const Placement& b, double ratio);

}  // namespace tovrick::Geometry
