/*
 * Checks which turns, finishes, deaths and collisions come of single moves, on a tiny level built
 * from JSON text. The table tests hand a callback one move and the level, and an empty optional in
 * a row means that no answer is expected. Positions are in the plane of a leg, so the junction is
 * at x = 4 on MAIN and at x = 1 on SIDE. The last test steps the physics itself against a
 * hand-made chain.
 */
#include "game/runner_locator.h"

#include "game/runner_step.h"
#include "level/level_json.h"
#include "physics/physics.h"
#include "support/matchers.h"

namespace tovrick::test {
namespace {

using enum Direction;

constexpr GridLocation MAIN{Hand::Right, 2};
constexpr GridLocation SIDE{Hand::Left, 8};

/// A main way along y = 1, and a side way that leaves it southward at x = 4.
LevelIndex junction(std::string_view finish = "[]") {
    // finish is pasted in as raw JSON, so a node id has to bring its own quotes. Doubled braces
    // come out of fmt::format as single ones.
    return LevelJson::parseText(fmt::format(R"({{
        "start": "a", "finish": {},
        "intersections": [{{"id": "x", "left": 8, "right": 2, "z": 0, "color": 1}}],
        "legs": {{
            "right#2": {{
                "nodes": [{{"id": "a", "loc": {{"x": 0, "y": 0}}}}, {{"id": "b", "intersection": "x"}},
                          {{"id": "c", "loc": {{"x": 9, "y": 0}}}}],
                "ways": [{{"id": 1, "n1": "a", "n2": "b", "color": 1}}, {{"id": 2, "n1": "b", "n2": "c", "color": 1}}]}},
            "left#8": {{
                "nodes": [{{"id": "d", "intersection": "x"}}, {{"id": "e", "loc": {{"x": 0.8, "y": 0}}}},
                          {{"id": "f", "loc": {{"x": 0.5, "y": 0}}}}],
                "ways": [{{"id": 3, "n1": "d", "n2": "e", "color": 1}}, {{"id": 4, "n1": "e", "n2": "f", "color": 1}}]}}
        }}}})",
                                            finish))
        .index;
}

TEST(RunnerLocator, TheTiltTakesAnOpenSideOfTheFirstCrossingInReach) {
    LevelIndex level = junction();
    // Lies 1 above the intersection and, unlike it, opens the north-west side.
    level.findLeg(MAIN)->addJumpTurn(*level.findLeg(SIDE), 1);
    // At 0.5 both crossings are in reach and the intersection decides, so its closed left side
    // gives no turn. At 0.75 it is out of reach, and the jump turn gives NW.
    const struct {
        const char* name;
        double z;
        Direction dir;
        Tilt tilt;
        std::optional<Direction> newDir;
        bool inverts = false;
    } cases[] = {
        {"no tilt", 0.15, NE, Tilt::Middle, {}},
        {"the open side", 0.15, NE, Tilt::Right, SE, true},
        {"the open side from the north", 0.15, SW, Tilt::Left, SE, false},
        {"the closed side, though a jump turn is in reach", 0.5, NE, Tilt::Left, {}},
        {"the jump turn alone", 0.75, NE, Tilt::Left, NW, false},
        {"above both", 1.75, NE, Tilt::Right, {}},
    };
    for (const auto& [name, z, dir, tilt, newDir, inverts] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(RunnerLocator::turnCallback(7, MAIN, z, dir, tilt, level));
        const auto turn = RunnerLocator::turnCallback(8, MAIN, z, dir, tilt, level);
        ASSERT_EQ(turn.has_value(), newDir.has_value());
        if (!turn) continue;
        EXPECT_EQ(turn->dir, newDir);
        EXPECT_EQ(turn->turnInvert, inverts);
        EXPECT_EQ(turn->gridLocation, SIDE);
        EXPECT_EQ(turn->position, (V2{1, z}));
    }
}

TEST(RunnerLocator, AFinishIsPassedFromAbove) {
    // The height at which the path passes the finish decides: (10, 1) to (8, 2) is at 1.5 over x =
    // 9, while (8, 1) to (10, -1) is at 0, level with the finish, and does not count. Node e is
    // 0.2 from the main way and counts from there; f, at 0.5, does not.
    const struct {
        const char* name;
        const char* finish;
        GridLocation plane;
        V2 from, to;
        std::optional<V2> position;
    } cases[] = {
        {"ending on it", R"("c")", MAIN, {8, 1}, {9, 2}, V2{9, 2}},
        {"from the north", R"("c")", MAIN, {10, 1}, {8, 2}, V2{9, 1.5}},
        {"level with it", R"("c")", MAIN, {8, 1}, {10, -1}, {}},
        {"straight down", R"("c")", MAIN, {9, 2}, {9, 1}, {}},
        {"on a parallel leg", R"("c")", {Hand::Right, 3}, {8, 1}, {10, 1}, {}},
        {"an intersection", R"({"intersectionId": "x"})", SIDE, {0, 1}, {2, 1}, V2{1, 1}},
        {"just up the side way", R"("e")", MAIN, {3, 1}, {5, 1}, V2{4, 1}},
        {"further up the side way", R"("f")", MAIN, {3, 1}, {5, 1}, {}},
        {"the first listed", R"([{"nodeId": "c"}, {"nodeId": "b"}])", MAIN, {3, 1}, {10, 1}, V2{9, 1}},
    };
    // In the last row the order of the list wins over the order along the path: c at x = 9 is
    // given, though b at x = 4 is passed first.
    for (const auto& [name, finish, plane, from, to, position] : cases) {
        SCOPED_TRACE(name);
        const auto crossing = RunnerLocator::finishCallback(from, to, plane, junction(finish));
        ASSERT_EQ(crossing.has_value(), position.has_value());
        if (!crossing) continue;
        EXPECT_THAT(crossing->position, Near(*position));
        EXPECT_EQ(crossing->finishLoc, position->withY(0));
        EXPECT_EQ(crossing->gridLocation, plane);
    }
}

TEST(RunnerLocator, DeathIsCrossingTheLineDownward) {
    // A step that ends at -3 counts and one that starts there does not, so a fall over several
    // steps gives one death.
    EXPECT_TRUE(RunnerLocator::deathCallback({0, -2.9}, {0, -3}, 2));
    EXPECT_FALSE(RunnerLocator::deathCallback({0, -3}, {0, -4}, 2));
    EXPECT_FALSE(RunnerLocator::deathCallback({0, -4}, {0, -2}, 2));
}

TEST(RunnerStep, GivesTheStrongestCollisionAndIgnoresKeysOutOfControl) {
    const LevelIndex level = junction();
    Physics physics;
    // A floor at y = 0 that runs into a wall rising from (2, 0) to (2, 3).
    physics.addChain(std::vector<V2>{{-1, -1}, {-1, 0}, {2, 0}, {2, 3}, {3, 3}, {3, -1}}, {}, MAIN);
    resetRunner(physics, level);
    EXPECT_EQ(physics.getState().dir, NE);
    EXPECT_FALSE(stepRunner(physics, level, 0, {.jumpInput = true, .duckInput = true}, false));
    // The velocity is purely downward, so the jump key had no effect.
    EXPECT_THAT(physics.getState().velocity, Near(V2{0, -8.0 / 30}));

    // The floor comes first in one step and the wall in the other.
    for (const V2 start : {V2{1.7, 0.001}, V2{1.84, 0.02}}) {
        // At velocity (6, -3) the first start, 0.001 up, reaches the floor after some 0.002
        // sideways. The second, 0.02 up, would need 0.04 and meets the wall before that. Both must
        // report the wall's 90.
        physics.restore(StateStack({.position = start, .velocity = {6, -3}, .gridLocation = MAIN}));
        EXPECT_EQ(stepRunner(physics, level, 0, {}, true).value().collisionAngle, 90);
    }
}

}  // namespace
}  // namespace tovrick::test
