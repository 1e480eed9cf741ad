#pragma once

#include "engine/scene/node.h"

namespace vulo {

/// A perspective view down the node's own -z, with y up.
class Camera : public Node {
public:
    using Node::Node;

    /// From the bottom of the picture to its top.
    void setFieldOfView(double degrees);
};

}  // namespace vulo
