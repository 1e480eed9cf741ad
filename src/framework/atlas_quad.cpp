/*
 * Reorders and moves the texture corners of one frame, whose order says which corner of the
 * picture each belongs to. Turning and flipping only permute them.
 */
#include "framework/atlas_quad.h"

#include <utility>

#include "core/error.h"

namespace tovrick {

void AtlasQuad::setRotated() {
    if (_rotated) throw Error("Already rotated atlas quad");
    _corners = {_corners[1], _corners[2], _corners[3], _corners[0]};
    _rotated = true;
}

void AtlasQuad::flipHorizontal() {
    std::swap(_corners[0], _corners[1]);
    std::swap(_corners[2], _corners[3]);
}

void AtlasQuad::flipVertical() {
    std::swap(_corners[0], _corners[3]);
    std::swap(_corners[1], _corners[2]);
}

// Both edge vectors are taken before a corner moves, and they follow the picture even when it is
// stored turned. With a width of 0.5, x1 = 0.1 moves the left edge by 0.05.
void AtlasQuad::pad(const Rect& shares) {
    auto& [topLeft, topRight, bottomRight, bottomLeft] = _corners;
    const V2 across = topRight - topLeft;
    const V2 down = bottomLeft - topLeft;
    topLeft += across * shares.x1 + down * shares.y2;
    topRight += -across * shares.x2 + down * shares.y2;
    bottomRight += -across * shares.x2 - down * shares.y1;
    bottomLeft += across * shares.x1 - down * shares.y1;
}

double AtlasQuad::width() const {
    const V2 across = _corners[1] - _corners[0];
    return _rotated ? across.y : across.x;
}

double AtlasQuad::height() const {
    const V2 down = _corners[3] - _corners[0];
    // In a turned frame the picture's downward edge runs towards smaller x, hence the sign.
    return _rotated ? -down.x : down.y;
}

}  // namespace tovrick
