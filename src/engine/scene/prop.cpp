/*
 * Lets a prop draw either a deck's quad or a mesh, each setter dropping the other's source.
 */
#include "engine/scene/prop.h"

#include "engine/render/quad_deck.h"

namespace vulo {

void Prop::setQuad(QuadDeckRef deck, int slot) {
    // A bad slot throws now, not in the middle of a frame.
    if (deck) static_cast<void>(deck->quad(slot));
    // Nothing has been changed when the check above throws, so the prop keeps what it had.
    _deck = std::move(deck);
    _slot = slot;
    _mesh.reset();
}

void Prop::setMesh(MeshRef mesh) {
    _mesh = std::move(mesh);
    _deck.reset();
}

QuadRun Prop::quads() const {
    if (!_deck) return {};
    const Quad& quad = _deck->quad(_slot);
    return {.quads = {&quad, 1},
            .bounds = quad.rect,
            .textures = _textures.empty() ? std::span(&_deck->texture(), 1) : textures()};
}

std::optional<Rect> Prop::hitRect() const {
    // Bounds win over the quad, and their z is dropped.
    if (_bounds) return Rect{_bounds->min.x, _bounds->min.y, _bounds->max.x, _bounds->max.y};
    if (_deck) return _deck->rect(_slot);
    return std::nullopt;
}

}  // namespace vulo
