#pragma once

#include <optional>

#include "level/graph_id.h"

namespace tovrick {

class Leg;
struct Node;

/// A straight piece to run on, between two nodes of one leg.
struct Way {
    GraphId id;
    const Leg* leg = nullptr;
    const Node* n1 = nullptr;
    const Node* n2 = nullptr;
    std::optional<int> colorNumber;  ///< Checked when the level is meshed.

    [[nodiscard]] const Node& otherNode(const Node& node) const { return &node == n1 ? *n2 : *n1; }
};

}  // namespace tovrick
