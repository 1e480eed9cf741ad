/*
 * Vectors in the plane and in space, as plain values whose operators work component by component.
 * The forms that change a vector in place are built on those that return a new one. `loseDim`
 * takes a V3 to a V2 by leaving out an axis, and `addDim` goes the other way by inserting one; the
 * remaining components keep their order.
 */
#pragma once

#include <cmath>

#include "core/math.h"

namespace tovrick {

enum class Axis { X, Y, Z };

// `addDim` returns a V3 by value. Its declaration needs no more than the name, but its body has to
// wait until V3 is complete, at the end of the header.
struct V3;

/// A point or a step in a plane: on a leg, on a layer or in the window.
struct V2 {
    double x = 0;
    double y = 0;

    [[nodiscard]] static V2 fromAngle(double radians) { return {std::cos(radians), std::sin(radians)}; }

    [[nodiscard]] constexpr double lenSq() const { return x * x + y * y; }
    [[nodiscard]] double len() const { return std::sqrt(lenSq()); }
    // From -pi to pi, measured from the x axis towards the y axis: {0, 1} gives pi/2.
    [[nodiscard]] double angle() const { return std::atan2(y, x); }

    /// Not a number for the zero vector.
    [[nodiscard]] V2 normalized() const { return *this / len(); }
    /// The zero vector stays zero.
    [[nodiscard]] V2 safeNormalized() const { return *this / _safeLen(); }
    V2& normalize() { return *this = normalized(); }
    V2& safeNormalize() { return *this = safeNormalized(); }

    [[nodiscard]] constexpr V2 withY(double newY) const { return {x, newY}; }
    [[nodiscard]] constexpr V2 flippedX() const { return {-x, y}; }
    /// A quarter turn anticlockwise.
    [[nodiscard]] constexpr V2 perpendicular() const { return {-y, x}; }
    // The opposite turn to `perpendicular`: {1, 0} becomes {0, -1}.
    [[nodiscard]] constexpr V2 rotated90Clockwise() const { return {y, -x}; }
    /// Zero when `other` is.
    [[nodiscard]] V2 projectOn(V2 other) const {
        // The dot product over the length of `other` is the signed length of the projection. {3,
        // 4} on {2, 0} gives 6 / 2 = 3 along {1, 0}, so {3, 0}.
        return other.safeNormalized() * ((x * other.x + y * other.y) / other._safeLen());
    }
    [[nodiscard]] constexpr V3 addDim(Axis axis, double value) const;

    constexpr V2& operator+=(V2 other) { return *this = *this + other; }
    constexpr V2& operator-=(V2 other) { return *this = *this - other; }

    // Compares exactly; results of rounded arithmetic call for `almostEqual`.
    friend constexpr bool operator==(V2, V2) = default;
    friend constexpr V2 operator-(V2 a) { return {-a.x, -a.y}; }
    friend constexpr V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
    // Multiplies x with x and y with y, and gives a vector. The scalar product is `dot`.
    friend constexpr V2 operator*(V2 a, V2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr V2 operator/(V2 a, V2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr V2 operator+(V2 a, double n) { return {a.x + n, a.y + n}; }
    friend constexpr V2 operator-(V2 a, double n) { return {a.x - n, a.y - n}; }
    friend constexpr V2 operator*(V2 a, double n) { return {a.x * n, a.y * n}; }
    friend constexpr V2 operator/(V2 a, double n) { return {a.x / n, a.y / n}; }
    friend constexpr V2 operator+(double n, V2 a) { return a + n; }
    friend constexpr V2 operator*(double n, V2 a) { return a * n; }
    // Divides the number by each component, so it is not the same as `a / n`.
    friend constexpr V2 operator/(double n, V2 a) { return {n / a.x, n / a.y}; }

private:
    [[nodiscard]] double _safeLen() const {
        const double length = len();
        // Dividing by 1 leaves a zero vector as it is, where dividing by 0 would give
        // not-a-numbers.
        return length == 0 ? 1 : length;
    }
};

// Positive when the vectors are less than a quarter turn apart, 0 when they are perpendicular or
// one of them is zero.
[[nodiscard]] constexpr double dot(V2 a, V2 b) {
    return a.x * b.x + a.y * b.y;
}

// The z of the cross product in space. Positive when `b` lies anticlockwise of `a`: {1, 0} and {0,
// 1} give 1. Swapping the two flips the sign.
[[nodiscard]] constexpr double cross(V2 a, V2 b) {
    return a.x * b.y - a.y * b.x;
}

// Saves the square root where distances are only compared; a limit has to be squared as well.
[[nodiscard]] constexpr double distanceSq(V2 a, V2 b) {
    return (b - a).lenSq();
}

[[nodiscard]] inline double distance(V2 a, V2 b) {
    return (b - a).len();
}

/// In radians, 0..pi. Not a number when either vector is zero.
[[nodiscard]] inline double angleBetween(V2 a, V2 b) {
    // Rounding can push the quotient a hair past 1 for parallel vectors, and `acos` has no result
    // there.
    return std::acos(math::clamp(dot(a, b) / (a.len() * b.len()), -1, 1));
}

// Each axis is tested on its own, so the difference may be longer than what either axis allows.
[[nodiscard]] constexpr bool almostEqual(V2 a, V2 b, double precision = math::epsilon) {
    return math::almostEqual(a.x, b.x, precision) && math::almostEqual(a.y, b.y, precision);
}

/// A point or a step in the world: x and y are level, z is up.
struct V3 {
    double x = 0;
    double y = 0;
    double z = 0;

    [[nodiscard]] constexpr double lenSq() const { return x * x + y * y + z * z; }
    [[nodiscard]] double len() const { return std::sqrt(lenSq()); }
    // Not a number for the zero vector; there is no safe form here as V2 has.
    [[nodiscard]] V3 normalized() const { return *this / len(); }
    V3& normalize() { return *this = normalized(); }

    [[nodiscard]] constexpr V3 withZ(double newZ) const { return {x, y, newZ}; }
    [[nodiscard]] constexpr V2 loseDim(Axis axis) const {
        // Without X it is {y, z}, without Y {x, z}, without Z {x, y}.
        return {axis == Axis::X ? y : x, axis == Axis::Z ? y : z};
    }

    constexpr V3& operator+=(V3 other) { return *this = *this + other; }

    friend constexpr bool operator==(V3, V3) = default;
    friend constexpr V3 operator-(V3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr V3 operator*(V3 a, double n) { return {a.x * n, a.y * n, a.z * n}; }
    friend constexpr V3 operator/(V3 a, double n) { return {a.x / n, a.y / n, a.z / n}; }
    friend constexpr V3 operator*(double n, V3 a) { return a * n; }
};

// Perpendicular to both: x cross y is z, and swapping the two flips the sign. Zero for parallel
// vectors.
[[nodiscard]] constexpr V3 cross(V3 a, V3 b) {
    return {a.y * b.z - b.y * a.z, b.x * a.z - a.x * b.z, a.x * b.y - a.y * b.x};
}

[[nodiscard]] constexpr bool almostEqual(V3 a, V3 b) {
    return math::almostEqual(a.x, b.x) && math::almostEqual(a.y, b.y) && math::almostEqual(a.z, b.z);
}

// Undoes `loseDim` for the same axis: {1, 2} with Y and 5 becomes {1, 5, 2}.
constexpr V3 V2::addDim(Axis axis, double value) const {
    if (axis == Axis::X) return {value, x, y};
    if (axis == Axis::Y) return {x, value, y};
    return {x, y, value};
}

}  // namespace tovrick
