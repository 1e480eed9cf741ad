/*
 * Holds a rectangle as two opposite corners, and moves, scales, joins and snaps it. The arithmetic
 * operators all come down to two, the sum and the product with a vector, which treat both corners
 * alike. Nothing here sorts the corners, so callers must keep them in order.
 */
#pragma once

#include <algorithm>

#include "core/vector.h"

namespace tovrick {

/// An upright rectangle from its lower left (x1, y1) to its upper right corner (x2, y2).
struct Rect {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    // Takes the corners as they come: (3, 0) and (1, 2) give a width of -2, and a rectangle that
    // contains no point.
    [[nodiscard]] static constexpr Rect fromV2s(V2 a, V2 b) { return {a.x, a.y, b.x, b.y}; }
    /// Centred on the origin.
    [[nodiscard]] static constexpr Rect fromSize(V2 size) { return fromV2s(-size / 2, size / 2); }
    [[nodiscard]] static constexpr Rect fromSize(double width, double height) {
        return fromSize(V2{width, height});
    }
    [[nodiscard]] static constexpr Rect fromSize(double side) { return fromSize(side, side); }
    [[nodiscard]] static constexpr Rect fromCenterAndSize(V2 center, double width, double height) {
        // Centred on the origin first, then moved: a size of 4 by 2 around (5, 1) runs from (3, 0)
        // to (7, 2).
        return fromSize(width, height) + center;
    }

    [[nodiscard]] constexpr double width() const { return x2 - x1; }
    [[nodiscard]] constexpr double height() const { return y2 - y1; }
    [[nodiscard]] constexpr V2 size() const { return {width(), height()}; }

    [[nodiscard]] constexpr V2 dnL() const { return {x1, y1}; }
    [[nodiscard]] constexpr V2 dnR() const { return {x2, y1}; }
    [[nodiscard]] constexpr V2 upL() const { return {x1, y2}; }
    [[nodiscard]] constexpr V2 upR() const { return {x2, y2}; }

    /// The edges are inside.
    [[nodiscard]] constexpr bool contains(V2 p) const {
        return x1 <= p.x && p.x <= x2 && y1 <= p.y && p.y <= y2;
    }
    // The smallest rectangle around both. A default Rect is the point at the origin, so joining
    // onto one draws the origin in.
    [[nodiscard]] constexpr Rect expandedByRect(const Rect& other) const {
        return {std::min(x1, other.x1), std::min(y1, other.y1), std::max(x2, other.x2),
                std::max(y2, other.y2)};
    }

    constexpr Rect& addV2(V2 offset) { return *this = *this + offset; }
    Rect& snapToUnit(double unit) {
        // Each edge snaps by itself, so the size can change: with a unit of 1, edges at 0.4 and
        // 1.6 go to 0 and 2, while 0.1 and 0.3 both fall to 0.
        for (double* edge : {&x1, &y1, &x2, &y2}) *edge = math::snapToUnit(*edge, unit);
        return *this;
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
    friend constexpr Rect operator+(const Rect& r, V2 v) { return fromV2s(r.dnL() + v, r.upR() + v); }
    // Scales from the origin, not from the centre, so the place changes with the size: (1, 1, 3,
    // 3) times 2 is (2, 2, 6, 6). A negative factor leaves the corners in the wrong order.
    friend constexpr Rect operator*(const Rect& r, V2 v) { return fromV2s(r.dnL() * v, r.upR() * v); }
    friend constexpr Rect operator-(const Rect& r, V2 v) { return r + -v; }
    friend constexpr Rect operator/(const Rect& r, V2 v) { return r * (1 / v); }
    // Moves by n along both axes; the size stays the same.
    friend constexpr Rect operator+(const Rect& r, double n) { return r + V2{n, n}; }
    friend constexpr Rect operator*(const Rect& r, double n) { return r * V2{n, n}; }
    friend constexpr Rect operator-(const Rect& r, double n) { return r + -n; }
    // Multiplies by the reciprocal, so n must not be zero.
    friend constexpr Rect operator/(const Rect& r, double n) { return r * (1 / n); }
    friend constexpr Rect operator+(double n, const Rect& r) { return r + n; }
    friend constexpr Rect operator*(double n, const Rect& r) { return r * n; }
};

}  // namespace tovrick
