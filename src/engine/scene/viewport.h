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
};

}  // namespace vulo
