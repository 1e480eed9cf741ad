#pragma once

#include "engine/scene/node.h"

namespace vulo {

/// Clips props to a rectangle that moves with this node, and scrolls with their layer.
class Scissor : public Node {
public:
    Scissor(Scheduler& scheduler, const Rect& rect) : Node(scheduler), _rect(rect) {}

    [[nodiscard]] const Rect& rect() const { return _rect; }

private:
    Rect _rect;
};

}  // namespace vulo
