#pragma once

#include "engine/render/quad_deck.h"

namespace tovrick {

/// Where the four corners of a frame lie in its atlas's texture, from the picture's top left clockwise.
class AtlasQuad {
public:
    explicit AtlasQuad(const vulo::UvQuad& corners) : _corners(corners) {}

    /// For a frame that is stored a quarter turn clockwise. Throws the second time.
    void setRotated();
    void flipHorizontal();
    void flipVertical();
    /// Moves the left, bottom, right and top edge inward by these shares of the width or height.
    void pad(const Rect& shares);

    /// Along the picture's own edges, in texture coordinates.
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    [[nodiscard]] const vulo::UvQuad& corners() const { return _corners; }

private:
    vulo::UvQuad _corners;
    bool _rotated = false;
};

}  // namespace tovrick
