/*
 * Runs the simulation one fixed step at a time. A step copies the newest state from the history,
 * rates the footing, sets the velocity by a jump or by ordinary acceleration, lets
 * `SubFrameMotion` move the box, then settles the clock, the jump button and the slide before
 * pushing the result. A reset has to come first, since it creates the history that a step reads
 * and extends.
 */
#include "physics/physics.h"

#include "core/error.h"
#include "core/settings.h"
#include "physics/sub_frame_motion.h"
#include "physics/velocity.h"

namespace tovrick {
namespace {

using Settings::physics::stepSize;

/// A run begins with a short drop, so that the runner finds its surface through an ordinary landing.
constexpr V2 START_LIFT{0, 0.05};

struct StepInput {
    RunnerMove move;
    bool jump;
    bool duck;
};

bool allowsDoubleJump(const PhysicsState& state) {
    return !state.doubleJumped &&
           (!state.jumped || *state.jumped < state.totalTime - Settings::physics::doubleJumpTiming);
}

/// Gives the state its velocity for the step, through a jump if one is asked for and allowed.
void accelerate(PhysicsState& state, const StateStack& history, StepInput input) {
    // A press that gets neither kind of jump leaves `jumpInputReleased` set, so a button that
    // stays down is tried again in the next step.
    const bool pressed = input.jump && state.jumpInputReleased;
    std::optional<double> footing;
    if (pressed && !state.jumped) {
        footing = state.jumpPotential ? state.jumpPotential : history.historicJumpPotential();
    }

    // Presence decides, not the number: a footing of 0, as on an upright face, still takes the
    // jump from the ground.
    if (footing) {
        state.velocity = Velocity::jumpVelocity(stepSize, state.velocity, input.move, input.duck, *footing);
        state.jumped = state.totalTime;
    } else if (pressed && allowsDoubleJump(state)) {
        state.velocity = Velocity::doubleJumpVelocity(stepSize, state, input.move, input.duck);
        state.doubleJumped = true;
    } else {
        state.velocity = Velocity::findAcceleratedVelocity(stepSize, state, input.move, input.duck);
        return;
    }
    state.runningOn.reset();
    state.jumpInputReleased = false;
}

void updateSlide(PhysicsState& state, const StateStack& history, StepInput input) {
    // The new state is not in `history` yet, so a landing shows as a surface now where the step
    // before had none.
    const bool landed = state.runningOn && !history.current().runningOn;
    if ((landed && input.duck && history.allowsSlide()) || (state.finished && state.runningOn)) {
        state.slide = true;
    } else if (!input.duck) {
        state.slide = false;
    }
    if (state.slide && state.runningOn) {
        state.slideBoost = state.finished || Velocity::slideIsFasterThanRun(stepSize, state.velocity,
                                                                            *state.runningOn, input.move);
    }
}

}  // namespace

void Physics::resetToPosition(V2 position, GridLocation gridLocation, Direction dir) {
    // A query lists a segment at most once, so with this capacity the list need not grow during a
    // step.
    _scratch.reserve(_segmentHolder.segmentCount());
    // This may throw, which leaves an earlier run as it was.
    const V2 ground = RayCaster(_segmentHolder, _scratch).runnerFalldownStartPosition(position, gridLocation);
    _states.emplace(PhysicsState{.position = ground + START_LIFT, .dir = dir, .gridLocation = gridLocation});
}

void Physics::step(RunnerMove runnerMove, bool jumpInputOn, bool duckInputOn, StepCallbacks& callbacks) {
    const StateStack& history = snapshot();
    const StepInput input{runnerMove, jumpInputOn, duckInputOn};

    PhysicsState state = history.current();
    state.jumpPotential = RayCaster(_segmentHolder, _scratch).getJumpPotential(state);
    accelerate(state, history, input);
    SubFrameMotion(state, {runnerMove, duckInputOn, history.timeSinceOnGround()}, _segmentHolder, _scratch,
                   callbacks)
        .advance(stepSize);

    state.totalTime += stepSize;
    state.frameCount += 1;
    if (!jumpInputOn) state.jumpInputReleased = true;
    const bool peaked = history.current().velocity.y > 0 && state.velocity.y <= 0;
    if (state.runningOn || peaked) state.gravityHistoryVelocity = state.velocity;
    updateSlide(state, history, input);
    // `history` refers to this same stack, so the comparisons with the previous step have to come
    // before the push.
    _states->push(state);
}

const StateStack& Physics::snapshot() const {
    if (!_states) throw Error("The physics has not been reset to a position");
    return *_states;
}

}  // namespace tovrick
