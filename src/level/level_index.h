#pragma once

#include <map>
#include <optional>
#include <unordered_map>
#include <variant>
#include <vector>

#include "level/intersection.h"
#include "level/leg.h"
#include "level/node.h"
#include "level/way.h"

namespace tovrick {

using FinishItem = std::variant<const Node*, const Intersection*>;

[[nodiscard]] V3 getLoc3d(const FinishItem& item);

/// Owns one level's graph. Its parts point at each other: a move keeps them in place, and there is no copy.
class LevelIndex {
public:
    LevelIndex() = default;
    LevelIndex(LevelIndex&&) = default;
    LevelIndex& operator=(LevelIndex&&) = default;

    Leg& addLeg(GridLocation location);
    /// In constant time. Null for a plane without a leg.
    [[nodiscard]] Leg* findLeg(GridLocation location);
    [[nodiscard]] const Leg* findLeg(GridLocation location) const;
    /// Left before right, and by rising grid index.
    [[nodiscard]] const std::map<GridLocation, Leg>& legs() const { return _legs; }
    void clearJumpTurns();

    /// The height that the death line hangs below: the catalogue's `deathZ`, else the lowest node's.
    /// It looks at every node, so ask once and keep the answer.
    [[nodiscard]] double lowestHeight(std::optional<double> deathZ = std::nullopt) const;

    std::map<GraphId, Intersection> intersections;
    std::map<GraphId, Node> nodes;
    std::map<GraphId, Way> ways;
    const Node* startNode = nullptr;  ///< Always set in an index that was read from a level.
    std::vector<FinishItem> finishItems;

private:
    struct PlaneHash {
        std::size_t operator()(GridLocation plane) const noexcept {
            return std::size_t(plane.gridIndex) * 2 + std::size_t(plane.hand);
        }
    };

    std::map<GridLocation, Leg> _legs;
    std::unordered_map<GridLocation, Leg*, PlaneHash> _legsByPlane;
};

}  // namespace tovrick
