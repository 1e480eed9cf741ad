/*
 * Checks the parts beneath the physics one by one: the store of edges, the swept box that picks
 * candidates, the ray arithmetic, the search for the first contact, the rays to the ground and the
 * segments gathered for run markers. Shapes go into a SegmentHolder as closed chains, and queries
 * fill a list that the caller passes in. The runner's box reaches 0.15 to each side of its
 * position and 0.74 above it, and many of the coordinates are chosen to touch it exactly. Expected
 * values follow from that box and from grid lines half a unit apart.
 */
#include "physics/algoritms.h"
#include "physics/collider.h"
#include "physics/ray_caster.h"
#include "physics/velocity.h"
#include "support/matchers.h"
#include "support/physics_rig.h"

namespace tovrick::test {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

constexpr GridLocation PLANE = PhysicsRig::PLANE;

// Goes up the left side, along the top and down the right, so the closing edge is the bottom. With
// this direction the normals point outwards.
std::vector<V2> box(double x1, double y1, double x2, double y2) {
    return {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}};
}

TEST(SegmentHolder, MakesAnEdgeForEveryPointStartingWithTheClosingOne) {
    SegmentHolder store;
    store.addChain(box(2, 0, 3, 1), std::vector{4, 5, 6}, PLANE, {.isPerp = true});
    const auto& edges = store.chains().at(0).edges;

    // Edge 0 is the closing one, here the bottom, followed by left, top and right. Three colours
    // for four edges leave the last without one.
    const V2 normals[] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    const std::optional<int> colors[] = {4, 5, 6, std::nullopt};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(edges[i].normal, normals[i]);
        EXPECT_EQ(edges[i].colorNumber, colors[i]);
        EXPECT_TRUE(edges[i].isPerp);
    }
    const Segment& rising = edges[1];
    // v1 is the upper end even though the chain runs upwards here, so dir points down.
    EXPECT_EQ(rising.v1.point, (V2{2, 1}));
    EXPECT_EQ(rising.dir, (V2{0, -1}));
    EXPECT_EQ(rising.slopeFactor, 1);
    // The neighbours of a corner are in chain order: the left side leads to it and the top leads
    // on.
    EXPECT_EQ(rising.v1.previous, &rising);
    EXPECT_EQ(rising.v1.next, &edges[2]);
}

TEST(SegmentHolder, OnlySlopesBeyond45DegreesPull) {
    SegmentHolder store;
    store.addChain(std::vector<V2>{{0, 0}, {1, 1}, {2, 1 + std::sqrt(3)}, {2, 0}}, {}, PLANE);
    const auto& edges = store.chains().at(0).edges;
    // Exactly 45 degrees still counts as no slope, and both values stay empty.
    EXPECT_FALSE(edges[1].slopeFactor || edges[1].slopeGravity);
    // This edge rises at 60 degrees. The factor runs from 0 at 45 degrees to 1 at 90, so it is (60
    // - 45) / 45 = 1/3.
    EXPECT_NEAR(edges[2].slopeFactor.value(), 1.0 / 3, 1e-12);
    // A third of the pull along the slope: 8 * sin 60 / 3 = 2.31, directed down the edge.
    EXPECT_THAT(edges[2].slopeGravity.value(), Near(V2{-2 * std::sqrt(3), -6} / 3));
}

TEST(SegmentHolder, QueriesFindWhatAScanFindsAndEachOnce) {
    Random random(1);
    SegmentHolder store;
    for (int i = 0; i < 60; ++i) {
        const V2 at{random.randomBetween(-200, 100), random.randomBetween(-9, 9)};
        // Every tenth box is 300 wide and so turns up in many places of the store, where a query
        // could find it twice.
        const double width = i % 10 == 0 ? 300 : double(1 + random.index(5));
        store.addChain(box(std::floor(at.x), at.y, at.x + width, at.y + 3), {}, PLANE);
    }
    SegmentList found;
    for (int i = 0; i < 300; ++i) {
        // Snapping to halves puts the ends of the query right on whole and half coordinates, where
        // box edges lie and a rounding slip would lose one. Some queries have no width at all.
        const double from = math::snapToUnit(random.randomBetween(-220, 220), 0.5);
        const double to = from - (i % 10 == 0 ? 200 : double(random.index(4)));
        SegmentList expected;
        for (const Chain& chain : store.chains()) {
            for (const Segment& edge : chain.edges) {
                if (Collider::segmentOverlaps(to, from, edge)) expected.push_back(&edge);
            }
        }
        // Called with the larger bound first, as for a runner moving left, while the plain scan
        // needs them in ascending order.
        store.getSegmentsHorizontal(PLANE, from, to, found);
        // A query may return edges in another order than the scan, which goes by serial. Comparing
        // whole lists also exposes duplicates.
        std::ranges::sort(found, {}, &Segment::serial);
        ASSERT_EQ(found, expected) << from << " to " << to;
    }
    store.getSegmentsHorizontal({Hand::Left, 0}, -200, 200, found);
    EXPECT_THAT(found, IsEmpty());
}

TEST(SegmentHolder, CopesWithHugeChainsAndRefusesAbsurdOnes) {
    SegmentHolder store;
    store.addChain(std::vector<V2>{{-9e7, -9e7}, {9e7, 9e7}, {9e7, -9e7}}, {}, PLANE);
    SegmentList found;
    // Bounds this large do not fit an integer, and still have to give each of the three edges
    // once.
    store.getSegmentsHorizontal(PLANE, -1e300, 1e300, found);
    EXPECT_THAT(found, SizeIs(3));

    EXPECT_THAT([&] { store.addChain(box(0, 0, 1e12, 1), {}, PLANE); }, Fails("out of range"));
    EXPECT_THAT([&] { store.addChain(box(0, 0, 1, std::nan("")), {}, PLANE); }, Fails("out of range"));
    // With both sides at x = 0 the top and bottom shrink to a point, and an edge without length
    // has no direction or normal.
    EXPECT_THAT([&] { store.addChain(box(0, 0, 0, 1), {}, PLANE); }, Fails("no length"));
}

TEST(Collider, KeepsWhatTouchesTheSweptBox) {
    const struct {
        const char* name;
        V2 a, b;
        bool found;
    } cases[] = {
        {"inside", {0.2, 0.2}, {0.5, 0.5}, true},
        {"an end on the edge", {0.5, 0}, {0.6, -3}, true},
        {"along the top and past both sides", {-2, 0.74}, {3, 0.74}, true},
        {"through from top to bottom", {0.4, 3}, {0.5, -3}, true},
        {"past a corner", {1, 1}, {1.5, 0.5}, false},
    };
    for (const auto& [name, a, b, expected] : cases) {
        SegmentHolder store;
        // Two points still make a closed chain, of one edge each way.
        store.addChain(std::vector{a, b}, {}, PLANE);
        SegmentList found;
        Collider::collideRunnerWithSegments({1, 0}, {0, 0}, store, PLANE, found);
        EXPECT_EQ(!found.empty(), expected) << name;
    }
}

TEST(Algoritms, TravelTimeIsMeasuredOnTheLongerAxisAndNeverNegative) {
    // With equal speeds the second axis decides: 0.5 / 2 = 0.25. Below, the first is faster: 1 /
    // 4.
    EXPECT_EQ(Algoritms::dtToTravelAlongVector({1, 0.5}, {2, 2}), 0.25);
    EXPECT_EQ(Algoritms::dtToTravelAlongVector({1, 0.5}, {4, 1}), 0.25);
    // The way lies behind, and -1 / 4 becomes 0.
    EXPECT_EQ(Algoritms::dtToTravelAlongVector({-1, 0}, {4, 1}), 0);
}

TEST(Algoritms, ARayTurnedAlongAFaceMeetsItNowhereThoughRoundingLeavesItATilt) {
    // A velocity that a scrape turned along a gently sloping ceiling, as the resolver makes it.
    const V2 v1{0, 2};
    const V2 v2{10, 2.05};
    const V2 along = Velocity::alongSurface({3, 1}, (v2 - v1).perpendicular().normalized());
    ASSERT_NE(cross(along, v2 - v1), 0) << "the fixture must leave the rounding tilt";
    const V2 start = math::mix(v1, v2, 0.71);
    EXPECT_EQ(Algoritms::rayLineIntersection(start, along, v1, v2), std::nullopt)
        << "a hit would be anywhere on the face, and throw the runner there";

    // A ray that truly crosses the face, however flatly, still meets it where it crosses.
    const V2 flat = along + V2{0, -1e-6};
    const auto hit = Algoritms::rayLineIntersection(start + V2{0, 1e-7}, flat, v1, v2);
    ASSERT_TRUE(hit.has_value());
    // The ray starts 1e-7 above the face and sinks 1e-6 towards it per unit of time, so they meet
    // at 0.1.
    EXPECT_NEAR(hit->x, start.x + 0.1 * flat.x, 1e-6);
}

TEST(Resolver, FindsTheFirstContactOfCornerOrSide) {
    const struct {
        const char* name;
        std::vector<V2> solid;
        V2 velocity, position, normal;
        bool isFeet, isVertex;
    } cases[] = {
        {"floor", box(-5, -2, 5, -1), {0, -2}, {0, -1}, {0, 1}, true, false},
        {"ceiling", box(-5, 1.74, 5, 2), {1, 2}, {0.5, 1}, {0, -1}, false, false},
        {"wall", box(1.15, -5, 2, 5), {2, 0}, {1, 0}, {-1, 0}, true, false},
        {"beam at the chest", box(-2, 0.3, -1.15, 0.5), {-2, 0}, {-1, 0}, {1, 0}, false, true},
        {"peak", {{-1, -2}, {0.1, -1}, {1, -2}}, {0, -2}, {0, -1}, {0, 1}, true, true},
        {"corner on corner", box(-3, -2, 0.15, -1), {0, -2}, {0, -1}, {0, 1}, true, true},
    };
    for (const auto& [name, solid, velocity, position, normal, isFeet, isVertex] : cases) {
        SCOPED_TRACE(name);
        SegmentHolder store;
        store.addChain(solid, {}, PLANE);
        SegmentList all;
        store.getSegmentsHorizontal(PLANE, -9, 9, all);

        const Collision contact = Resolver::findFirstCollision(all, {}, velocity).value();
        EXPECT_NEAR(contact.dt, 0.5, 1e-12);
        EXPECT_THAT(contact.position, Near(position));
        EXPECT_EQ(contact.normal, normal);
        EXPECT_EQ(contact.isFeet, isFeet);
        EXPECT_EQ(contact.vertex != nullptr, isVertex);
        // Moving away from the solid must find nothing.
        EXPECT_FALSE(Resolver::findFirstCollision(all, {}, -velocity));

        // The surface already handled is left out, since the next search starts on it and would
        // find it again at once.
        const auto beyond = Resolver::findFirstCollision(all, {}, velocity, std::nullopt, contact.surface());
        EXPECT_TRUE(!beyond || beyond->surface() != contact.surface());
    }
}

TEST(RayCaster, JumpPotentialComesFromTheEasiestGroundWithinReach) {
    PhysicsRig rig;
    const double steep = std::sqrt(3);
    rig.addGround({{-5, 0}, {0, 0}, {5, 5 * steep}});
    SegmentList scratch;
    RayCaster rays(rig.physics.segmentHolder(), scratch);
    const auto potentialAt = [&](V2 p) {
        return rays.getJumpPotential({.position = p, .gridLocation = PLANE});
    };

    // Ground counts for a jump below a distance of 0.15, and exactly 0.15 is already too far.
    EXPECT_EQ(potentialAt({-2, 0.149}), 1);
    EXPECT_EQ(potentialAt({-2, 0.15}), std::nullopt);
    // The front foot is at x = 2, just 0.01 above the slope. At 60 degrees the slope factor is
    // 1/3, which leaves a potential of 2/3.
    EXPECT_NEAR(potentialAt({1.85, 2 * steep + 0.01}).value(), 2.0 / 3, 1e-12);
    EXPECT_EQ(potentialAt({-0.1, 0.1}), 1) << "the box is over the slope, but a ray finds the floor";

    // A turn allows more distance than a jump, up to but not including 0.75.
    EXPECT_TRUE(rays.runnerDistanceToGroundAllowsTurn({-2, 0.749}, PLANE));
    EXPECT_FALSE(rays.runnerDistanceToGroundAllowsTurn({-2, 0.75}, PLANE));
    EXPECT_NEAR(rays.runnerDistanceToGround({-2, 40}, PLANE), 40, 1e-12);
    // The feet reach to -5.85 and the ground begins at -5, so no ray hits anything.
    EXPECT_TRUE(std::isinf(rays.runnerDistanceToGround({-6, 1}, PLANE)));
}

TEST(RunMarkerSegments, SplitsATurnAndLooksBehindPerpendicularBlocks) {
    constexpr GridLocation crossing{Hand::Left, 4};
    Physics physics;
    physics.addChain(box(1.85, 1, 2.15, 1.3), {}, PLANE, {.isPerp = true});
    physics.addChain(box(-3, 1, 3, 1.3), {}, crossing);
    physics.addChain(box(-0.15, 5, 0.15, 5.3), {}, crossing, {.isPerp = true});
    SegmentInfo info;

    // The current position comes first and the previous one second. The runner was on the first
    // plane at 1.9 and has turned onto the crossing.
    physics.getRunMarkerSegmentInfo({1, 1.4}, crossing, {1.9, 1.5}, PLANE, info);
    ASSERT_TRUE(info.isTurn());
    EXPECT_EQ(info.runnerMaxY, 1.5);
    const SegmentPart& before = info.parts()[0];
    const SegmentPart& after = info.parts()[1];
    // The corner is one place with two coordinates: x = 2 on the old leg and 0 on the new one.
    // Both parts take the height of the current position.
    EXPECT_EQ(before.currentPosition, (V2{2, 1.4}));
    EXPECT_EQ(after.previousPosition, (V2{0, 1.4}));
    EXPECT_EQ(after.gridLocation, crossing);
    // Between 1.9 and 2 the block's top and bottom are met, and each gives an entry.
    ASSERT_THAT(before.perpInfo(), SizeIs(2));
    for (const PerpInfo& perp : before.perpInfo()) {
        EXPECT_EQ(perp.gridLocation, crossing);
        EXPECT_EQ(perp.worldX, 0);
        // Behind the block are the top and bottom of the crossing road. The block at height 5 is
        // left out because it is perpendicular itself.
        EXPECT_THAT(perp.segments, testing::AllOf(SizeIs(2), Each(testing::Field(&Segment::isPerp, false))));
    }

    physics.getRunMarkerSegmentInfo({1, 1.3}, crossing, {2, 1.3}, crossing, info);
    ASSERT_THAT(info.parts(), SizeIs(1));
    EXPECT_THAT(info.parts()[0].segments, SizeIs(2));
    EXPECT_THAT(info.parts()[0].perpInfo(), IsEmpty());

    physics.getRunMarkerSegmentInfo({1, 1.3}, {Hand::Left, 5}, {2, 1.3}, crossing, info);
    EXPECT_THAT(info.parts(), IsEmpty()) << "two turns in one frame";
}

}  // namespace
}  // namespace tovrick::test
