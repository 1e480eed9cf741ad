/*
 * Drives the runner's physics step by step through PhysicsRig, over ground laid out for each case.
 * Ground has to be added before start(), which puts the runner just above it, and land() then
 * steps until the runner stands. Expected values are worked out from the step of a thirtieth of a
 * second and the constants of speed and gravity, so a change to either shows up as a number here.
 * The rough run at the end checks the whole path at once: its exact bits, its repetition from a
 * snapshot and its use of memory.
 */
#include <bit>

#include "support/allocations.h"
#include "support/matchers.h"
#include "support/physics_rig.h"

namespace tovrick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double DT = 1.0 / 30;

auto past(double x) {
    return [x](const PhysicsState& state) { return state.position.x > x; };
}

bool airborne(const PhysicsState& state) {
    return !state.runningOn;
}

class PhysicsTest : public testing::Test, public PhysicsRig {
protected:
    // Leaves the runner standing, with the landing already among the events. Tests that count or
    // inspect events have to allow for that one or clear it.
    void standOn(std::vector<V2> top) {
        addGround(std::move(top));
        start();
        land();
    }
};

TEST_F(PhysicsTest, StartsJustAboveTheGroundAndLandsInTheThirdStep) {
    // Neither step() without a start nor a start without ground may pass silently.
    EXPECT_THAT([&] { step(); }, Fails("not been reset"));
    EXPECT_THAT([&] { start(); }, Fails("no ground below"));

    addGround({{-1, 0.7}, {9, 0.7}});
    start();
    EXPECT_THAT(state().position, Near(V2{0, 0.75}));
    EXPECT_EQ(land().frameCount, 3);
    ASSERT_EQ(events.size(), 1);
    EXPECT_TRUE(events[0].isLanding);
    EXPECT_EQ(events[0].collisionAngle, 0);
}

TEST_F(PhysicsTest, AHeldJumpKeyJumpsOnce) {
    standOn({{-1, 0}, {99, 0}});
    double peak = 0;
    for (int i = 0; i < 60; ++i) peak = std::max(peak, step(true).position.y);
    // The jump begins at a speed of 4 and loses 8/30 in each step. Over 14 steps the mean loss is
    // 7.5 times that, which is 2, so the peak is 14 * 2 / 30 = 0.93.
    EXPECT_NEAR(peak, 14 * (4 - 7.5 * 8 * DT) * DT, 1e-9);
    EXPECT_TRUE(state().runningOn);
    // The landing from standOn() and the one after the jump. A held key that jumped again would
    // have added more.
    EXPECT_EQ(events.size(), 2);
}

TEST_F(PhysicsTest, ADoubleJumpWaitsATenthOfASecondAndIsTheLast) {
    addGround({{-1, 0}, {99, 0}});
    start();
    EXPECT_EQ(step(true).jumped, 0);
    step();
    // The key goes down 2/30 seconds after the jump and stays down. Nothing happens at 2/30 or
    // 3/30 seconds, and at 4/30 it takes effect without a new press.
    EXPECT_FALSE(step(true).doubleJumped);
    EXPECT_FALSE(step(true).doubleJumped);
    // The second jump adds 3.5 to the speed: 4 + 3.5, less five steps of gravity.
    EXPECT_NEAR(step(true).velocity.y, 7.5 - 5 * 8 * DT, 1e-9);
    step();
    // A third press changes nothing, so two more steps of gravity are the whole difference.
    EXPECT_NEAR(step(true).velocity.y, 7.5 - 7 * 8 * DT, 1e-9);
    EXPECT_FALSE(land().doubleJumped || state().jumped);
}

TEST_F(PhysicsTest, AJumpComesOffTheGroundForFourStepsAfterAnEdge) {
    standOn({{-1, 0}, {3, 0}});
    // The runner is 0.3 wide and stands until the rear foot has left the edge at 3, so it is in
    // the air from 3.15 on.
    EXPECT_GT(stepUntil(airborne).position.x, 3.15);
    for (int late = 1; late <= 5; ++late) {
        // Tries the jump on a branch and goes back, so that the runner keeps falling without a
        // jump and each round is one step later. The fifth attempt counts as the double jump,
        // although there was no first.
        const StateStack fork = physics.snapshot();
        const PhysicsState jump = step(true);
        EXPECT_EQ(jump.jumped.has_value(), late <= 4) << late;
        EXPECT_EQ(jump.doubleJumped, late > 4) << late;
        physics.restore(fork);
        step();
    }
}

TEST_F(PhysicsTest, OnlyALandingAfterTwelveStepsOfFlightStartsASlide) {
    addGround({{-1, 0}, {99, 0}});
    for (const int flight : {11, 12}) {
        // The height is the drop of so many steps at a gravity of 16, and the extra 0.01 puts the
        // landing off to the step after: frame 13 for 12 steps of flight.
        launch({0, 16 * DT * DT * flight * (flight + 1) / 2 + 0.01}, {4, 0});
        EXPECT_EQ(land(true).frameCount, flight + 1);
        EXPECT_EQ(step(false, true).slide, flight == 12);
    }
    // The slide costs 4 units of speed a second, so a single step takes off 4/30.
    EXPECT_NEAR(state().velocity.x, 4 - 4 * DT, 1e-9);
    EXPECT_FALSE(step().slide);
    // Ducking again does not resume the slide, because no new landing came before it.
    EXPECT_FALSE(step(false, true).slide);
}

TEST_F(PhysicsTest, KeepsToAGentleBendAndFliesOffASharpOne) {
    for (const double drop : {0.01, 5.0}) {
        // Ground stays until the physics is replaced. Without this the second bend would lie
        // beneath the first.
        physics = {};
        standOn({{-1, 0}, {3, 0}, {13, -drop}});
        bool flew = false;
        while (state().position.x < 4) flew |= airborne(step());
        EXPECT_EQ(flew, drop > 1);
    }
}

TEST_F(PhysicsTest, StandsOnAPeakUntilItLeavesTheFeet) {
    addGround({{-1, -1}, {0, 0}, {1, -1}});
    // The feet reach 0.15 to each side, so at x = -0.14 the peak at 0 is just under the front
    // foot.
    launch({-0.14, 0.001}, {1, 0});
    const PhysicsState onPeak = land();
    ASSERT_TRUE(onPeak.runningOn->vertex);
    while (step().runningOn == onPeak.runningOn) EXPECT_EQ(state().position.y, 0);
    // The peak leaves the feet at x = 0.15. At a speed a little over 1 a step covers less than
    // 0.08, which is the range allowed here.
    EXPECT_NEAR(state().position.x, 0.15 + 0.04, 0.04);
}

TEST_F(PhysicsTest, BouncesOffAWall) {
    standOn({{-1, 0}, {9, 0}, {9, 5}, {10, 5}});
    stepUntil(past(8.7));
    events.clear();
    stepUntil([&](const PhysicsState&) { return !events.empty(); });
    EXPECT_EQ(events.at(0).collisionAngle, 90);
    EXPECT_FALSE(events[0].isLanding);
    // The wall gives back 0.35 of the speed, and the impact is the whole change. Arriving at 2
    // means leaving at -0.7 with an impact of 2.7.
    EXPECT_NEAR(events[0].impactStrength, -state().velocity.x / 0.35 * 1.35, 1e-9);
    EXPECT_LE(state().position.x, 8.85);
}

TEST_F(PhysicsTest, AStepEndsAtItsFifthEvent) {
    // The shaft is 0.302 wide and the runner 0.3, so there is 0.001 of play on each side. The
    // contacts alternate from the right wall, which makes the fifth one right again, at x = 0.001.
    // The rest of the step is dropped.
    addGround({{-1, 5}, {-0.151, 5}, {-0.151, -5}, {0.151, -5}, {0.151, 5}, {1, 5}});
    move = RunnerMove::Idle;
    launch({0, 0}, {1000, 0});
    EXPECT_NEAR(step().position.x, 0.001, 1e-9);
    EXPECT_EQ(events.size(), 5);
}

TEST_F(PhysicsTest, OffersTheFirstGridLineOfAPieceAndOnlyNearTheGround) {
    addGround({{-9, 0}, {9, 0}});
    const auto offered = [&](V2 position, V2 velocity) {
        move = RunnerMove::Idle;
        offeredLines.clear();
        launch(position, velocity);
        step();
        return offeredLines;
    };
    EXPECT_THAT(offered({0.4, 0.7}, {30, 0}), ElementsAre(1));
    EXPECT_THAT(offered({-0.4, 0.7}, {-30, 0}), ElementsAre(-1));
    EXPECT_THAT(offered({0.4, 0.75}, {30, 0}), IsEmpty());
    EXPECT_THAT(offered({0.5, 0.7}, {0, 0}), IsEmpty());
}

TEST_F(PhysicsTest, ATurnCarriesTheSpeedAndTheRestOfTheStepOntoTheNewLeg) {
    constexpr GridLocation crossing{Hand::Left, 6};
    addGround({{-9, 0}, {1, 0}}, crossing);
    standOn({{-1, 0}, {9, 0}});
    turn = Turn{{}, crossing, true, Direction::SE};
    PhysicsState before;
    while (state().gridLocation == PLANE) {
        before = state();
        offeredLines.clear();
        step();
    }
    // The runner gains 0.26 a second, so this is the speed in the very step that crosses.
    const double speed = before.velocity.x + 0.26 * DT;
    EXPECT_THAT(state().velocity, Near(V2{-speed, 0}));
    // What remains of the step behind the crossing at x = 3, with its sign turned. From 2.95 at a
    // speed of 3 the step is 0.1 long, and the runner ends at -0.05 on the new leg. The 0.001 is
    // the lift that a turn gives.
    EXPECT_THAT(state().position, Near(V2{3 - before.position.x - speed * DT, 0.001}));
    EXPECT_EQ(state().dir, Direction::SE);
    EXPECT_EQ(state().lastTurn, V2{});
    EXPECT_FALSE(state().runningOn);
    EXPECT_THAT(offeredLines, ElementsAre(6)) << "the crossing is not offered again from the other side";
}

TEST_F(PhysicsTest, ATurnLiftsTheRunnerNoHigherThanTheCeilingAllows) {
    move = RunnerMove::Idle;
    addGround({{-9, -0.5}, {9, -0.5}});
    for (int line = 1; const double headroom : {0.0, 0.0004, 0.002}) {
        SCOPED_TRACE(headroom);
        // Each case has a grid line of its own, so the ceilings do not pile up on one leg.
        const GridLocation crossing{Hand::Left, line++};
        // The runner's head is 0.74 above its position, so headroom is exactly the room left for
        // the lift of 0.001.
        const double ceiling = 0.74 + headroom;
        physics.addChain(std::vector<V2>{{-1, ceiling}, {-1, 2}, {1, 2}, {1, ceiling}}, {}, crossing);
        turn = Turn{{}, crossing, false, Direction::NW};
        // The step's gravity makes this a level flight.
        launch({0.5 * crossing.gridIndex - 0.05, 0}, {3, 8 * DT});
        EXPECT_THAT(step().position, Near(V2{0.05, std::min(headroom, 0.001)}));
    }
}

TEST_F(PhysicsTest, FinishesAtTheMomentOfCrossingAndThenSlides) {
    standOn({{-1, 0}, {9, 0}});
    // A finish is given at the centre of its way, which is 0.15 below the surface at 0.
    finish = V2{3, -0.15};
    const PhysicsState end = stepUntil(past(3));
    ASSERT_TRUE(end.finished);
    // Takes the time for the overshoot off the end of the step. With 0.06 too far at a speed of 3,
    // the finish was 0.02 seconds earlier.
    EXPECT_NEAR(*end.finishTime, end.totalTime - (end.position.x - 3) / end.velocity.x, 1e-9);
    EXPECT_TRUE(end.slide && end.slideBoost);
}

TEST_F(PhysicsTest, MissesAFinishUnderAnotherWayAndFallsOnThroughTheDeathLine) {
    standOn({{-1, 0}, {4, 0}});
    finish = V2{3, -0.3};
    const PhysicsState lost = stepUntil([](const PhysicsState& s) { return s.dead; });
    EXPECT_FALSE(lost.finished);
    EXPECT_LT(lost.position.y, -5);
    // A dead runner goes on falling, so stepping after the end is allowed.
    EXPECT_TRUE(step().dead);
    EXPECT_LT(state().position.y, lost.position.y);
}

class RoughRun : public PhysicsTest {
protected:
    RoughRun() {
        noting = false;
        addGround(roughGround(400, Random(7)));
        // An overhead block whose underside is the closing edge, sloping from 2.2 down to 2, so
        // that the run also meets a ceiling.
        physics.addChain(std::vector<V2>{{20, 2}, {20, 3}, {40, 3}, {40, 2.2}}, {}, PLANE);
        start();
    }

    /// Steps with random keys, and gives a hash of every bit of the path.
    std::uint64_t wander(int steps, Random random) {
        std::uint64_t hash = 0xCBF29CE484222325;
        bool duck = false;
        for (int i = 0; i < steps; ++i) {
            if (random.index(12) == 0) duck = !duck;
            const PhysicsState s = step(random.index(25) == 0, duck);
            for (const double value : {s.position.x, s.position.y, s.velocity.x, s.velocity.y}) {
                hash = std::rotl(hash ^ std::bit_cast<std::uint64_t>(value), 29) * 0x100000001B3;
            }
        }
        return hash;
    }
};

// Every stored run and class time depends on these bits. A change here means proving all levels anew.
TEST_F(RoughRun, GivesTheSameBitsInEveryBuild) {
    EXPECT_EQ(wander(3000, Random(11)), 1507109903471890818U);
    // Makes sure that the hash covers a long run and not a runner lost early on.
    EXPECT_GT(state().position.x, 100);
    EXPECT_FALSE(state().dead);
}

TEST_F(RoughRun, GoesOnFromASnapshotExactlyAsBefore) {
    // Gets the run going first, so the snapshot is taken in the middle of things and not at a
    // fresh start.
    wander(100, Random(1));
    const StateStack fork = physics.snapshot();
    const std::uint64_t first = wander(300, Random(2));
    physics.restore(fork);
    EXPECT_EQ(wander(300, Random(2)), first);
}

TEST_F(RoughRun, AllocatesNothing) {
    SegmentInfo info;
    // Lets the buffers in info grow before counting starts. The counted call spans 5 units against
    // 20 here, so it needs no more room.
    physics.getRunMarkerSegmentInfo({30, 0}, PLANE, {10, 0}, PLANE, info);
    const AllocationCounter allocations;
    wander(1000, Random(3));
    physics.getRunMarkerSegmentInfo({25, 0}, PLANE, {20, 0}, PLANE, info);
    EXPECT_EQ(allocations.count(), 0);
}

}  // namespace
}  // namespace tovrick::test
