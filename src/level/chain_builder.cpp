/*
 * Turns a leg's polygons into closed collision outlines with a colour for each edge. The
 * constructor collects the leg's intersections as cubes; build reverses and thins a polygon, then
 * passes its edges in turn to _addEdge, which splits them at the sides of the cubes. Points and
 * colour numbers are appended in pairs, so their indices match.
 */
#include "level/chain_builder.h"

#include "core/rect.h"
#include "core/settings.h"
#include "level/intersection.h"
#include "level/leg.h"

namespace tovrick {
namespace {

using Settings::level::d;

std::vector<V2> reversedWithoutNoise(std::span<const V2> polygon) {
    constexpr double limit = Settings::physics::segmentLengthNoiseLimit;
    std::vector<V2> points;
    // Starting from the front point drops a last point that merely closes the ring: A B C A gives
    // C B A. The polygon must not be empty; one whose points all lie within the limit of the front
    // gives no points.
    V2 previous = polygon.front();
    for (std::size_t i = polygon.size(); i-- > 0;) {
        if (distanceSq(polygon[i], previous) <= limit * limit) continue;
        points.push_back(polygon[i]);
        previous = polygon[i];
    }
    return points;
}

/// Where an edge that runs toward +x passes `x`, if it does so on top of a way at height `z`.
std::optional<V2> cutAt(V2 from, V2 to, double x, double z) {
    // The epsilon at both ends keeps out cuts that would leave an edge of almost no length. Past
    // this check to.x is greater than from.x, so the division below is never by zero.
    if (from.x >= x - math::epsilon || to.x <= x + math::epsilon) return std::nullopt;
    const double y = from.y + (to.y - from.y) * (x - from.x) / (to.x - from.x);
    if (y <= z || y >= z + 2 * d) return std::nullopt;
    return V2{x, y};
}

bool liesOnCube(V2 from, V2 to, V2 centre) {
    const Rect top = Rect{-d - math::epsilon, d / 2, d + math::epsilon, d * 3 / 2} + centre;
    return from.x < to.x && top.contains(from) && top.contains(to);
}

}  // namespace

ChainBuilder::ChainBuilder(const Leg& leg) {
    for (const Intersection* intersection : leg.intersections()) {
        _cubes.push_back({intersection->getLoc(leg.gridLocation.hand),
                          intersection->colorNumber.value_or(UNKNOWN_COLOR_NUMBER)});
    }
    std::stable_sort(_cubes.begin(), _cubes.end(),
                     [](const Cube& a, const Cube& b) { return a.centre.x < b.centre.x; });
}

ColoredChain ChainBuilder::build(std::span<const V2> polygon, const Color& color) const {
    const int colorNumber = Color::toColorNumber(color).value_or(UNKNOWN_COLOR_NUMBER);
    const std::vector<V2> points = reversedWithoutNoise(polygon);
    ColoredChain chain;
    for (std::size_t i = 0; i < points.size(); ++i) {
        _addEdge(chain, i == 0 ? points.back() : points[i - 1], points[i], colorNumber);
    }
    return chain;
}

void ChainBuilder::_addEdge(ColoredChain& chain, V2 from, V2 to, int colorNumber) const {
    const auto add = [&](V2 point, int number) {
        chain.points.push_back(point);
        chain.colorNumbers.push_back(number);
        from = point;
    };
    int restColorNumber = colorNumber;
    // Skips the cubes that end at or before from.x, which works only because they are sorted by x.
    auto cube = std::partition_point(_cubes.begin(), _cubes.end(),
                                     [&](const Cube& c) { return c.centre.x + d <= from.x; });
    for (; cube != _cubes.end() && cube->centre.x - d < to.x; ++cube) {
        // An edge from x 0 to 10 over a cube at 4 with d 0.5 is cut at 3.5 in its own colour and
        // at 4.5 in the cube's, and ends at 10 in its own again.
        const auto minCut = cutAt(from, to, cube->centre.x - d, cube->centre.y);
        const auto maxCut = cutAt(from, to, cube->centre.x + d, cube->centre.y);
        if (minCut) add(*minCut, restColorNumber);
        if (maxCut) add(*maxCut, cube->colorNumber);
        // Two colours that meet on the cube leave short edges there, which cross neither of its sides.
        if (!maxCut && (minCut || liesOnCube(from, to, cube->centre))) restColorNumber = cube->colorNumber;
    }
    add(to, restColorNumber);
}

}  // namespace tovrick
