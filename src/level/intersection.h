#pragma once

#include <array>
#include <optional>
#include <utility>

#include "core/grid.h"
#include "core/vector.h"
#include "level/graph_id.h"

namespace tovrick {

class Leg;
struct Node;

/// Where a left and a right leg meet at one height, and the runner may turn.
class Intersection {
public:
    Intersection(GraphId graphId, double height, const Leg& left, const Leg& right)
        : id(std::move(graphId)), z(height), _legs{&left, &right} {}

    /// There is one node for each hand: a later one takes the earlier one's place.
    void setNode(Hand hand, const Node* node) { _nodes[int(hand)] = node; }

    [[nodiscard]] const Leg& getLeg(Hand hand) const { return *_legs[int(hand)]; }
    /// Null where no node of that hand is bound here.
    [[nodiscard]] const Node* getNodeForHand(Hand hand) const { return _nodes[int(hand)]; }
    /// Throws for a node that is not bound here.
    [[nodiscard]] Hand getHandForNode(const Node& node) const;
    [[nodiscard]] const Leg& getLegForNode(const Node& node) const { return getLeg(getHandForNode(node)); }

    /// On the plane of its leg of that hand.
    [[nodiscard]] V2 getLoc(Hand hand) const;
    [[nodiscard]] V2 getLocForNode(const Node& node) const { return getLoc(getHandForNode(node)); }
    [[nodiscard]] V3 getLoc3d() const;

    /// Whether a way leaves in that direction. One that goes straight up or down leaves in none.
    [[nodiscard]] bool hasWayForDir(Direction dir) const;

    GraphId id;
    double z;
    std::optional<int> colorNumber;  ///< Checked when the level is meshed.

private:
    std::array<const Leg*, 2> _legs;
    std::array<const Node*, 2> _nodes{};
};

}  // namespace tovrick
