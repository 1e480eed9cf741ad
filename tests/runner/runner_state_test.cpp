/*
 * Checks how the state of the physics becomes the state that is drawn, how two drawn states are
 * blended, and which events follow from a change between them. The blend and the events work
 * together: a blend may show a turn or a jump early but must hold back the finish, so that each is
 * reported once along the chain from a through the blend to b.
 */
#include "runner/runner_state.h"

#include "support/matchers.h"

namespace tovrick::test {
namespace {

RunnerState drawn(const PhysicsState& state) {
    return RunnerState::newState(state, Tilt::Middle, false);
}

// Jumped holds a value even when that is 0, so the second row is a jump. Moving backwards at 1 on
// the ground is a slide without the slide key, but at 0.1 it is still a run, and for SE the
// negative direction is forwards. The boost is passed on only in a slide that was asked for.
TEST(RunnerState, TheFirstMotionThatAppliesWins) {
    const RunningOn ground;
    const struct {
        PhysicsState state;
        Motion motion;
        bool slideBoost = false;
    } cases[] = {
        {{.jumped = 1, .doubleJumped = true}, Motion::DoubleJumping},
        {{.jumped = 0, .slide = true, .slideBoost = true}, Motion::Jumping},
        {{.velocity = {0, -1}, .slide = true, .slideBoost = true}, Motion::Sliding, true},
        {{.velocity = {0.0005, 0}, .runningOn = ground, .slide = true}, Motion::Standing},
        {{.velocity = {-1, 0}}, Motion::Falling},
        {{.velocity = {-1, 0}, .runningOn = ground, .slideBoost = true}, Motion::Sliding},
        {{.velocity = {-0.1, 0}, .runningOn = ground}, Motion::Running},
        {{.velocity = {-1, 0}, .dir = Direction::SE, .runningOn = ground}, Motion::Running},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        EXPECT_EQ(drawn(row.state).motion, row.motion);
        EXPECT_EQ(drawn(row.state).slideBoost, row.slideBoost);
        // The last argument overrides every motion.
        EXPECT_EQ(RunnerState::newState(row.state, {}, false, true).motion, Motion::Standing);
    }
}

// The corner is at (2, 1). From a it is 0.1 away and from there to b another 0.3, so half of the
// 0.4 ends 0.1 past the corner, at y = 0.9. The speed is the mean of 2 and 4, without their signs.
TEST(RunnerState, ABlendGoesRoundTheCornerAndHoldsBackTheFinish) {
    const RunnerState a = drawn({.position = {1.9, 0}, .velocity = {2, 0}, .gridLocation = {Hand::Right, 2}});
    const RunnerState b = drawn({.position = {0.7, 1},
                                 .velocity = {-4, 0},
                                 .dir = Direction::SE,
                                 .gridLocation = {Hand::Left, 4},
                                 .jumped = 0,
                                 .finished = true,
                                 .finishTime = 12.3451});
    const RunnerState blend = RunnerState::interpolate(a, b, 0.5);
    EXPECT_THAT(blend.loc3d, Near(V3{2, 0.9, 0.5}));
    EXPECT_EQ(blend.feetSpeed, 3);
    EXPECT_FALSE(blend.totalTime);
    EXPECT_EQ(RunnerState::eventFromStates(blend, a, {}), (RunnerEvent{.turn = true, .jump = true}));
    EXPECT_EQ(RunnerState::eventFromStates(b, blend, {}),
              (RunnerEvent{.finished = true, .finishTime = 12.35}));
    // Very close to either end the state itself is returned, with all its fields.
    EXPECT_EQ(RunnerState::interpolate(a, b, 1e-8), a);
    EXPECT_EQ(RunnerState::interpolate(a, b, 1 - 1e-8), b);
}

// The two planes are parallel and share no corner to go round, so the blend jumps from one state
// to the other.
TEST(RunnerState, TwoTurnsInOneStepShowTheNearerState) {
    const RunnerState a = drawn({.position = {1.9, 0}, .gridLocation = {Hand::Right, 2}});
    const RunnerState b =
        drawn({.position = {1.8, 0}, .dir = Direction::SW, .gridLocation = {Hand::Right, 3}});
    EXPECT_EQ(RunnerState::interpolate(a, b, 0.4).loc3d, a.loc3d);
    EXPECT_EQ(RunnerState::interpolate(a, b, 0.6).loc3d, b.loc3d);
}

TEST(RunnerState, EventsMarkChangesAndHardEnoughCollisions) {
    const RunnerState falling{.motion = Motion::Falling};
    const RunnerState jumping{.motion = Motion::Jumping};
    const RunnerState lost{.dead = true, .motion = Motion::DoubleJumping};
    // Called through a pointer, the function has no default arguments, so all three are written
    // out each time.
    const auto event = RunnerState::eventFromStates;

    EXPECT_EQ(event(lost, jumping, {}), (RunnerEvent{.doubleJump = true, .dead = true}));
    EXPECT_EQ(event(lost, lost, {}), RunnerEvent{});
    // Without a state before it nothing counts as a change, and even a collision is left out.
    EXPECT_EQ(event(lost, std::nullopt, CollisionEvent{0, true, 3}), RunnerEvent{});
    EXPECT_EQ(event(falling, jumping, CollisionEvent{80, true, 3}),
              (RunnerEvent{.jumpEnd = true, .land = true, .impactStrength = 3}));
    // With 65 as its first number the collision is too slight to report, with 70 it is reported.
    EXPECT_EQ(event(falling, falling, CollisionEvent{65, false, 3}), RunnerEvent{});
    EXPECT_EQ(event(falling, falling, CollisionEvent{70, false, 3}),
              (RunnerEvent{.collision = true, .impactStrength = 3}));
}

}  // namespace
}  // namespace tovrick::test
