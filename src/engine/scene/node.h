#pragma once

#include <glm/mat4x4.hpp>

#include "engine/action/action.h"
#include "engine/action/ease.h"
#include "engine/types.h"

namespace vulo {

/// A place in the scene graph. Its transform, tint and visibility apply inside its parent's:
/// world = parent T(loc) Rz Ry Rx S(scl) T(-piv).
/// Setting or seeking a property stops a seek of it that is still running.
class Node {
public:
    explicit Node(Scheduler& scheduler);
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    void setParent(NodeRef parent);

    void setLoc(V3 loc);
    void setLoc(V2 loc) { setLoc(V3{loc.x, loc.y, 0}); }
    void setLoc(double x, double y, double z = 0) { setLoc(V3{x, y, z}); }
    /// Degrees about x, y and z.
    void setRot(V3 degrees);
    void setScl(double x, double y, double z = 1);
    void setPiv(V3 pivot);
    /// Multiplies everything below, channel by channel.
    void setColor(const Color& color);
    void setVisible(bool visible);

    Action seekLoc(V3 target, double seconds, Ease ease = Ease::Smooth);
    Action seekRot(V3 degrees, double seconds, Ease ease = Ease::Smooth);
    Action seekColor(const Color& target, double seconds, Ease ease = Ease::Smooth);

    [[nodiscard]] V3 loc() const;
    [[nodiscard]] V3 rot() const;
    [[nodiscard]] V3 scl() const;
    [[nodiscard]] const Color& color() const;

    /// These three take all the parents in, and are never out of date.
    [[nodiscard]] const glm::mat4& worldMatrix() const;
    [[nodiscard]] Color worldColor() const;
    [[nodiscard]] bool isShown() const;

    [[nodiscard]] V3 modelToWorld(V3 point) const;
};

}  // namespace vulo
