#pragma once

#include <array>

#include "engine/types.h"

namespace vulo {

/// Texture coordinates of the top left, top right, bottom right and bottom left corner.
using UvQuad = std::array<V2, 4>;

inline constexpr UvQuad WHOLE_TEXTURE = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// A rectangle in model space, and the part of a texture that it shows.
struct Quad {
    Rect rect = Rect::fromSize(1);
    UvQuad uv = WHOLE_TEXTURE;
};

/// In the order of a UvQuad.
[[nodiscard]] constexpr std::array<V2, 4> cornersOf(const Rect& rect) {
    return {rect.upL(), rect.upR(), rect.dnR(), rect.dnL()};
}

}  // namespace vulo
