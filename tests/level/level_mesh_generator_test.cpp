/*
 * Generates meshes from sketched levels and checks both results: the triangles to be drawn and,
 * when a Physics is passed, the chains of edges it is given to run on. Ways and cubes reach 0.15
 * to each side of their middle, which is where most of the numbers here come from. The last test
 * calls ChainBuilder directly, with a polygon of its own, to see how an outline becomes a coloured
 * chain.
 */
#include "level/level_mesh_generator.h"

#include "level/chain_builder.h"
#include "level/level_json.h"
#include "physics/physics.h"
#include "support/level_sketch.h"
#include "support/matchers.h"

namespace tovrick::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr GridLocation ROAD{Hand::Right, 0};
constexpr GridLocation SIDE{Hand::Left, 0};

LevelIndex indexOf(const LevelSketch& sketch) {
    return LevelJson::parseText(sketch.text()).index;
}

TEST(LevelMeshGenerator, WaysLeaveAnIntersectionLevel) {
    const struct {
        V2 other;
        double stub;
    } cases[] = {{{2, 0}, 0.1575}, {{2, 2}, 0.315}, {{-2, 0}, -0.1575}, {{-2, 2}, -0.315}};
    // A way leaves the cube level for the length of the stub and only then slopes, with a stub
    // twice as long for a way going up. Both orders of the nodes must give the same bend.
    for (const auto& [other, stub] : cases) {
        for (const bool outward : {true, false}) {
            const V2 centre{0, 1};
            LevelIndex index = indexOf(LevelSketch().intersection(0, 0, 1).ways(
                ROAD, {outward ? centre : other, outward ? other : centre}));
            Physics physics;
            LevelMeshGenerator::generateMesh(index, &physics);
            // The top bends on the mitre through the stub's end.
            const double slope = std::atan2(other.y - 1, std::abs(other.x - stub));
            // For the way to (2, 0) the slope is atan2(-1, 1.8425), and half of it has a tangent
            // of -0.254. The top then bends at 0.1575 + 0.038 = 0.1956, beyond the stub. On a way
            // going up the bend falls short of the stub instead.
            const V2 bend{stub - math::sign(stub) * 0.15 * std::tan(slope / 2), 1.15};
            ASSERT_EQ(physics.segmentHolder().chains().size(), 1U);
            EXPECT_THAT(physics.segmentHolder().chains()[0].points, Contains(Near(bend, 1e-8)));
        }
    }
}

TEST(LevelMeshGenerator, ACrossingIsABlockAndAJumpTurnOnTheOtherLeg) {
    LevelIndex index =
        indexOf(LevelSketch().ways(ROAD, {{0, 0}, {1, 0}}).ways({Hand::Left, 6}, {{-1, 1}, {1, 1}}));
    LevelMeshGenerator::generateMesh(index, nullptr);
    const Leg& road = *index.findLeg(ROAD);
    // Without a Physics the generator leaves no jump turns in the index.
    EXPECT_TRUE(road.getJumpTurnsForIndex(6).empty());

    // The second round shows that generating again replaces the jump turn and does not add
    // another.
    for (int generation = 0; generation < 2; ++generation) {
        Physics physics;
        LevelMeshGenerator::generateMesh(index, &physics);
        ASSERT_EQ(road.getJumpTurnsForIndex(6).size(), 1U);
        EXPECT_EQ(road.getJumpTurnsForIndex(6)[0].leg, index.findLeg({Hand::Left, 6}));
        EXPECT_NEAR(road.getJumpTurnsForIndex(6)[0].y, 1.15, 1e-9);

        // Chain 0 is the road's own. The other leg crosses the road's plane at 6 / 2 = 3 and at
        // height 1, which gives a square from 2.85 to 3.15 and from 0.85 to 1.15, listed clockwise
        // from its lower left corner.
        const Chain& block = physics.segmentHolder().chains().at(1);
        EXPECT_EQ(block.gridLocation, ROAD);
        EXPECT_THAT(block.points, ElementsAre(Near(V2{2.85, 0.85}), Near(V2{2.85, 1.15}),
                                              Near(V2{3.15, 1.15}), Near(V2{3.15, 0.85})));
        EXPECT_TRUE(block.edges[2].isPerp);
        EXPECT_EQ(block.edges[2].colorNumber, 0);
        EXPECT_EQ(block.edges[3].colorNumber, std::nullopt);
    }
}

TEST(LevelMeshGenerator, ACubeShowsThreeFacesAndItsLeftLegTheRest) {
    LevelIndex index = indexOf(LevelSketch().ways(ROAD, {{0, 1}, {2, 1}}).intersection(0, 0, 1, 5));
    const LevelMeshes meshes = LevelMeshGenerator::generateMesh(index, nullptr);
    for (const auto& [mesh, outward] :
         {std::pair(&meshes.intersections, 1), std::pair(&meshes.legs.at(SIDE), -1)}) {
        // Three faces of two triangles, with three corners each.
        ASSERT_EQ(mesh->ways.size(), 18U);
        ASSERT_EQ(mesh->outline.size(), 18U);
        for (std::size_t i = 0; i < 18; ++i) {
            const auto& [position, normal, color] = mesh->ways[i];
            // For a normal along one axis this is 1 on the top and on the two sides facing down
            // the x and y axes, and -1 on the three faces opposite.
            EXPECT_EQ(normal[2] - normal[0] - normal[1], outward);
            // The distance from the cube's centre, at height 1, along the normal: every corner
            // lies on the plane of its own face.
            EXPECT_NEAR(position[0] * normal[0] + position[1] * normal[1] + (position[2] - 1) * normal[2],
                        0.15, 1e-6);
            EXPECT_EQ(color, vulo::toRgba8(Color::purple));
            // The outline is pushed out along the cube's diagonal, whose parts are 1 / sqrt(3)
            // each, lengthened by 1.2. A corner at x = 0.15 gives 0.693.
            EXPECT_NEAR(mesh->outline[i].normal[0], position[0] / 0.15 * 1.2 / std::sqrt(3), 1e-6);
        }
    }
}

TEST(LevelMeshGenerator, ACubesTopHasItsColourWhereTwoOthersMeet) {
    LevelIndex index = indexOf(LevelSketch()
                                   .ways(ROAD, {{-2, 0}, {0, 0}}, 1)
                                   .ways(ROAD, {{0, 0}, {2, 0}}, 2)
                                   .intersection(0, 0, 0, 5));
    Physics physics;
    LevelMeshGenerator::generateMesh(index, &physics);
    // One chain for each way colour, so the cube's top is shared between the two.
    ASSERT_EQ(physics.segmentHolder().chains().size(), 2U);
    for (const Chain& chain : physics.segmentHolder().chains()) {
        for (const Segment& edge : chain.edges) {
            const V2 middle = edge.v1.point + edge.diff / 2;
            // Holds in both directions: an edge on top within 0.15 of the centre must have colour
            // 5, and no other edge may have it.
            EXPECT_EQ(edge.colorNumber == 5, edge.normal.y > 0.9 && std::abs(middle.x) < 0.15) << middle.x;
        }
    }
}

TEST(LevelMeshGenerator, WaysThatDoubleBackLeaveNoSpeckForThePhysics) {
    // Where ways fold over each other, the outline of their union holds rings a hair wide, which
    // clean away to two points or to none.
    const LevelSketch sketches[] = {
        LevelSketch()
            .ways(ROAD, {{-2.2, -0.3}, {3.6, -1.55}, {1.9, -1.6}}, 2)
            .ways(ROAD, {{1.9, -1.6}, {-0.2, -1.6}}),
        LevelSketch()
            .ways(ROAD, {{-0.85, -0.25}, {-1.15, -0.2}})
            .ways(ROAD, {{-1.15, -0.2}, {-0.2, 0.325}}, 2)
            .ways(ROAD, {{-0.2, 0.325}, {-0.5, 0.15}}, 3)
            .ways(ROAD, {{-0.5, 0.15}, {-2, 0.1}}),
    };
    for (const LevelSketch& sketch : sketches) {
        LevelIndex index = indexOf(sketch);
        Physics physics;
        LevelMeshGenerator::generateMesh(index, &physics);
        ASSERT_FALSE(physics.segmentHolder().chains().empty());
        for (const Chain& chain : physics.segmentHolder().chains()) EXPECT_GE(chain.points.size(), 3U);
    }
}

TEST(LevelMeshGenerator, RefusesColoursOutsideThePalette) {
    const auto mesh = [](int wayColor, int cubeColor) {
        LevelIndex index =
            indexOf(LevelSketch().ways(ROAD, {{0, 0}, {2, 0}}, wayColor).intersection(0, 0, 0, cubeColor));
        LevelMeshGenerator::generateMesh(index, nullptr);
    };
    // One of the two colours is valid in each call, so the message can come only from the other.
    EXPECT_THAT([&] { mesh(10, 1); }, Fails("Could not find color for color number: 10"));
    // An intersection's message ends with the number.
    EXPECT_THAT([&] { mesh(1, -1); },
                testing::ThrowsMessage<Error>(testing::StrEq("Could not find color for color number: -1")));
}

TEST(ChainBuilder, TurnsClockwiseDropsNoiseAndCutsTopsOverIntersections) {
    // The intersections are out of order along the road, at 3, 1, 0 and 2. The one at 2 is half a
    // unit lower, so its colour 9 must not appear on this top.
    const LevelIndex index = indexOf(LevelSketch()
                                         .ways(ROAD, {{-1, 1}, {3, 1}})
                                         .intersection(6, 0, 1, 6)
                                         .intersection(2, 0, 1, 5)
                                         .intersection(0, 0, 1, 4)
                                         .intersection(4, 0, 0.5, 9));
    const ChainBuilder builder(*index.findLeg(ROAD));
    // Runs anticlockwise, with two points only 0.0005 away from a corner.
    const std::vector<V2> polygon = {{-1, 0.85}, {3, 0.85}, {3, 1.1495}, {3, 1.15}, {-1, 1.15}, {-1, 0.8505}};

    const ColoredChain chain = builder.build(polygon, Color::red);
    std::string edges;
    for (std::size_t i = 0; i < chain.points.size(); ++i) {
        // A colour belongs to the edge that ends at its point: "4>(0.15,1.15)" is the top from
        // -0.15 to 0.15.
        edges +=
            fmt::format("{}>({:.4g},{:.4g}) ", chain.colorNumbers[i], chain.points[i].x, chain.points[i].y);
    }
    // The four corners and five cuts remain. The cube at 3 would reach to 3.15, but its colour
    // ends with the way at 3.
    EXPECT_EQ(edges,
              "2>(-1,1.15) 2>(-0.15,1.15) 4>(0.15,1.15) 2>(0.85,1.15) 5>(1.15,1.15) 2>(2.85,1.15) 6>(3,1.15) "
              "2>(3,0.85) 2>(-1,0.85) ");
    // White has the number 10, which a way in a level may not use.
    EXPECT_EQ(builder.build(polygon, Color::white).colorNumbers.front(), 10);
}

}  // namespace
}  // namespace tovrick::test
