#pragma once

#include <optional>

#include "core/grid.h"
#include "physics/segment.h"

namespace tovrick {

/// The way the runner is driven along its leg. The value is the sign of x.
enum class RunnerMove : signed char { South = -1, Idle = 0, North = 1 };

/// The runner after a step.
struct PhysicsState {
    double totalTime = 0;  ///< Simulated seconds since the reset.
    int frameCount = 0;    ///< Steps since the reset.
    V2 position;           ///< The middle of the feet, on the leg plane.
    V2 velocity;
    Direction dir = Direction::NE;
    GridLocation gridLocation;

    /// When the current jump from the ground began.
    std::optional<double> jumped;
    bool doubleJumped = false;
    std::optional<RunningOn> runningOn;
    bool slide = false;
    /// The slide gains more than running would. Kept up to date only while sliding on a surface.
    bool slideBoost = false;
    /// The velocity when the runner was last on a surface, or at the top of its flight.
    V2 gravityHistoryVelocity;
    bool jumpInputReleased = true;
    /// How good a jump, in 0..1, the ground allowed at the start of the step.
    std::optional<double> jumpPotential;
    /// Where the latest turn came out, on the leg turned onto.
    std::optional<V2> lastTurn;

    bool finished = false;
    std::optional<double> finishTime;
    bool dead = false;

    friend bool operator==(const PhysicsState&, const PhysicsState&) = default;
};

struct CollisionEvent {
    double collisionAngle = 0;  ///< Degrees between straight up and the surface's normal.
    bool isLanding = false;
    double impactStrength = 0;  ///< The speed that was lost.

    friend bool operator==(const CollisionEvent&, const CollisionEvent&) = default;
};

}  // namespace tovrick
