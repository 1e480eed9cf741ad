#pragma once

#include <algorithm>

#include "engine/types.h"

namespace vulo::detail {

/// Whole pixels, counted from the top left. The right and the bottom edge are outside.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] static PixelRect of(PixelSize size) { return {0, 0, size.width, size.height}; }

    /// Between two opposite corners. Each edge goes to its nearest pixel on its own, so rectangles
    /// that touch still do afterwards.
    [[nodiscard]] static PixelRect between(V2 a, V2 b) {
        return {_snap(std::min(a.x, b.x)), _snap(std::min(a.y, b.y)), _snap(std::max(a.x, b.x)),
                _snap(std::max(a.y, b.y))};
    }

    [[nodiscard]] int width() const { return right - left; }
    [[nodiscard]] int height() const { return bottom - top; }
    [[nodiscard]] bool isEmpty() const { return width() <= 0 || height() <= 0; }

    [[nodiscard]] bool contains(const PixelRect& other) const {
        return other.isEmpty() || clippedTo(other) == other;
    }
    [[nodiscard]] PixelRect clippedTo(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    [[nodiscard]] PixelRect joinedWith(const PixelRect& other) const {
        if (isEmpty()) return other;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend bool operator==(const PixelRect&, const PixelRect&) = default;

private:
    static int _snap(double edge) {
        // Layouts put edges on exact half pixels, where a rounding error would send the two sides of
        // a seam different ways. The tipping point is moved to where no layout aims.
        constexpr double BIAS = 0.0037;
        constexpr double FAR_OUTSIDE = 1e6;
        if (std::isnan(edge)) return 0;
        return int(tovrick::math::round(tovrick::math::clamp(edge, -FAR_OUTSIDE, FAR_OUTSIDE) + BIAS));
    }
};

}  // namespace vulo::detail
