#pragma once

#include <optional>

#include "core/tilt.h"
#include "physics/step_callbacks.h"

namespace tovrick {

class Leg;

namespace TurnGeometry {

/// The turn that the tilt takes where the leg crosses a grid line, for a runner at the height `z`.
/// The first crossing within reach decides alone, and intersections come before jump turns.
[[nodiscard]] std::optional<Turn> checkForAndPassTurn(int passedGridIndex, const Leg& currentLeg, double z,
                                                      Direction currentDir, Tilt inputTilt);

}  // namespace TurnGeometry
}  // namespace tovrick
