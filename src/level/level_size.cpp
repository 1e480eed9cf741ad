#include "level/level_size.h"

#include "core/error.h"
#include "core/geometry.h"
#include "level/level_index.h"

namespace tovrick {
namespace {

/// In units of length. A long level takes about a hundredth of it.
constexpr double BUDGET = 2'000'000;
/// A crossing block takes as much memory as this many units.
constexpr double BLOCK_COST = 8;

}  // namespace

void checkLevelSize(const LevelIndex& index) {
    std::array<std::vector<double>, 2> planes;
    for (const auto& [location, leg] : index.legs()) {
        planes[int(location.hand)].push_back(Geometry::gridIndexToWorld(location.gridIndex));
    }
    double cost = 0;
    for (const auto& [id, way] : index.ways) {
        const V2 a = way.n1->getLoc();
        const V2 b = way.n2->getLoc();
        const auto& across = planes[int(Geometry::otherHand(way.leg->gridLocation.hand))];
        const auto crossed = std::upper_bound(across.begin(), across.end(), std::max(a.x, b.x)) -
                             std::lower_bound(across.begin(), across.end(), std::min(a.x, b.x));
        cost += std::abs(b.x - a.x) + double(crossed) * BLOCK_COST;
        if (cost > BUDGET) throw Error("The level's ways are too long, from way '{}' on", toText(id));
    }
}

}  // namespace tovrick
