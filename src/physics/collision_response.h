#pragma once

#include "physics/physics_state.h"

/// How the runner's velocity changes in a collision: landing, bouncing off, or scraping along.
namespace tovrick::Velocity {

struct Impact {
    V2 normal;
    V2 velocity;
    RunnerMove runnerMove = RunnerMove::Idle;
    /// Of the surface that the runner was on when it hit this one.
    std::optional<V2> runningOnNormal;
    bool isFeet = false;
    V2 gravityHistoryVelocity;
    double timeSinceOnGround = 0;  ///< May be infinite.
};

struct CollisionResponse {
    V2 velocity;
    bool runsOnSurface = false;
    double collisionAngle = 0;  ///< Degrees: 0 for a floor, 90 for a wall, 180 for a ceiling.
};

[[nodiscard]] CollisionResponse findCollisionResolvedVelocity(const Impact& impact);

}  // namespace tovrick::Velocity
