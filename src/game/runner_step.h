#pragma once

#include <optional>

#include "core/run_input.h"
#include "physics/physics_state.h"

namespace tovrick {

class LevelIndex;
class Physics;

/// Puts the runner at the level's start. Throws when there is none, or no ground below it.
void resetRunner(Physics& physics, const LevelIndex& level);

/// Makes one physics step in a level whose lowest height is `zMin`, and gives its strongest collision.
/// Without the player in control the runner coasts, and `input` is not read.
std::optional<CollisionEvent> stepRunner(Physics& physics, const LevelIndex& level, double zMin,
                                         ControlState input, bool playerInControl);

}  // namespace tovrick
