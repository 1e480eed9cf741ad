#pragma once

#include <optional>

#include "core/tilt.h"
#include "physics/physics_state.h"

namespace tovrick {

enum class Motion : unsigned char { Standing, Running, Jumping, DoubleJumping, Sliding, Falling };

/// What happened to the runner between two drawn frames.
struct RunnerEvent {
    bool turn = false;
    bool jump = false;
    bool doubleJump = false;
    bool jumpEnd = false;
    bool land = false;
    bool collision = false;  ///< With a wall or a ceiling.
    bool finished = false;
    bool dead = false;
    double impactStrength = 0;  ///< Of the landing or the collision.
    double finishTime = 0;      ///< With `finished`.

    friend bool operator==(const RunnerEvent&, const RunnerEvent&) = default;
};

/// The runner as it is seen and heard. The figure, the sounds and the camera read this, never the physics.
struct RunnerState {
    std::optional<double> totalTime;  ///< None in a blend of two states.
    Direction dir = Direction::NE;
    V2 loc2d;  ///< The middle of the feet.
    GridLocation gridLocation;
    V3 loc3d;
    double feetSpeed = 0;      ///< Along the leg, never negative.
    std::optional<Tilt> tilt;  ///< None before the first step.
    bool onGround = false;
    bool ducking = false;
    bool finished = false;
    bool dead = false;
    std::optional<double> finishTime;  ///< In whole hundredths.
    bool slideBoost = false;           ///< Only in a slide that the physics knows of, never in a skid.
    Motion motion = Motion::Standing;

    /// `standing` is for the wait before a run, when the runner stands whatever the physics says.
    [[nodiscard]] static RunnerState newState(const PhysicsState& physicsState, std::optional<Tilt> tilt,
                                              bool duckInput, bool standing = false);

    /// The motion and the inputs are already those of `b`; a finish or a death shows only once it is reached.
    [[nodiscard]] static RunnerState interpolate(const RunnerState& a, const RunnerState& b, double ratio);

    /// Empty without a previous state.
    [[nodiscard]] static RunnerEvent eventFromStates(const RunnerState& state,
                                                     const std::optional<RunnerState>& previous,
                                                     const std::optional<CollisionEvent>& collisionEvent);

    friend bool operator==(const RunnerState&, const RunnerState&) = default;
};

}  // namespace tovrick
