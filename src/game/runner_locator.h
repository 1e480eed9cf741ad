#pragma once

#include <optional>

#include "core/geometry.h"
#include "core/tilt.h"
#include "physics/step_callbacks.h"

namespace tovrick {

class LevelIndex;

/// Answers the physics' questions from a level's graph.
namespace RunnerLocator {

/// How far below the level's lowest height the runner is lost.
inline constexpr double DEATH_MARGIN = 5;

/// At the start node, facing north. Throws for a level without one.
[[nodiscard]] Geometry::Placement getStartInfo(const LevelIndex& level);

[[nodiscard]] constexpr RunnerMove getRunnerMove(Direction dir) {
    return RunnerMove(Geometry::getWeatherSign(dir));
}

[[nodiscard]] std::optional<Turn> turnCallback(int passedGridIndex, GridLocation currentGridLocation,
                                               double z, Direction currentDir, Tilt inputTilt,
                                               const LevelIndex& level);

/// The first finish item that the path passes above. A finish node on a crossing leg counts too when it
/// lies at the crossing; it is looked for on the runner's own plane.
[[nodiscard]] std::optional<FinishCrossing> finishCallback(V2 oldPosition, V2 newPosition,
                                                           GridLocation currentGridLocation,
                                                           const LevelIndex& level);

/// Whether the path goes down through the death line of a level whose lowest height is `zMin`.
[[nodiscard]] constexpr bool deathCallback(V2 oldPosition, V2 newPosition, double zMin) {
    const double limit = zMin - DEATH_MARGIN;
    return newPosition.y <= limit && limit < oldPosition.y;
}

}  // namespace RunnerLocator
}  // namespace tovrick
