/*
 * Works out the runner's new velocity from the old one, the move and the surface. On a surface the
 * runner coasts, slides or runs, and having no move goes before a slide; in the air, gravity and a
 * scaled push by the move add up. Jumps change the vertical velocity first and then pass through
 * the same flight rule, so gravity acts in a jump step too. Nothing is stored here: the caller
 * puts the result into the state.
 */
#include "physics/velocity.h"

#include "core/settings.h"

namespace tovrick::Velocity {
namespace {

using namespace Settings::physics;

/// Without a move the runner loses this share of its speed every second, and at least the minimum.
constexpr double IDLE_DECELERATION_SHARE = 0.1;
constexpr double MIN_IDLE_DECELERATION = 5;
constexpr double MIN_JUMP_GAIN = jumpImpulse / 16;

// Splits the step where the threshold is passed. Were the threshold 100 and the accelerations 50
// and 10, a step of 1 from speed 80 would gain 20 in the first 0.4 and 6 in the rest.
double speedGain(double speed, double dt) {
    if (speed >= speedThreshold) return highSpeedAcc * dt;
    if (speed + lowSpeedAcc * dt <= speedThreshold) return lowSpeedAcc * dt;
    const double toThreshold = (speedThreshold - speed) / lowSpeedAcc;
    return lowSpeedAcc * toThreshold + highSpeedAcc * (dt - toThreshold);
}

bool movesAgainst(V2 velocity, RunnerMove runnerMove) {
    return velocity.x * int(runnerMove) < 0;
}

V2 idleVelocity(double dt, V2 velocity) {
    const double speed = velocity.len();
    // Below a speed of 50 the minimum is the larger one. The clamp at zero stops the runner
    // instead of sending it backwards.
    const double deceleration = std::max(IDLE_DECELERATION_SHARE * speed, MIN_IDLE_DECELERATION);
    return velocity.safeNormalized() * std::max(0.0, speed - deceleration * dt);
}

V2 runningAcceleration(double dt, V2 velocity, const RunningOn& surface, RunnerMove runnerMove) {
    const double speed = movesAgainst(velocity, runnerMove) ? 0 : velocity.len();
    V2 acceleration = moveDirection(surface.normal, runnerMove) * speedGain(speed, dt);
    if (surface.segment && surface.segment->slopeGravity) acceleration += *surface.segment->slopeGravity * dt;
    return acceleration;
}

V2 slideAcceleration(double dt, V2 velocity, const RunningOn& surface) {
    const V2 downhill = alongSurface({0, -gravity}, surface.normal) * (slideGravityFactor * dt);
    V2 travel = travelDirection(surface.normal, velocity);
    // Without level motion the line of friction comes from the downhill direction, which is zero
    // on level ground.
    if (travel.lenSq() < epsilon) travel = downhill.safeNormalized();
    const V2 friction = travel * (slideFriction * dt);

    const bool frictionWouldReverse = velocity.y <= 0 && friction.lenSq() > downhill.lenSq() &&
                                      (downhill + friction).lenSq() > velocity.lenSq();
    // Added to the velocity by the caller, this gives exactly zero, so the slide stops.
    return frictionWouldReverse ? -velocity : downhill + friction;
}

V2 airVelocity(double dt, V2 velocity, RunnerMove runnerMove, bool ducking) {
    const V2 falling = addSubGravity(dt, velocity, ducking);
    if (runnerMove == RunnerMove::Idle) return falling;
    const double sign = int(runnerMove);
    const double speed = sign * velocity.x;
    // Motion against the move makes this speed negative, so the push still acts, however fast the
    // runner is.
    const double gain = speed < speedThreshold ? speedGain(speed, dt) * airAccelerationRatio : 0;
    return falling + V2{sign * gain, 0};
}

}  // namespace

V2 findAcceleratedVelocity(double dt, const PhysicsState& state, RunnerMove runnerMove, bool duckingInputOn) {
    const V2 velocity = state.velocity;
    if (!state.runningOn) return airVelocity(dt, velocity, runnerMove, duckingInputOn);
    if (runnerMove == RunnerMove::Idle) return idleVelocity(dt, velocity);
    if (state.slide) return velocity + slideAcceleration(dt, velocity, *state.runningOn);
    return velocity + runningAcceleration(dt, velocity, *state.runningOn, runnerMove);
}

V2 jumpVelocity(double dt, V2 velocity, RunnerMove runnerMove, bool duckingInputOn, double jumpPotential) {
    // With an impulse of 16 and a vertical velocity of -8, `full` is 12. A potential of 0.5 gives
    // 2, which beats the least rise of -8 + 1 = -7; a potential of 0 gives that -7.
    const double full = (velocity.y + 2 * jumpImpulse) / 2;
    const double rise = std::max(math::mix(velocity.y, full, jumpPotential), velocity.y + MIN_JUMP_GAIN);
    return airVelocity(dt, velocity.withY(rise), runnerMove, duckingInputOn);
}

V2 doubleJumpVelocity(double dt, const PhysicsState& state, RunnerMove runnerMove, bool duckingInputOn) {
    return airVelocity(dt, state.velocity + V2{0, doubleJumpImpulse}, runnerMove, duckingInputOn);
}

bool slideIsFasterThanRun(double dt, V2 velocity, const RunningOn& runningOn, RunnerMove runnerMove) {
    if (movesAgainst(velocity, runnerMove)) return false;
    const V2 forward = moveDirection(runningOn.normal, runnerMove);
    // `forward` is no unit vector, but it scales both sides alike. When idle it is zero, and the
    // strict comparison says no.
    return dot(forward, runningAcceleration(dt, velocity, runningOn, runnerMove)) <
           dot(forward, slideAcceleration(dt, velocity, runningOn));
}

V2 addSubGravity(double dt, V2 velocity, bool ducking) {
    return velocity + V2{0, ducking ? -duckGravity : -gravity} * dt;
}

}  // namespace tovrick::Velocity
