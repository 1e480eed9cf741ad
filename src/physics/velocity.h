#pragma once

#include "physics/physics_state.h"

/// How the runner's velocity changes between collisions. These rules are the feel of the game.
namespace tovrick::Velocity {

/// The velocity for a step without a jump: running, sliding, coasting or flying.
[[nodiscard]] V2 findAcceleratedVelocity(double dt, const PhysicsState& state, RunnerMove runnerMove,
                                         bool duckingInputOn);
[[nodiscard]] V2 jumpVelocity(double dt, V2 velocity, RunnerMove runnerMove, bool duckingInputOn,
                              double jumpPotential);
[[nodiscard]] V2 doubleJumpVelocity(double dt, const PhysicsState& state, RunnerMove runnerMove,
                                    bool duckingInputOn);

/// Whether sliding on this surface gains more in the direction of the move than running would.
[[nodiscard]] bool slideIsFasterThanRun(double dt, V2 velocity, const RunningOn& runningOn,
                                        RunnerMove runnerMove);

[[nodiscard]] V2 addSubGravity(double dt, V2 velocity, bool ducking);

[[nodiscard]] inline V2 velocityForTurn(V2 currentVelocity, bool inverseVelocity) {
    return inverseVelocity ? currentVelocity.flippedX() : currentVelocity;
}

/// The same speed along the unit vector `dir`.
[[nodiscard]] inline V2 redirect(V2 velocity, V2 dir) {
    return dir * velocity.len();
}

/// The part of `a` along `b`, zero when `b` is. It takes no square root, unlike `V2::projectOn`, and
/// so rounds differently; recorded runs depend on these very bits.
[[nodiscard]] inline V2 project(V2 a, V2 b) {
    const double lengthSq = b.lenSq();
    return lengthSq == 0 ? V2{} : dot(a, b) / lengthSq * b;
}

/// The part of `v` along the surface with that normal.
[[nodiscard]] inline V2 alongSurface(V2 v, V2 normal) {
    return project(v, normal.perpendicular());
}

/// Where the move pushes on a surface: zero when idle, and the shorter the steeper the surface is.
[[nodiscard]] inline V2 moveDirection(V2 normal, RunnerMove runnerMove) {
    return alongSurface({double(runnerMove), 0}, normal);
}

/// The unit direction along a surface in which the velocity's level part points, or zero.
[[nodiscard]] inline V2 travelDirection(V2 normal, V2 velocity) {
    return alongSurface({velocity.x, 0}, normal).safeNormalized();
}

/// The speed that was lost in the direction of `previous`.
[[nodiscard]] inline double speedChange(V2 velocity, V2 previous) {
    return (previous - project(velocity, previous)).len();
}

}  // namespace tovrick::Velocity
