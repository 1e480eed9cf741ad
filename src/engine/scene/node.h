#pragma once

#include <cstdint>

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

    /// Throws if that would make the node its own ancestor.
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

    [[nodiscard]] V3 loc() const { return _loc; }
    [[nodiscard]] V3 rot() const { return _rot; }
    [[nodiscard]] V3 scl() const { return _scl; }
    [[nodiscard]] const Color& color() const { return _color; }

    /// These three take all the parents in, and are never out of date.
    [[nodiscard]] const glm::mat4& worldMatrix() const;
    [[nodiscard]] Color worldColor() const;
    [[nodiscard]] bool isShown() const;

    [[nodiscard]] V3 modelToWorld(V3 point) const;

private:
    Action _seekVector(V3& property, Action& seek, V3 target, double seconds, Ease ease);
    [[nodiscard]] glm::mat4 _localMatrix() const;

    Scheduler& _scheduler;
    NodeRef _parent;

    V3 _loc;
    V3 _rot;
    V3 _scl{1, 1, 1};
    V3 _piv;
    Color _color;
    bool _visible = true;

    Action _locSeek;
    Action _rotSeek;
    Action _colorSeek;

    /// The world matrix holds until this node moves, or its parent's revision is no longer the one seen.
    mutable glm::mat4 _world{1};
    mutable std::uint64_t _revision = 0;
    mutable std::uint64_t _parentRevision = 0;
    mutable bool _moved = false;
};

}  // namespace vulo
