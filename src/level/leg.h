#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "core/grid.h"

namespace tovrick {

class Intersection;
class Leg;
struct Way;

/// A way of the other hand that passes through a leg's plane with no intersection.
struct JumpTurn {
    const Leg* leg = nullptr;  ///< The leg that the way belongs to.
    double y = 0;              ///< The height of the way's top.
};

/// All that lies in one upright plane. The lookups by grid index take constant time and allocate nothing.
class Leg {
public:
    explicit Leg(GridLocation location) : gridLocation(location) {}

    /// The intersection must know both its legs.
    void addIntersection(const Intersection& intersection);
    void addJumpTurn(const Leg& toLeg, double y);
    void clearJumpTurns() { _jumpTurns.clear(); }

    /// In the order of the level file.
    [[nodiscard]] std::span<const Intersection* const> intersections() const { return _intersections; }
    /// Those shared with the other hand's leg of that grid index, in the order of the level file.
    [[nodiscard]] std::span<const Intersection* const> getIntersectionsForIndex(int gridIndex) const;
    /// Those onto the other hand's leg of that grid index, in the order they were added.
    [[nodiscard]] std::span<const JumpTurn> getJumpTurnsForIndex(int gridIndex) const;

    GridLocation gridLocation;
    std::vector<const Way*> ways;  ///< In the order of the level file.

private:
    std::vector<const Intersection*> _intersections;
    std::unordered_map<int, std::vector<const Intersection*>> _intersectionsByIndex;
    std::unordered_map<int, std::vector<JumpTurn>> _jumpTurns;
};

}  // namespace tovrick
