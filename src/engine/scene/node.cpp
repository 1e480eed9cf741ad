/*
 * Works out a node's world matrix, tint and visibility through its parents, and runs the seeks
 * that animate its place, rotation and colour. Changes to the transform only mark the node as
 * moved, and the matrix is rebuilt when next asked for. Each rebuild raises a revision, by which
 * children notice that their parent has changed.
 */
#include "engine/scene/node.h"

#include <utility>

#include <glm/ext/matrix_transform.hpp>

#include "core/error.h"
#include "engine/action/scheduler.h"
#include "engine/scene/detail/transform.h"

namespace vulo {
namespace {

/// The old seek is stopped last: its callback may set the property again, or drop the node.
Action replace(Action& running, Action next) {
    // The local copy of the new action can still be returned if that callback destroys the node,
    // and the member behind running with it.
    std::exchange(running, next).stop();
    return next;
}

}  // namespace

Node::Node(Scheduler& scheduler) : _scheduler(scheduler) {}

Node::~Node() {
    // The tweens' callbacks hold this and write to its members, so none may run once the node is
    // gone.
    for (const Action* seek : {&_locSeek, &_rotSeek, &_colorSeek}) seek->cancel();
}

void Node::setParent(NodeRef parent) {
    // The walk starts at the new parent itself, so a node cannot be its own parent either. A loop
    // would make worldMatrix recurse without end.
    for (const Node* ancestor = parent.get(); ancestor; ancestor = ancestor->_parent.get()) {
        if (ancestor == this) throw tovrick::Error("A node cannot inherit from itself");
    }
    _parent = std::move(parent);
    // Two parents may stand at the same revision, so the number alone would not reveal the swap.
    _moved = true;
}

void Node::setLoc(V3 loc) {
    _loc = loc;
    _moved = true;
    // Comes after the writes, as nothing here may touch a member once the callback has run.
    replace(_locSeek, {});
}

void Node::setRot(V3 degrees) {
    _rot = degrees;
    _moved = true;
    replace(_rotSeek, {});
}

void Node::setScl(double x, double y, double z) {
    _scl = {x, y, z};
    _moved = true;
}

void Node::setPiv(V3 pivot) {
    _piv = pivot;
    _moved = true;
}

void Node::setColor(const Color& color) {
    _color = color;
    replace(_colorSeek, {});
}

void Node::setVisible(bool visible) {
    _visible = visible;
}

Action Node::seekLoc(V3 target, double seconds, Ease ease) {
    return _seekVector(_loc, _locSeek, target, seconds, ease);
}

Action Node::seekRot(V3 degrees, double seconds, Ease ease) {
    return _seekVector(_rot, _rotSeek, degrees, seconds, ease);
}

Action Node::seekColor(const Color& target, double seconds, Ease ease) {
    const auto apply = [this, start = _color, target, ease](double share) {
        _color = Color::interpolate(start, target, vulo::ease(ease, share));
    };
    return replace(_colorSeek, _scheduler.tween(seconds, apply));
}

Action Node::_seekVector(V3& property, Action& seek, V3 target, double seconds, Ease ease) {
    // The start is a copy of the present value, so a seek that replaces another sets out from
    // wherever that one had got to.
    const auto apply = [this, &property, start = property, target, ease](double share) {
        property = tovrick::math::mix(start, target, vulo::ease(ease, share));
        _moved = true;
    };
    return replace(seek, _scheduler.tween(seconds, apply));
}

const glm::mat4& Node::worldMatrix() const {
    // This call may raise the parent's revision, so it must come before the revision is read. The
    // other way round, a child could miss the change and return an old matrix.
    const glm::mat4* parentWorld = _parent ? &_parent->worldMatrix() : nullptr;
    const std::uint64_t parentRevision = _parent ? _parent->_revision : 0;
    if (_moved || parentRevision != _parentRevision) {
        _world = parentWorld ? *parentWorld * _localMatrix() : _localMatrix();
        _parentRevision = parentRevision;
        _moved = false;
        ++_revision;
    }
    return _world;
}

glm::mat4 Node::_localMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1), detail::toVec3(_loc));
    const auto turn = [&](double degrees, glm::vec3 axis) {
        if (degrees != 0) matrix = glm::rotate(matrix, float(degrees * tovrick::math::d2r), axis);
    };
    turn(_rot.z, {0, 0, 1});
    turn(_rot.y, {0, 1, 0});
    turn(_rot.x, {1, 0, 0});
    // The last factor acts first on a point. Unrotated, with loc 10, scl 2 and piv 3, x = 4 goes
    // to 10 + 2 * (4 - 3) = 12.
    return glm::translate(glm::scale(matrix, detail::toVec3(_scl)), -detail::toVec3(_piv));
}

Color Node::worldColor() const {
    return _parent ? _parent->worldColor() * _color : _color;
}

bool Node::isShown() const {
    return _visible && (!_parent || _parent->isShown());
}

V3 Node::modelToWorld(V3 point) const {
    const glm::vec4 world = worldMatrix() * glm::vec4(detail::toVec3(point), 1);
    return {world.x, world.y, world.z};
}

}  // namespace vulo
