/*
 * Runs the same stretch twice, once in a single colour and once broken up by colour changes or
 * intersections, and expects the second run to be about as fast and to get about as far. Each
 * level is sketched, loaded through Terrain and stepped there, so parsing, mesh and physics are
 * tested together. Since one run is measured against the other, the limits need no figure for the
 * runner's own speed. The last test holds a tilt until the runner has turned off at the end of the
 * road, and checks where it comes to rest on the side way.
 */
#include "core/random.h"
#include "game/terrain.h"
#include "support/matchers.h"

namespace tovrick::test {
namespace {

constexpr GridLocation ROAD{Hand::Right, 0};

struct Passage {
    double speed = 0;
    double distance = 0;
    int stepsInAir = 0;
};

/// Runs for a fixed time from the given place, which must be over the road.
Passage runFrom(const LevelSketch& sketch, V2 start, Direction dir) {
    Terrain terrain(sketch);
    terrain.physics.resetToPosition(start, ROAD, dir);
    Passage passage;
    for (int i = 0; i < 330; ++i) {
        const PhysicsState state = terrain.step();
        // Speed and distance are overwritten in each step and so end as the last step's. The count
        // reads the old passage before the assignment and grows by 1 for a step with nothing
        // underfoot.
        passage = {state.velocity.len(), std::abs(state.position.x - start.x),
                   passage.stepsInAir + !state.runningOn};
    }
    return passage;
}

/// Sixty units of road through the points of `profile`, with a node every two.
template <class Profile>
LevelSketch road(Profile profile, bool colourful, bool withIntersections) {
    LevelSketch sketch;
    for (int x = 0; x < 60; x += 2) {
        const V2 from{double(x), profile(x)};
        // The colours go from 1 to 5 and round again, so ways that meet always differ: x = 8 gives
        // 1 + 4 % 5 = 5, and x = 10 gives 1 + 5 % 5 = 1.
        sketch.ways(ROAD, {from, {x + 2.0, profile(x + 2)}}, colourful ? 1 + x / 2 % 5 : 1);
        if (withIntersections && x % 4 == 2) {
            // Legs lie half a unit apart, hence 2 * x: the node at x = 6 is crossed by left leg
            // 12.
            sketch.intersection(2 * x, 0, from.y)
                .ways({Hand::Left, 2 * x}, {{-2, from.y + 1}, {0, from.y}, {2, from.y - 1}}, 7);
        }
    }
    return sketch;
}

TEST(SeamlessWays, ColourChangesAndIntersectionsCostNoSpeed) {
    const struct {
        const char* name;
        double (*profile)(int x);
        bool withIntersections;
    } cases[] = {
        {"level, with intersections", [](int) { return 0.0; }, true},
        {"level", [](int) { return 0.37; }, false},
        {"gentle slope", [](int x) { return x * 0.13; }, false},
        {"steep slope", [](int x) { return x * 1.0; }, false},
        {"shallow bends", [](int x) { return x % 4 * 0.01; }, false},
    };
    for (const auto& [name, profile, withIntersections] : cases) {
        const LevelSketch plainRoad = road(profile, false, false);
        const LevelSketch busyRoad = road(profile, true, withIntersections);
        int extraStepsInAir = 0;
        for (int trial = 0; trial < 20; ++trial) {
            SCOPED_TRACE(fmt::format("{}, trial {}", name, trial));
            const bool north = trial % 2 == 0;
            // Height 100 is above every profile; the steepest ends at 60.
            const V2 start{(north ? 0.5 : 59) + trial * 0.013, 100};
            const Direction dir = north ? Direction::NE : Direction::SW;
            const Passage plain = runFrom(plainRoad, start, dir);
            const Passage busy = runFrom(busyRoad, start, dir);
            // Keeps the comparison meaningful: with a node every two units, 20 units take in at
            // least ten colour changes on the busy road.
            EXPECT_GT(plain.distance, 20);
            EXPECT_GT(busy.speed, 0.99 * plain.speed);
            EXPECT_GT(busy.distance, 0.99 * plain.distance);
            extraStepsInAir += busy.stepsInAir - plain.stepsInAir;
        }
        // A hop shows as a stumble. These runs pass hundreds of changes.
        EXPECT_LE(extraStepsInAir, 2) << name;
    }
}

TEST(SeamlessWays, ColourChangesAtBendsOfAnyAngleDoNotHoldTheRunner) {
    for (int seed = 0; seed < 100; ++seed) {
        Random random(seed);
        // The exponent spreads the bends over many sizes, from heights of 1e-7 up to 1.
        const double roughness = std::pow(10, random.randomBetween(-7, 0));
        // One height for each node from x = 0 to 60; the last way asks for profile(60), which is
        // heights[30].
        std::array<double, 31> heights{};
        for (double& height : heights) height = random.index(3) == 0 ? 0 : random.uniform() * roughness;
        const auto profile = [&](int x) { return heights[x / 2]; };
        const bool north = seed % 2 == 0;
        const V2 start{north ? 0.5 : 59.5, 100};
        const Direction dir = north ? Direction::NE : Direction::SW;
        const Passage plain = runFrom(road(profile, false, false), start, dir);
        const Passage busy = runFrom(road(profile, true, false), start, dir);
        EXPECT_GT(busy.distance, 0.97 * plain.distance) << "seed " << seed;
    }
}

TEST(SeamlessWays, ATurnAtAnIntersectionAlwaysLands) {
    for (const double rise : {-3.0, -1.0, 0.0, 1.0, 3.0}) {
        for (const Tilt tilt : {Tilt::Left, Tilt::Right}) {
            // The side way ends at the intersection, so nothing but its own reach lies under the cube.
            const double side = tilt == Tilt::Left ? 1 : -1;
            LevelSketch sketch;
            sketch.ways(ROAD, {{0, 0}, {6, 0}}).intersection(12, 0, 0);
            sketch.ways({Hand::Left, 12}, {{0, 0}, {4 * side, rise}, {40 * side, rise}}, 2);
            Terrain terrain(sketch);
            for (int trial = 0; trial < 60; ++trial) {
                SCOPED_TRACE(fmt::format("rise {}, side {}, trial {}", rise, side, trial));
                // The starts go from 0 to 5.723, all short of the intersection at 6, so the turn
                // is met at many points of the runner's stride.
                terrain.physics.resetToPosition({trial * 0.097, 0}, ROAD, Direction::NE);
                PhysicsState state;
                for (int i = 0; i < 200; ++i) state = terrain.step({.tilt = tilt});
                EXPECT_EQ(state.gridLocation, (GridLocation{Hand::Left, 12}));
                // Past 4 the side way is level, and its top lies 0.15 above its middle line: a
                // rise of -3 has to end at -2.85.
                EXPECT_GT(state.position.x * side, 5);
                EXPECT_NEAR(state.position.y, rise + 0.15, 1e-6);
            }
        }
    }
}

}  // namespace
}  // namespace tovrick::test
