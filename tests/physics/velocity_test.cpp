/*
 * Pins the runner's movement rules to worked numbers: one step of acceleration, jumps, the choice
 * between sliding and running, and the response to a collision. The static functions of Velocity
 * take all they need as arguments, so no test depends on another or on an order of calls. The
 * larger tests are tables whose expected column spells out the arithmetic as rates times DT, and
 * the row's name is printed when a result is not Near it.
 */
#include "physics/velocity.h"

#include "physics/collision_response.h"
#include "support/matchers.h"

namespace tovrick::test {
namespace {

using enum RunnerMove;

constexpr double DT = 1.0 / 30;
// As an air time this lies beyond every finite limit, so the landing rows that use it get the full
// loss of a long fall.
constexpr double NEVER = std::numeric_limits<double>::infinity();
/// A slope that falls 3 in 4 toward the north.
constexpr V2 DOWNHILL_NORMAL{0.6, 0.8};
// The normal turned a quarter clockwise, (x, y) to (y, -x). Its length is 1, so DOWNHILL * 3 is a
// speed of 3 along the slope.
constexpr V2 DOWNHILL{0.8, -0.6};

TEST(Velocity, AStepRunsCoastsSlidesOrFlies) {
    const std::optional<RunningOn> flat = RunningOn{};
    const std::optional<RunningOn> slope = RunningOn{DOWNHILL_NORMAL};
    // An empty optional means that there is no ground. Rows with it lose 8 per second of vertical
    // speed, or 16 while ducked.
    const std::optional<RunningOn> air;
    const struct {
        const char* name;
        std::optional<RunningOn> surface;
        V2 velocity;
        RunnerMove move;
        bool ducked;
        // Running gains 4 per second up to a speed of 2.5 and 0.26 beyond. From 2.45 the limit is
        // reached after 0.05 / 4 = 0.0125 s, and the rest of the step counts at the lower rate.
        // Braking stops at zero: coasting takes 5 / 30 = 0.167 from a speed of 0.1, which must
        // give rest and not a reversal.
        V2 expected;
    } cases[] = {
        {"from rest", flat, {}, South, false, {-4 * DT, 0}},
        {"over the threshold", flat, {2.45, 0}, North, false, {2.5 + 0.26 * (DT - 0.0125), 0}},
        {"fast", flat, {5, 0}, North, false, {5 + 0.26 * DT, 0}},
        {"backwards", flat, {-5, 0}, North, false, {-5 + 4 * DT, 0}},
        {"down a slope", slope, DOWNHILL, North, false, DOWNHILL * (1 + 0.8 * 4 * DT)},
        {"coasting", flat, {3, 0}, Idle, false, {3 - 5 * DT, 0}},
        {"coasting very fast", flat, {60, 0}, Idle, true, {60 - 6 * DT, 0}},
        {"coasting to rest", flat, {0.1, 0}, Idle, false, {}},
        {"sliding", flat, {3, 0}, North, true, {3 - 4 * DT, 0}},
        {"sliding to rest", flat, {0.05, 0}, North, true, {}},
        {"sliding off from rest", slope, {}, South, true, DOWNHILL * (8 * 0.6 * 1.7 - 4) * DT},
        {"flying slowly", air, {-1, 0}, South, false, {-1 - 2.4 * DT, -8 * DT}},
        {"flying fast, ducked", air, {2.5, 0}, North, true, {2.5, -16 * DT}},
        {"flying idle", air, {1, 0}, Idle, false, {1, -8 * DT}},
    };
    for (const auto& [name, surface, velocity, move, ducked, expected] : cases) {
        // The duck goes in twice, as the slide already under way and as the input of this step.
        const PhysicsState state{.velocity = velocity, .runningOn = surface, .slide = ducked};
        EXPECT_THAT(Velocity::findAcceleratedVelocity(DT, state, move, ducked), Near(expected)) << name;
    }
}

TEST(Velocity, JumpsDependOnTheClimbAndTheFooting) {
    // The returned velocity already contains one step of gravity. Adding 8 * DT back leaves the
    // upward speed of the jump itself, so the expected values are round numbers.
    const auto rise = [](double vy, double potential) {
        return Velocity::jumpVelocity(DT, {0, vy}, North, false, potential).y + 8 * DT;
    };
    EXPECT_NEAR(rise(0, 1), 4, 1e-12);
    EXPECT_NEAR(rise(2, 1), 5, 1e-12);
    EXPECT_NEAR(rise(0, 0.5), 2, 1e-12);
    EXPECT_NEAR(rise(1, 0), 1.25, 1e-12);
    // A fall of 5 is replaced, not merely reduced by a jump's worth: the result is -1.5 before
    // gravity. The sideways 0.08 is the air rate 2.4 * DT from rest.
    EXPECT_THAT(Velocity::doubleJumpVelocity(DT, {.velocity = {0, -5}}, North, false),
                Near(V2{0.08, -1.5 - 8 * DT}));
}

TEST(Velocity, ASlideBoostsOnlyForwardAndDownhill) {
    EXPECT_TRUE(Velocity::slideIsFasterThanRun(DT, DOWNHILL * 3, {DOWNHILL_NORMAL}, North));
    EXPECT_FALSE(Velocity::slideIsFasterThanRun(DT, DOWNHILL * 3, {DOWNHILL_NORMAL}, South));
    // On the flat a slide loses 4 per second, while a run above 2.5 still gains 0.26.
    EXPECT_FALSE(Velocity::slideIsFasterThanRun(DT, {3, 0}, {}, North));
}

TEST(Velocity, CollisionsLandBounceOrScrape) {
    const V2 floor{0, 1};
    const V2 uphillNormal = DOWNHILL_NORMAL.flippedX();
    const V2 uphill{0.8, 0.6};
    // Both steep normals point back at a runner who moves toward positive x. The overhang's also
    // points 10 degrees down, the bluff's 10 degrees up.
    const V2 overhang = -V2::fromAngle(10 * math::d2r);
    const V2 bluff = overhang.withY(-overhang.y);
    const double sin10 = bluff.y;
    const double cos10 = -bluff.x;
    // A dive at 53 degrees onto a floor bends by 127, less twice the 8 beyond 45.
    const double dive = std::atan2(4, 3) * math::r2d;
    // The bend less 25, in hundredths, is the share of speed kept: 126.87 - 16.26 - 25 = 85.61, so
    // 5 becomes about 4.28.
    const double diveSpeed = 5 * (180 - dive - 2 * (dive - 45) - 25) / 100;
    // The angle between the velocity (3, -4) and DOWNHILL: their dot product is 4.8, and 4.8 / 5 =
    // 0.96, about 16.3 degrees.
    const double glance = std::acos(0.96) * math::r2d;
    const struct {
        const char* name;
        V2 normal, velocity;
        bool isFeet;
        double airTime;
        // On the floor, air time decides between keeping the whole speed 5 and keeping just the
        // horizontal 4; 0.2805 s lies midway and gives 4.5. Off the wall the returned share is not
        // constant: 0.35 at a speed of 4, but 0.175 at 1.75.
        V2 expected;
        // The bluff is false although its normal points slightly up: 10 degrees above level is too
        // steep to run on.
        bool runsOn;
    } cases[] = {
        {"onto a ramp", uphillNormal, {5, 0}, true, DT, uphill * 5, true},
        {"a grazing touch-down", floor, {4, -3}, true, 4 * DT, {5, 0}, true},
        {"a dive", floor, {3, -4}, true, 4 * DT, {diveSpeed, 0}, true},
        {"a landing", floor, {4, -3}, true, 12 * DT, {4, 0}, true},
        {"between the two", floor, {4, -3}, true, 0.2805, {4.5, 0}, true},
        {"landing uphill", uphillNormal, {4, -3}, true, NEVER, uphill * (1.4 + 3.2) / 2, true},
        {"landing downhill",
         DOWNHILL_NORMAL,
         {3, -4},
         true,
         NEVER,
         DOWNHILL * (2.4 + 2.4 * (0.8 - glance / 100)),
         true},
        {"no travel direction", DOWNHILL_NORMAL, {0, -2}, true, DT, DOWNHILL * 2, true},
        {"a wall", {-1, 0}, {4, 0}, true, DT, {-1.4, 0}, false},
        {"a wall, slowly", {-1, 0}, {1.75, 0}, true, DT, {-1.75 * 0.175, 0}, false},
        {"a wall, rising", {-1, 0}, {4, 3}, false, DT, {-1.4, 2.2}, false},
        {"a bluff", bluff, {4, 0}, true, DT, V2{sin10, cos10} * 2 + bluff * 0.7 * cos10, false},
        {"an overhang",
         overhang,
         {4, 0},
         false,
         DT,
         V2{sin10, -cos10} * 2 * sin10 + overhang * 0.7 * cos10,
         false},
        {"a ceiling", {0, -1}, {4, 3}, false, DT, {4, 0}, false},
    };
    for (const auto& [name, normal, velocity, isFeet, airTime, expected, runsOn] : cases) {
        const auto response = Velocity::findCollisionResolvedVelocity({.normal = normal,
                                                                       .velocity = velocity,
                                                                       .runnerMove = North,
                                                                       .isFeet = isFeet,
                                                                       .timeSinceOnGround = airTime});
        EXPECT_THAT(response.velocity, Near(expected)) << name;
        EXPECT_EQ(response.runsOnSurface, runsOn) << name;
    }
}

TEST(Velocity, ANewSurfaceNeverLeadsIntoTheOldOne) {
    // Following the new slope from (3, 0) would lead down through the old floor, since DOWNHILL
    // has a negative y. The runner therefore stops, yet still counts as running on the surface.
    const auto response = Velocity::findCollisionResolvedVelocity(
        {.normal = DOWNHILL_NORMAL, .velocity = {3, 0}, .runningOnNormal = V2{0, 1}, .isFeet = true});
    EXPECT_EQ(response.velocity, V2{});
    EXPECT_TRUE(response.runsOnSurface);
}

}  // namespace
}  // namespace tovrick::test
