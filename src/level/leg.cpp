/*
 * Files intersections and jump turns under the grid index of the leg across, so that a query by
 * index is one hash lookup that returns a view of the stored list.
 */
#include "level/leg.h"

#include "core/geometry.h"
#include "level/intersection.h"

namespace tovrick {
namespace {

// The result views the map's own vector: adding to that list or clearing the map can leave it
// dangling.
template <class T>
std::span<const T> filedUnder(const std::unordered_map<int, std::vector<T>>& lists, int gridIndex) {
    const auto found = lists.find(gridIndex);
    return found == lists.end() ? std::span<const T>() : found->second;
}

}  // namespace

void Leg::addIntersection(const Intersection& intersection) {
    const Leg& other = intersection.getLeg(Geometry::otherHand(gridLocation.hand));
    _intersections.push_back(&intersection);
    _intersectionsByIndex[other.gridLocation.gridIndex].push_back(&intersection);
}

void Leg::addJumpTurn(const Leg& toLeg, double y) {
    _jumpTurns[toLeg.gridLocation.gridIndex].push_back({&toLeg, y});
}

std::span<const Intersection* const> Leg::getIntersectionsForIndex(int gridIndex) const {
    return filedUnder(_intersectionsByIndex, gridIndex);
}

std::span<const JumpTurn> Leg::getJumpTurnsForIndex(int gridIndex) const {
    return filedUnder(_jumpTurns, gridIndex);
}

}  // namespace tovrick
