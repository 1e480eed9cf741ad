#include "engine/geometry/detail/crossings.h"

#include <limits>
#include <map>
#include <tuple>

namespace vulo::geometry {
namespace {

using TovrickGeometryGenerator::Crossing;

/// A beam that ends on the edge of a plane's width does not reach into it.
constexpr double GRAZE = 1e-6;
/// The space that is taken above a beam while changing planes onto it.
constexpr double HEADROOM = 1.5;

/// The heights that an outline takes between two values of x, which it must reach between.
Crossing slice(const Ring& outline, int gridIndex, double left, double right) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Crossing crossing{gridIndex, infinity, -infinity};
    const auto include = [&](double y) {
        crossing.bottom = std::min(crossing.bottom, y);
        crossing.top = std::max(crossing.top, y);
    };
    V2 a = outline.back();
    for (const V2 b : outline) {
        if (left <= b.x && b.x <= right) include(b.y);
        for (const double x : {left, right}) {
            if ((a.x < x) != (b.x < x)) include(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
        }
        a = b;
    }
    return crossing;
}

std::vector<Crossing> sliceBeams(const Beams& beams, const LegInput& input) {
    const auto planes = input.perpendicularGridIndexes;
    const double reach = input.delta - GRAZE;
    std::vector<Crossing> slices;
    for (const Beam& beam : beams.list) {
        const Rect bounds = boundsOf(beam.outline);
        auto plane = std::upper_bound(planes.begin(), planes.end(), (bounds.x1 - reach) / input.gridSize);
        for (; plane != planes.end() && *plane * input.gridSize - reach < bounds.x2; ++plane) {
            const double x = *plane * input.gridSize;
            slices.push_back(slice(beam.outline, *plane, x - input.delta, x + input.delta));
        }
    }
    return slices;
}

std::vector<Crossing> merged(std::vector<Crossing> slices, double limit) {
    std::sort(slices.begin(), slices.end(), [](const Crossing& a, const Crossing& b) {
        return std::tie(a.gridIndex, a.bottom) < std::tie(b.gridIndex, b.bottom);
    });
    std::vector<Crossing> crossings;
    for (const Crossing& next : slices) {
        Crossing* last = crossings.empty() ? nullptr : &crossings.back();
        if (last && last->gridIndex == next.gridIndex && next.bottom <= last->top + limit) {
            last->top = std::max(last->top, next.top);
        } else {
            crossings.push_back(next);
        }
    }
    return crossings;
}

/// Whether the crossing's top is that of a cube. The other leg has a way of its own there.
bool endsAtCube(const Crossing& crossing, const std::multimap<int, double>& cubeTops, double limit) {
    const auto [first, last] = cubeTops.equal_range(crossing.gridIndex);
    return std::any_of(first, last,
                       [&](const auto& cube) { return std::abs(cube.second - crossing.top) < limit; });
}

}  // namespace

std::vector<Crossing> findCrossings(const Beams& beams, const LegInput& input) {
    const double limit = input.physicsRoundingLimit;
    std::multimap<int, double> cubeTops;
    for (const V2 centre : input.intersectionPoints) {
        cubeTops.emplace(int(std::lround(centre.x / input.gridSize)), centre.y + input.delta);
    }
    const std::vector<Crossing> solids = merged(sliceBeams(beams, input), limit);

    std::vector<Crossing> crossings;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        Crossing crossing = solids[i];
        if (endsAtCube(crossing, cubeTops, limit)) {
            // A block flush with the other leg's way would be a wall across it. A beam that falls away
            // hangs below the cube, though, and that counts if it is deep or something can pass close under.
            const double hang = crossing.top - 2 * input.delta - crossing.bottom;
            const bool overAnother = i > 0 && solids[i - 1].gridIndex == crossing.gridIndex &&
                                     crossing.bottom - solids[i - 1].top < HEADROOM;
            if (hang < (overAnother ? limit : input.delta)) continue;
            crossing.top -= input.delta;
        }
        if (crossing.top - crossing.bottom >= limit) crossings.push_back(crossing);
    }
    return crossings;
}

}  // namespace vulo::geometry
