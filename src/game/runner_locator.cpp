/*
 * Answers questions about a runner's place in a level's graph: where the run starts, whether a
 * passed grid line brings a turn, and whether a stretch of path crosses a finish. For a finish,
 * each item is first mapped to a point on the runner's plane, and the path is then tested against
 * that point. Nothing is kept between calls.
 */
#include "game/runner_locator.h"

#include "core/error.h"
#include "game/turn_geometry.h"
#include "level/level_index.h"

namespace tovrick::RunnerLocator {
namespace {

constexpr double WAY_WIDTH = 2 * Settings::level::d;

/// Where a finish item lies for a runner on that plane, if it can be reached there at all.
std::optional<V2> finishLocOn(GridLocation plane, const Intersection& crossing) {
    if (crossing.getLeg(plane.hand).gridLocation != plane) return std::nullopt;
    return crossing.getLoc(plane.hand);
}

std::optional<V2> finishLocOn(GridLocation plane, const Node& node) {
    const GridLocation nodePlane = node.getLeg().gridLocation;
    if (nodePlane == plane) return node.getLoc();
    // A node on another plane of the same hand never counts; only a plane of the other hand is
    // tried below.
    if (nodePlane.hand == plane.hand) return std::nullopt;

    const V2 loc = node.getLoc();
    // The node must lie where the two planes cross. For a runner on grid index 7 and a node on
    // index 3, the node's x has to be within the width of world position 7, and the finish then
    // lies at world position 3 on the runner's plane, at the node's height.
    if (!math::withinRadius(Geometry::gridIndexToWorld(plane.gridIndex), loc.x, WAY_WIDTH))
        return std::nullopt;
    return V2{Geometry::gridIndexToWorld(nodePlane.gridIndex), loc.y};
}

std::optional<V2> findFinishPosition(V2 finish, V2 from, V2 to) {
    // Without movement in x nothing is passed, and the division below would be by zero.
    if (from.x == to.x || !math::between(finish.x, from.x, to.x)) return std::nullopt;
    const V2 south = from.x < to.x ? from : to;
    const V2 north = from.x < to.x ? to : from;
    // The path's height at the finish is found on the straight line. From (0, 2) to (4, 4) with a
    // finish at (1, 2), a quarter of the way gives (1, 2.5), which is above and counts.
    const V2 position = south + (finish.x - south.x) / (north.x - south.x) * (north - south);
    return position.y > finish.y ? std::optional(position) : std::nullopt;
}

}  // namespace

Geometry::Placement getStartInfo(const LevelIndex& level) {
    if (!level.startNode) throw Error("The level's start names no node");
    const GridLocation plane = level.startNode->getLeg().gridLocation;
    return {level.startNode->getLoc(), plane, Geometry::northForHand(plane.hand)};
}

std::optional<Turn> turnCallback(int passedGridIndex, GridLocation currentGridLocation, double z,
                                 Direction currentDir, Tilt inputTilt, const LevelIndex& level) {
    const Leg* leg = level.findLeg(currentGridLocation);
    if (!leg) return std::nullopt;
    return TurnGeometry::checkForAndPassTurn(passedGridIndex, *leg, z, currentDir, inputTilt);
}

std::optional<FinishCrossing> finishCallback(V2 oldPosition, V2 newPosition, GridLocation currentGridLocation,
                                             const LevelIndex& level) {
    // The order is that of the level's list, not that along the path.
    for (const FinishItem& item : level.finishItems) {
        const auto loc =
            std::visit([&](auto* place) { return finishLocOn(currentGridLocation, *place); }, item);
        if (!loc) continue;
        if (const auto position = findFinishPosition(*loc, oldPosition, newPosition)) {
            return FinishCrossing{*position, *loc, currentGridLocation};
        }
    }
    return std::nullopt;
}

}  // namespace tovrick::RunnerLocator
