#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/render/quad.h"
#include "engine/types.h"

namespace vulo {

/// Numbered rectangles cut from one texture. Neighbouring props of a deck are drawn in one call.
class QuadDeck {
public:
    /// Slots count from 1; any other throws. Each starts as a unit square of the whole texture.
    explicit QuadDeck(int slotCount);
    virtual ~QuadDeck() = default;

    /// Without one the quads are plain white.
    void setTexture(TextureRef texture) { _texture = std::move(texture); }
    void setUvQuad(int slot, const UvQuad& uv) { _quads[_index(slot)].uv = uv; }
    void setRect(int slot, const Rect& rect) { _quads[_index(slot)].rect = rect; }

    [[nodiscard]] const TextureRef& texture() const { return _texture; }
    [[nodiscard]] const Quad& quad(int slot) const { return _quads[_index(slot)]; }
    [[nodiscard]] const UvQuad& uvQuad(int slot) const { return quad(slot).uv; }
    [[nodiscard]] const Rect& rect(int slot) const { return quad(slot).rect; }

private:
    [[nodiscard]] std::size_t _index(int slot) const;

    TextureRef _texture;
    std::vector<Quad> _quads;
};

}  // namespace vulo
