#pragma once

#include <optional>
#include <vector>

#include "core/grid.h"
#include "core/vector.h"
#include "level/graph_id.h"

namespace tovrick {

class Intersection;
class Leg;
struct Way;

/// An end of ways. It is free, with a place of its own, or bound to an intersection.
struct Node {
    GraphId id;
    std::optional<V2> loc;
    const Intersection* intersection = nullptr;
    std::vector<const Way*> ways;

    [[nodiscard]] bool hasIntersection() const { return intersection != nullptr; }
    /// On the plane of its leg.
    [[nodiscard]] V2 getLoc() const;

    /// These throw for a free node that no way uses: it belongs to no leg.
    [[nodiscard]] const Leg& getLeg() const;
    [[nodiscard]] Hand getHand() const;
    [[nodiscard]] V3 getLoc3d() const;
};

}  // namespace tovrick
