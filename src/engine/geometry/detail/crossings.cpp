#include "engine/geometry/detail/crossings.h"

#include <limits>
#include <map>
#include <tuple>

namespace vulo::geometry {
namespace {

using TovrickGeometryGenerator::Crossing;

/// A beam that ends on the edge of a plane's width does not reach into it.
constexpr double GRAZE = 1e-6;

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

}  // namespace

std::vector<Crossing> findCrossings(const Beams& beams, const LegInput& input) {
    std::multimap<int, double> cubeHeights;
    for (const V2 centre : input.intersectionPoints) {
        cubeHeights.emplace(int(std::lround(centre.x / input.gridSize)), centre.y);
    }
    std::vector<Crossing> crossings = merged(sliceBeams(beams, input), input.physicsRoundingLimit);
    // At an intersection the other leg has a way of its own, and a block flush with it would be a
    // wall across that way. Only what stands on top of the cube is in the way.
    for (Crossing& crossing : crossings) {
        const auto [first, last] = cubeHeights.equal_range(crossing.gridIndex);
        for (auto cube = first; cube != last; ++cube) {
            const double height = cube->second;
            if (crossing.bottom <= height && height <= crossing.top) crossing.bottom = height + input.delta;
        }
    }
    std::erase_if(crossings,
                  [&](const Crossing& c) { return c.top - c.bottom < input.physicsRoundingLimit; });
    return crossings;
}

}  // namespace vulo::geometry
