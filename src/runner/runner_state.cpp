/*
 * Reduces the physics state to what the figure and the sounds need, blends two such states for
 * drawing, and tells what happened between them. A new state gets exactly one motion, picked by a
 * fixed order of tests. Events come from comparing that motion and the finish and death flags with
 * those of the previous state, so an event lasts for one comparison only. Landings and collisions
 * come from the physics event that is passed in.
 */
#include "runner/runner_state.h"

#include "core/geometry.h"

namespace tovrick {
namespace {

/// A slower slide has come to its end.
constexpr double MIN_SLIDE_SPEED = 0.001;
/// Moving backwards faster than this is a skid.
constexpr double MIN_SKID_SPEED = 0.1;
/// Meeting a flatter surface is just running over a bump.
constexpr double MIN_COLLISION_ANGLE = 65;

// The order decides where several conditions hold: a double jump wins over a jump, and both win
// over a slide. A slide is tested before the ground, so it can be sliding in the air as well.
Motion motionOf(const PhysicsState& state) {
    if (state.doubleJumped) return Motion::DoubleJumping;
    if (state.jumped) return Motion::Jumping;
    if (state.slide) return state.velocity.len() > MIN_SLIDE_SPEED ? Motion::Sliding : Motion::Standing;
    if (!state.runningOn) return Motion::Falling;
    // The sign makes forward positive on either heading. With a sign of -1, a velocity of -8 is 8
    // forwards and runs, while a velocity of 0.5 is -0.5 and skids. At -0.05 forwards it still
    // counts as running.
    const double forwardSpeed = state.velocity.x * Geometry::getWeatherSign(state.dir);
    return forwardSpeed < -MIN_SKID_SPEED ? Motion::Sliding : Motion::Running;
}

bool isJump(Motion motion) {
    return motion == Motion::Jumping || motion == Motion::DoubleJumping;
}

}  // namespace

RunnerState RunnerState::newState(const PhysicsState& physicsState, std::optional<Tilt> tilt, bool duckInput,
                                  bool standing) {
    const Motion motion = standing ? Motion::Standing : motionOf(physicsState);
    // A skid has the sliding motion but no physics slide, so it gets no boost. A slide that has
    // slowed to standing still counts as one here.
    const bool inSlide = physicsState.slide && !standing && !isJump(motion);
    const auto finishTime = physicsState.finishTime;
    return {.totalTime = physicsState.totalTime,
            .dir = physicsState.dir,
            .loc2d = physicsState.position,
            .gridLocation = physicsState.gridLocation,
            .loc3d = Geometry::loc2dTo3d(physicsState.position, physicsState.gridLocation),
            .feetSpeed = std::abs(physicsState.velocity.x),
            .tilt = tilt,
            .onGround = physicsState.runningOn.has_value(),
            .ducking = duckInput,
            .finished = physicsState.finished,
            .dead = physicsState.dead,
            .finishTime = finishTime ? std::optional(math::round(*finishTime, 2)) : std::nullopt,
            .slideBoost = inSlide && physicsState.slideBoost,
            .motion = motion};
}

RunnerState RunnerState::interpolate(const RunnerState& a, const RunnerState& b, double ratio) {
    // At either end the whole state is returned, with its total time, which a blend does not have.
    if (math::almostEqual(ratio, 0)) return a;
    if (math::almostEqual(ratio, 1)) return b;

    const auto place =
        Geometry::turnInterpolate({a.loc2d, a.gridLocation, a.dir}, {b.loc2d, b.gridLocation, b.dir}, ratio);
    // Starting from `b` gives the blend its motion, tilt, ducking and ground contact. Whatever has
    // to lag behind or lie in between is overwritten below.
    RunnerState blend = b;
    blend.totalTime.reset();
    blend.dir = place.dir;
    blend.loc2d = place.loc;
    blend.gridLocation = place.gridLocation;
    blend.loc3d = Geometry::loc2dTo3d(place.loc, place.gridLocation);
    // With speeds of 6 and 10 and a ratio of 0.25, the feet move at 7.
    blend.feetSpeed = math::mix(a.feetSpeed, b.feetSpeed, ratio);
    blend.finished = a.finished;
    blend.dead = a.dead;
    blend.finishTime = a.finishTime;
    return blend;
}

RunnerEvent RunnerState::eventFromStates(const RunnerState& state, const std::optional<RunnerState>& previous,
                                         const std::optional<CollisionEvent>& collisionEvent) {
    // Without a state to compare with, even a given collision is dropped.
    if (!previous) return {};
    const auto began = [&](Motion motion) { return state.motion == motion && previous->motion != motion; };
    // A jump that turns into a double jump does not end, since both motions count as jumps. If the
    // plain jump was never seen in a state, only the double jump is reported.
    RunnerEvent event{.turn = state.dir != previous->dir,
                      .jump = began(Motion::Jumping),
                      .doubleJump = began(Motion::DoubleJumping),
                      .jumpEnd = isJump(previous->motion) && !isJump(state.motion),
                      .finished = state.finished && !previous->finished,
                      .dead = state.dead && !previous->dead};
    if (event.finished) event.finishTime = state.finishTime.value_or(0);
    if (collisionEvent) {
        event.land = collisionEvent->isLanding;
        // A landing rules out a collision. An angle of exactly 65 is still a bump, and then the
        // impact strength stays at 0.
        event.collision = !event.land && collisionEvent->collisionAngle > MIN_COLLISION_ANGLE;
        if (event.land || event.collision) event.impactStrength = collisionEvent->impactStrength;
    }
    return event;
}

}  // namespace tovrick
