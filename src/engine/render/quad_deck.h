#pragma once

#include <array>
#include <vector>

#include "engine/types.h"

namespace vulo {

/// Texture coordinates of the top left, top right, bottom right and bottom left corner.
using UvQuad = std::array<V2, 4>;

inline constexpr UvQuad WHOLE_TEXTURE = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// Numbered rectangles cut from one texture. Neighbouring props of a deck are drawn in one call.
class QuadDeck {
public:
    /// Slots count from 1.
    explicit QuadDeck(int slotCount);
    virtual ~QuadDeck();

    void setTexture(TextureRef texture);
    void setUvQuad(int slot, const UvQuad& uv);
    void setRect(int slot, const Rect& rect);

    [[nodiscard]] const TextureRef& texture() const;
    [[nodiscard]] const UvQuad& uvQuad(int slot) const;
    [[nodiscard]] const Rect& rect(int slot) const;
};

}  // namespace vulo
