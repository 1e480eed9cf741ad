#pragma once

#include "engine/types.h"

namespace vulo {

/// The part of the window, or of a frame buffer, that a layer draws into.
struct Viewport {
    /// In pixels from the top left.
    Rect area;
    /// The units that a 2D layer spans across the area, with the origin in the middle and y up.
    V2 scale;
    /// Scrolls the picture; the area is 2 wide and 2 high in these units.
    V2 offset;

    /// Between window pixels and clip space, where the area runs from -1 to 1 with y up.
    [[nodiscard]] constexpr V2 clipToPixel(V2 clip) const {
        return area.dnL() + V2{1 + clip.x, 1 - clip.y} * area.size() / 2;
    }
    [[nodiscard]] constexpr V2 pixelToClip(V2 pixel) const {
        const V2 share = (pixel - area.dnL()) / area.size();
        return {2 * share.x - 1, 1 - 2 * share.y};
    }
};

}  // namespace vulo
