#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovrick::math {

inline constexpr double r2d = 180 / std::numbers::pi;
inline constexpr double d2r = std::numbers::pi / 180;
inline constexpr double epsilon = 1e-7;

/// For numbers and vectors alike.
template <class T>
[[nodiscard]] constexpr T mix(const T& a, const T& b, double f) {
    return a * (1 - f) + b * f;
}

/// Unlike `std::clamp` it allows crossed bounds, where `min` wins.
[[nodiscard]] constexpr double clamp(double v, double min, double max) {
    return std::max(std::min(v, max), min);
}

/// Zero counts as positive.
[[nodiscard]] constexpr int sign(double v) {
    return v < 0 ? -1 : 1;
}

/// Halves go up, also below zero: -2.5 gives -2.
[[nodiscard]] inline double round(double v) {
    return std::floor(v + 0.5);
}

[[nodiscard]] inline double round(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return round(v * scale) / scale;
}

[[nodiscard]] inline double snapToUnit(double v, double unit) {
    return round(v / unit) * unit;
}

/// The bounds are outside.
[[nodiscard]] constexpr bool withinRadius(double a, double b, double radius) {
    return b - radius < a && a < b + radius;
}

/// The bounds are inside, and may come in either order.
[[nodiscard]] constexpr bool between(double v, double p, double q) {
    return (p <= v && v <= q) || (q <= v && v <= p);
}

[[nodiscard]] constexpr bool almostEqual(double a, double b, double precision = epsilon) {
    return withinRadius(a, b, precision);
}

[[nodiscard]] inline bool almostZero(double v, double precision = epsilon) {
    return std::abs(v) < precision;
}

[[nodiscard]] inline bool almostInt(double v) {
    return almostEqual(v, round(v));
}

/// Maps low..high onto toLow..toHigh, and holds the ends beyond.
[[nodiscard]] constexpr double interpolate(double v, double low, double high, double toLow, double toHigh) {
    if (v <= low) return toLow;
    if (v >= high) return toHigh;
    return (v - low) / (high - low) * (toHigh - toLow) + toLow;
}

/// How far `v` has come from `min` to `max`, in 0..1.
[[nodiscard]] constexpr double interpolationFactor(double v, double min, double max) {
    return clamp((v - min) / (max - min), 0, 1);
}

}  // namespace tovrick::math
