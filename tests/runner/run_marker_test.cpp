/*
 * Checks the coloured trail that is painted on the ways below the runner. Ways are laid as chains
 * of segments, each move asks RunMarkerSegmentsFinder what lies between the old and the new
 * position, and RunMarker turns the answer into quads. The tests read those quads back from the
 * vertex bytes of the finished and the current mesh, reduced to boxes with a colour. The last
 * fixture draws real pixels instead, for what only a picture can show.
 */
#include "runner/run_marker.h"

#include <cstring>

#include <gtest/gtest.h>

#include "support/matchers.h"
#include "support/stage.h"

namespace tovrick::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int GREEN = 1;
constexpr int RED = 2;
// Positions are pairs of a distance along the plane and a height, so the first number means x in
// this plane and y in the other.
constexpr GridLocation ALONG_X = {Hand::Right, 0};
/// Crosses ALONG_X at x = 2.
constexpr GridLocation ALONG_Y = {Hand::Left, 4};

/// The box round a quad of the trail.
struct Quad {
    V3 min;
    V3 max;
    vulo::Rgba8 color;

    // Positions may differ by rounding, but colours are compared as the bytes that go into the
    // mesh.
    friend bool operator==(const Quad& a, const Quad& b) {
        return gap(a.min, b.min) < 1e-5 && gap(a.max, b.max) < 1e-5 && a.color == b.color;
    }
    friend void PrintTo(const Quad& quad, std::ostream* out) {
        *out << testing::PrintToString(std::tuple(quad.min, quad.max, quad.color));
    }
};

Quad quad(V3 min, V3 max, const Color& color = Color::green) {
    return {min, max, vulo::toRgba8(color)};
}

// A stretch along x that is level, with half the trail's width of 0.3 on either side of y = 0.
Quad flat(double fromX, double toX, double z = 0, const Color& color = Color::green) {
    return quad({fromX, -0.15, z}, {toX, 0.15, z}, color);
}

// Six vertices in a row, two triangles, make one quad; the first opens a new box and the others
// widen it. A box does not tell which way a slope runs. The bytes are copied into a vertex because
// they need not be aligned for one.
std::vector<Quad> quadsOf(const vulo::Mesh& mesh) {
    std::vector<Quad> quads;
    for (std::size_t i = 0; i < mesh.vertexCount(); ++i) {
        RunMarkerVertex vertex{};
        std::memcpy(&vertex, &mesh.bytes()[i * sizeof vertex], sizeof vertex);
        const V3 p = {vertex.position[0], vertex.position[1], vertex.position[2]};
        if (i % 6 == 0) quads.push_back({p, p, vertex.color});
        auto& [min, max, color] = quads.back();
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    return quads;
}

struct Trail : testing::Test {
    explicit Trail(AppOptions options = {}) : stage(std::move(options)) {}

    void addWay(V2 left, V2 right, int color = GREEN, GridLocation plane = ALONG_X,
                ChainOptions options = {}) {
        // A slab 0.3 thick: along the top from left to right, then back along the underside. Each
        // of the four sides gets the same colour.
        const std::array points = {left, right, right - V2{0, 0.3}, left - V2{0, 0.3}};
        segments.addChain(points, std::array{color, color, color, color}, plane, options);
    }
    /// One drawn frame.
    void moveTo(V2 to, GridLocation toPlane = ALONG_X) {
        RunMarkerSegmentsFinder::getSegmentInfo(to, toPlane, position, plane, segments, info);
        marker.updateFromSegmentInfo(info);
        position = to;
        plane = toPlane;
    }
    void runTo(V2 to, int frames = 37) {
        const V2 from = position;
        for (int i = 1; i <= frames; ++i) moveTo(math::mix(from, to, double(i) / frames), plane);
    }
    void startAt(V2 at) {
        marker.reset();
        position = at;
        plane = ALONG_X;
    }

    /// All of it that has an area.
    std::vector<Quad> painted() const {
        auto quads = quadsOf(marker.finishedMesh());
        std::ranges::copy(quadsOf(marker.currentMesh()), std::back_inserter(quads));
        std::erase_if(quads, [](const Quad& q) { return q.min.x == q.max.x || q.min.y == q.max.y; });
        return quads;
    }

    Stage stage;
    RunMarker marker{stage.app.framework, *stage.layer};
    SegmentHolder segments;
    SegmentInfo info;
    V2 position;
    GridLocation plane = ALONG_X;
};

TEST_F(Trail, GrowsOneQuadForEachSegmentAndDirection) {
    addWay({-1, 0}, {4, 0});
    addWay({4, 0}, {8, 2}, RED);
    runTo({3, 0});
    EXPECT_THAT(quadsOf(marker.finishedMesh()), IsEmpty());
    EXPECT_THAT(quadsOf(marker.currentMesh()), ElementsAre(flat(0, 3)));

    // The runner is above the ramp on the way, yet the trail has the ramp's height: 0 at x = 4 and
    // 1 at x = 6. Turning back starts a new quad on top of the old one.
    runTo({6, 1});
    runTo({5, 0.5});
    EXPECT_THAT(painted(), ElementsAre(flat(0, 4), quad({4, -0.15, 0}, {6, 0.15, 1}, Color::red),
                                       quad({5, -0.15, 0.5}, {6, 0.15, 1}, Color::red)));
    marker.reset();
    EXPECT_THAT(painted(), IsEmpty());
}

// The runner stays at height 0. The way at 0.25 has its underside at -0.05 and is painted; the one
// at 0.35 has it at 0.05 and is not. One big step must give the same quads as 37 small ones, and
// the way back the same in reverse order.
TEST_F(Trail, PaintsTheHighestSurfaceBelowTheRunnerAndLeavesGapsBare) {
    addWay({0, -9}, {5, -9});
    addWay({1, 0.25}, {2, 0.25}, RED);
    addWay({3, 0.35}, {4, 0.35}, RED);  // Overhead.
    addWay({6, 0}, {9, 0});
    const std::vector northward = {flat(0.5, 1, -9), flat(1, 2, 0.25, Color::red), flat(2, 5, -9),
                                   flat(6, 7)};
    for (const int frames : {1, 37}) {
        startAt({0.5, 0});
        runTo({7, 0}, frames);
        EXPECT_EQ(painted(), northward);
        startAt({7, 0});
        runTo({0.5, 0}, frames);
        EXPECT_EQ(painted(), std::vector(northward.rbegin(), northward.rend()));
    }
}

// The turn is made at 1.95, short of the crossing at 2, but the strip is drawn on to 2.15 to fill
// the square. Towards positive y the new strip begins at the square's edge, 0.15; the other way it
// begins in the middle, at 0.
TEST_F(Trail, ATurnCoversItsCrossing) {
    addWay({-1, 0}, {2.15, 0});
    addWay({-5, 0}, {5, 0}, RED, ALONG_Y);
    const struct {
        double sign;
        Quad afterTurn;
    } cases[] = {
        {1, quad({1.85, 0.15, 0}, {2.15, 1, 0}, Color::red)},
        {-1, quad({1.85, -1, 0}, {2.15, 0, 0}, Color::red)},
    };
    for (const auto& [sign, afterTurn] : cases) {
        startAt({});
        runTo({1.95, 0});
        moveTo({sign * 0.05, 0}, ALONG_Y);
        runTo({sign, 0});
        EXPECT_THAT(painted(), ElementsAre(flat(0, 2.15), afterTurn));
    }
}

// The piece added for the turn follows the slope of -0.5, so at x = 2.15 it is at -1.075.
TEST_F(Trail, ATurnOverASlopeStaysOnTheSlope) {
    addWay({0, 0}, {4, -2});
    runTo({1.95, 0});
    moveTo({0.05, 0}, ALONG_Y);
    EXPECT_THAT(painted(), ElementsAre(quad({0, -0.15, -1.075}, {2.15, 0.15, 0})));
}

TEST_F(Trail, ATurnOverAGapPaintsNoAir) {
    addWay({0, 0}, {1, 0});
    addWay({0, 3}, {4, 3});
    runTo({1.95, 0});
    moveTo({0.05, 0}, ALONG_Y);
    EXPECT_THAT(painted(), ElementsAre(flat(0, 1)));
}

TEST_F(Trail, OverACrossingWayItLiesOnThatWaysOwnTop) {
    addWay({1.85, -1}, {2.15, -1}, GREEN, ALONG_X, {.isPerp = true});
    addWay({-1, -1.5}, {1, -0.5}, RED, ALONG_Y);
    runTo({2.05, 0});
    EXPECT_THAT(painted(), ElementsAre(quad({1.85, -0.15, -1.075}, {2.05, 0.15, -0.925}, Color::red)));
    startAt({3, 0});
    runTo({1, 0});
    EXPECT_THAT(painted(), ElementsAre(quad({1.85, -0.15, -1.075}, {2.15, 0.15, -0.925}, Color::red)));
}

TEST_F(Trail, GrowsBeyondTenThousandQuads) {
    addWay({-1, 0}, {2, 0});
    // The target flips between 1 and 0, so each frame reverses the direction and needs a quad of
    // its own.
    for (int frame = 0; frame < 10100; ++frame) moveTo({1 - position.x, 0});
    EXPECT_EQ(painted().size(), 10100);
}

TEST_F(Trail, ASurfaceOutsideThePaletteIsAnError) {
    addWay({-1, 0}, {2, 0}, 77);
    EXPECT_THAT([&] { moveTo({1, 0}); }, Fails("No color found for run marker"));
}

struct TrailOnScreen : Trail {
    TrailOnScreen() : Trail({.facts = desktop({480, 270}), .rasterise = true}) {}
};

// The surface is at exactly the height of the trail, which must still win at every sampled point.
// The short fade out has to replace the long fade in, or some red would be left after five frames.
TEST_F(TrailOnScreen, ShowsItsFullColourOverTheWayAndFadesWithoutATrace) {
    addWay({-60, 0}, {60, 0}, RED);
    startAt({-50, 0});  // Far behind the camera.
    runTo({4, 0});
    stage.addSurface({{{-9, -1, 0}, {9, -1, 0}, {9, 1, 0}, {-9, 1, 0}}}, Color::blue);
    stage.app.frames();
    for (const double x : {-1.0, 0.0, 3.5}) EXPECT_THAT(stage.colorAt({x, 0, 0}), Near(Color::red, 0.01));

    marker.fade(0, 1, 5);
    marker.fade(1, 0, 0.03);
    stage.app.frames(5);
    EXPECT_THAT(stage.colorAt({}), Near(Color::blue, 0.01));
}

}  // namespace
}  // namespace tovrick::test
