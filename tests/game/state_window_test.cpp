#include "game/state_window.h"

#include "core/settings.h"
#include "support/matchers.h"

namespace tovrick::test {
namespace {

constexpr double STEP = Settings::physics::stepSize;

RunnerState stepState(int step) {
    return {.totalTime = step * STEP, .loc2d = {double(step), 0}};
}

/// A collision that its angle tells apart from the others.
CollisionEvent hit(double strength, double angle) {
    return {.collisionAngle = angle, .impactStrength = strength};
}

TEST(StateWindow, EachCollisionIsReportedOnceInTheFrameThatReachesItsStep) {
    StateWindow window;
    window.reset(stepState(0));
    const std::optional<CollisionEvent> collisions[] = {hit(5, 10), hit(2, 20), hit(7, 30), hit(7, 40), {}};
    for (int step = 1; step <= 5; ++step) window.push(stepState(step), collisions[step - 1]);

    const struct {
        double clockInSteps;
        std::optional<double> angle;
    } frames[] = {
        {0.5, {}},  // no step reached yet
        {2.5, 10},  // the stronger of two steps, though the earlier
        {2.9, {}},  // nothing new
        {4.5, 30},  // the earlier of two as strong
        {5.5, {}},  // the last step had none
    };
    for (const auto& [clock, angle] : frames) {
        SCOPED_TRACE(clock);
        const auto collision = window.takeCollision(clock * STEP);
        EXPECT_EQ(collision ? std::optional(collision->collisionAngle) : std::nullopt, angle);
        (void)window.advanceTo(clock * STEP);
    }
}

TEST(StateWindow, TheDrawnStateIsBlendedByTheStepAndHeldPastTheLast) {
    StateWindow window;
    window.reset(stepState(0));
    window.push(stepState(1), {});
    window.push(stepState(2), {});

    EXPECT_THAT(window.advanceTo(0.25 * STEP).loc2d, Near(V2{0.25, 0}));
    EXPECT_THAT(window.advanceTo(1.5 * STEP).loc2d, Near(V2{1.5, 0}));
    EXPECT_EQ(window.advanceTo(2 * STEP), stepState(2)) << "a step that the clock is on is drawn as it is";
    EXPECT_EQ(window.advanceTo(9 * STEP), stepState(2)) << "the newest state is never dropped";
}

TEST(StateWindow, TheDrawnStateWaitsAtTheStateAheadAcrossAGap) {
    // A replay's frames are read back as they were written; one missing leaves two steps between states.
    StateWindow window;
    window.reset(stepState(0));
    window.push(stepState(3), {});

    EXPECT_THAT(window.advanceTo(0.5 * STEP).loc2d, Near(V2{1.5, 0}));
    EXPECT_THAT(window.advanceTo(2 * STEP).loc2d, Near(V2{3, 0})) << "never past where the runner went";
}

TEST(StateWindow, ACollisionAtATimeAlreadyReportedIsNotReportedAgain) {
    // A damaged replay can hold two frames of one time: the clock has passed the second one already.
    StateWindow window;
    window.reset(stepState(0));
    window.push(stepState(1), hit(5, 10));
    ASSERT_EQ(window.takeCollision(1 * STEP)->collisionAngle, 10);
    window.push(stepState(1), hit(9, 20));
    window.push(stepState(2), {});
    EXPECT_EQ(window.takeCollision(2 * STEP), std::nullopt);
}

}  // namespace
}  // namespace tovrick::test
