/*
 * Builds leg geometry from lines and checks it by measuring instead of comparing vertices. Both
 * meshes are summed over their triangles for volume, area and closedness, against values worked
 * out from the beams' lengths. The physics polygons are probed with points, whose winding number
 * must agree with their distance to the lines, and crossings are compared with intervals derived
 * from D.
 */
#include "core/random.h"
#include "engine/geometry/tovrick_geometry_generator.h"
#include "support/matchers.h"

namespace vulo::TovrickGeometryGenerator {
namespace {

using tovrick::Hand;

constexpr double D = 0.15;
constexpr double WIDTH = 2 * D;
constexpr std::array PLANES = {-2, 0, 2, 4};

struct Generated {
    VertexBuffer<WayVertex> ways;
    VertexBuffer<OutlineVertex> outline;
    LegPhysics physics;
};

Generated generate(const std::vector<Line>& lines, Hand hand = HAND_RIGHT,
                   const std::vector<V2>& cubes = {}) {
    Generated result;
    result.physics = createLegGeometry(result.ways, result.outline,
                                       {lines, cubes, D, 0.01, hand, 2.0, true, 0.001, 0.5, PLANES});
    return result;
}

V3 toV3(Float3 v) {
    return {v[0], v[1], v[2]};
}

double dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

struct Measures {
    double volume = 0;
    double area = 0;
    V3 leak;  ///< The sum of the faces' area vectors: zero for a closed surface.
};

// Takes plain triangles, three vertices each. Each one adds the signed volume of the tetrahedron
// it spans with the origin, so the total is the enclosed volume only if the surface is closed. A
// face of 4.3 by 0.3 in a plane 0.15 from the origin adds 1.29 * 0.15 / 3 = 0.0645.
template <class Vertex, class Place>
Measures measure(const VertexBuffer<Vertex>& mesh, Place place) {
    Measures sum;
    for (std::size_t i = 0; i < mesh.size(); i += 3) {
        const V3 a = place(mesh[i]);
        const V3 area = cross(place(mesh[i + 1]) - a, place(mesh[i + 2]) - a) / 2;
        sum = {sum.volume + dot(a, area) / 3, sum.area + area.len(), sum.leak + area};
    }
    return sum;
}

template <class Vertex>
Measures measure(const VertexBuffer<Vertex>& mesh) {
    return measure(mesh, [](const Vertex& vertex) { return toV3(vertex.position); });
}

// Adds up the signed angles under which the edges appear from the point: a full turn gives 1 or -1
// depending on direction, a point outside gives 0. Starting from the last corner includes the
// closing edge, and needs a polygon that is not empty.
int windingNumber(const Polygon& polygon, V2 point) {
    double turn = 0;
    V2 a = polygon.points.back() - point;
    for (const V2 corner : polygon.points) {
        const V2 b = corner - point;
        turn += std::atan2(cross(a, b), dot(a, b));
        a = b;
    }
    return int(std::lround(turn / 2 / std::numbers::pi));
}

// Windings are summed, so a polygon running the other way cuts a hole (1 - 1 = 0), and where two
// overlap the point still counts as solid.
bool isSolid(const LegPhysics& physics, V2 point) {
    int winding = 0;
    for (const Polygon& polygon : physics.polygons) winding += windingNumber(polygon, point);
    return winding > 0;
}

double distanceToLines(const std::vector<Line>& lines, V2 point) {
    double nearest = 1e9;
    for (const auto& [from, to, color] : lines) {
        const double along = from == to ? 0 : dot(point - from, to - from) / distanceSq(from, to);
        nearest =
            std::min(nearest, distance(point, tovrick::math::mix(from, to, std::clamp(along, 0.0, 1.0))));
    }
    return nearest;
}

// Worked for the ring: the outer square is 2.3 wide and the inner one 1.7, so the area is 5.29 -
// 2.89 = 2.4 = 8 * WIDTH and the perimeter 9.2 + 6.8 = 16. Overlapping lines count once, by the
// length of 4 that they cover together.
TEST(GeometryGenerator, DrawsEachShapeAsOneClosedSkin) {
    const Color a = Color::red;
    const Color b = Color::blue;
    const struct {
        const char* name;
        std::vector<Line> lines;
        double profileArea;
        double perimeter;
    } cases[] = {
        {"capped", {{{0, 0}, {4, 0}, a}}, 4.3 * WIDTH, 9.2},
        {"upright", {{{0, 4}, {0, 0}, a}}, 4.3 * WIDTH, 9.2},
        {"a point", {{{1, 1}, {1, 1}, a}}, WIDTH * WIDTH, 1.2},
        {"colour change on a slope", {{{0, 0}, {4, 3}, a}, {{8, 6}, {4, 3}, b}}, 10.3 * WIDTH, 21.2},
        {"mitre", {{{0, 0}, {2, 0}, a}, {{2, 0}, {6, 3}, b}}, 7.3 * WIDTH, 15.2},
        {"overlap", {{{0, 0}, {3, 0}, a}, {{1, 0}, {4, 0}, b}, {{0, 0}, {3, 0}, b}}, 4.3 * WIDTH, 9.2},
        {"branch",
         {{{0, 0}, {2, 0}, a}, {{2, 0}, {4, 0}, b}, {{2, 0}, {2, 1}, Color::grey}},
         5.3 * WIDTH,
         11.2},
        {"ring",
         {{{0, 0}, {2, 0}, a}, {{2, 0}, {2, 2}, b}, {{2, 2}, {0, 2}, a}, {{0, 2}, {0, 0}, a}},
         8 * WIDTH,
         16},
    };
    for (const auto& [name, lines, profileArea, perimeter] : cases) {
        for (const Hand hand : {HAND_LEFT, HAND_RIGHT}) {
            SCOPED_TRACE(name);
            const Generated leg = generate(lines, hand);
            // A face that is missing, doubled, inside or turned round changes one of these.
            for (const Measures& skin : {measure(leg.ways), measure(leg.outline)}) {
                EXPECT_NEAR(skin.volume, profileArea * WIDTH, 1e-5);
                EXPECT_NEAR(skin.area, 2 * profileArea + perimeter * WIDTH, 1e-5);
                EXPECT_NEAR(skin.leak.len(), 0, 1e-5);
            }
            for (std::size_t i = 0; i < leg.ways.size(); i += 3) {
                const V3 corner = toV3(leg.ways[i].position);
                const V3 area =
                    cross(toV3(leg.ways[i + 1].position) - corner, toV3(leg.ways[i + 2].position) - corner);
                // Holds only if the normal has unit length and points to the side that the
                // triangle's winding gives.
                EXPECT_NEAR(dot(area, toV3(leg.ways[i].normal)), area.len(), 1e-5);
                // The hand picks the axis across the leg, x for left and y for right, on which
                // vertices lie at 2 - D or 2 + D.
                EXPECT_NEAR(std::abs((hand == HAND_LEFT ? corner.x : corner.y) - 2), D, 1e-6);
            }
        }
    }
}

TEST(GeometryGenerator, OutlineNormalsGrowEveryFaceAlike) {
    constexpr double growth = 0.05;
    const Generated bend = generate({{{0, 0}, {2, 0}, Color::red}, {{2, 0}, {6, 3}, Color::red}});
    const Measures grown = measure(bend.outline, [](const OutlineVertex& vertex) {
        return toV3(vertex.position) + toV3(vertex.normal) * (growth / OutlineVertex::REACH);
    });
    constexpr double width = WIDTH + 2 * growth;
    EXPECT_NEAR(grown.volume, (7 + width) * width * width, 1e-5);
}

TEST(GeometryGenerator, LeavesRoomForCubes) {
    const Generated leg = generate({{{-2, 0}, {1, 0}, Color::red}, {{1, 0}, {3, 0}, Color::blue}}, HAND_RIGHT,
                                   {{1, 0}, {3, 0}});
    // The beam is 5.3 long and each cube takes out 0.3, leaving 4.7 of four sides. Only the end at
    // -2 adds a cap, since the faces against a cube are left out.
    EXPECT_NEAR(measure(leg.ways).area, 4 * WIDTH * (5.3 - 2 * WIDTH) + WIDTH * WIDTH, 1e-5);
}

TEST(GeometryGenerator, PolygonsFillTheBeamsOfAnyGraph) {
    for (int seed = 0; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        tovrick::Random random(seed);
        std::vector<V2> nodes(7);
        for (V2& node : nodes)
            node = V2{double(random.index(6)), double(random.index(5))} * (seed % 2 ? 0.5 : 0.77);
        std::vector<Line> lines(9);
        for (Line& line : lines) {
            line = {random.randomItem(nodes), random.randomItem(nodes),
                    *Color::fromColorNumber(int(random.index(3)))};
        }
        const Generated leg = generate(lines);
        EXPECT_NEAR(measure(leg.ways).area, measure(leg.outline).area, 1e-3);
        for (int i = 0; i < 300; ++i) {
            const V2 point{random.randomBetween(-0.5, 4.5), random.randomBetween(-0.5, 3.5)};
            const double away = distanceToLines(lines, point);
            // Square caps and mitred corners reach further than D from the line, a cap's corner D
            // * sqrt(2) = 0.212, so the band from D to 2 * D is left unjudged.
            if (away > D - 1e-4 && away < 2 * D) continue;
            EXPECT_EQ(isSolid(leg.physics, point), away < D) << point.x << ", " << point.y;
        }
    }
}

// A crossing spans all heights the beam takes over the plane's width, here x from 0.85 to 1.15.
// For the slope that is 0.138 to 0.862, since its middle line moves by D each way. A beam that
// only touches the edge, as 0.7 + D = 0.85 does, makes none.
TEST(GeometryGenerator, CrossingsHoldTheSolidAcrossThePlanesWidth) {
    const double slantedHalf = D * std::numbers::sqrt2;
    const Color c = Color::red;
    const struct {
        const char* name;
        std::vector<Line> lines;
        std::vector<V2> cubes;
        std::vector<Crossing> expected;
    } cases[] = {
        {"two levels", {{{0.6, 0}, {1.4, 0}, c}, {{0.6, 2}, {1, 2}, c}}, {}, {{2, -D, D}, {2, 2 - D, 2 + D}}},
        {"ends short", {{{0.3, 0}, {0.7, 0}, c}}, {}, {}},
        {"slope", {{{0.5, 0}, {1.5, 1}, c}}, {}, {{2, 0.5 - D - slantedHalf, 0.5 + D + slantedHalf}}},
        {"colour change", {{{0.6, 0}, {1, 0}, c}, {{1, 0}, {1.4, 0}, Color::blue}}, {}, {{2, -D, D}}},
        {"intersection", {{{1, 0}, {1.1575, 0}, c}, {{1.1575, 0}, {1.5, -0.3}, c}}, {{1, 0}}, {}},
        {"mast on an intersection", {{{1, 0}, {1, 2}, c}}, {{1, 0}}, {{2, -D, 2 + D}}},
        {"mast under an intersection", {{{1, 0}, {1, -2}, c}}, {{1, 0}}, {{2, -2 - D, 0}}},
    };
    for (const auto& [name, lines, cubes, expected] : cases) {
        SCOPED_TRACE(name);
        const std::vector<Crossing> crossings = generate(lines, HAND_LEFT, cubes).physics.crossings;
        ASSERT_EQ(crossings.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(crossings[i].gridIndex, expected[i].gridIndex);
            EXPECT_NEAR(crossings[i].bottom, expected[i].bottom, 1e-9);
            EXPECT_NEAR(crossings[i].top, expected[i].top, 1e-9);
        }
    }
}

}  // namespace
}  // namespace vulo::TovrickGeometryGenerator
