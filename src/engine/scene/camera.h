#pragma once

#include "engine/scene/node.h"

namespace vulo {

/// A perspective view down the node's own -z, with y up.
class Camera : public Node {
public:
    /// What is nearer or further is not drawn. Between them, the depth buffer tells apart surfaces
    /// that are a thousandth of a unit apart at a distance of 40.
    static constexpr double NEAR_PLANE = 0.25;
    static constexpr double FAR_PLANE = 1000;

    using Node::Node;

    /// From the bottom of the picture to its top.
    void setFieldOfView(double degrees) { _fieldOfView = degrees; }

    /// From the world to clip space, for a picture of that width over height.
    [[nodiscard]] glm::mat4 viewProjection(double aspectRatio) const;

private:
    double _fieldOfView = 60;
};

}  // namespace vulo
