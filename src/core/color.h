#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/math.h"

namespace tovrick {

/// Red, green, blue and alpha in 0..1. Whether it is premultiplied is the user's business.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static const Color green, red, yellow, blue, purple, pink, orange, turquoise, grey, black, white;
    /// All four channels zero: the tint that hides.
    static const Color transparent;

    /// Six hexadecimal digits, or eight with alpha last.
    [[nodiscard]] static constexpr Color fromHex(std::string_view digits) {
        const auto digit = [&](std::size_t i) {
            return digits[i] <= '9' ? digits[i] - '0' : (digits[i] | 0x20) - 'a' + 10;
        };
        const auto channel = [&](std::size_t i) { return (digit(i) * 16 + digit(i + 1)) / 255.0; };
        return {channel(0), channel(2), channel(4), digits.size() == 8 ? channel(6) : 1};
    }
    /// Reads the first "rgba(R,G,B,A)" in the text: R, G and B in 0..255, A in 0..1. Throws without one.
    [[nodiscard]] static Color fromRGBA(std::string_view text);
    [[nodiscard]] std::string toRGBA() const;

    /// Levels name their colours by the numbers 0 to 9.
    [[nodiscard]] static std::optional<Color> fromColorNumber(int number);
    [[nodiscard]] static std::optional<int> toColorNumber(const Color& color);
    /// Early level files spell out one of five colours instead.
    [[nodiscard]] static std::optional<int> colorNumberFromOldColorSystem(std::string_view rgba);

    [[nodiscard]] static constexpr Color interpolate(const Color& from, const Color& to, double f) {
        return {math::mix(from.r, to.r, f), math::mix(from.g, to.g, f), math::mix(from.b, to.b, f),
                math::mix(from.a, to.a, f)};
    }
    [[nodiscard]] constexpr Color withA(double alpha) const { return {r, g, b, alpha}; }
    /// The premultiplied form at that alpha.
    [[nodiscard]] constexpr Color withAMultiplied(double alpha) const {
        return {r * alpha, g * alpha, b * alpha, alpha};
    }

    /// Tints one colour by the other.
    friend constexpr Color operator*(const Color& p, const Color& q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    friend constexpr bool operator==(const Color& p, const Color& q) {
        constexpr double tolerance = 1e-6;
        return math::withinRadius(p.r, q.r, tolerance) && math::withinRadius(p.g, q.g, tolerance) &&
               math::withinRadius(p.b, q.b, tolerance) && math::withinRadius(p.a, q.a, tolerance);
    }
};

inline constexpr Color Color::green = fromHex("4BCC21");
inline constexpr Color Color::red = fromHex("FF4B43");
inline constexpr Color Color::yellow = fromHex("F2E945");
inline constexpr Color Color::blue = fromHex("2F94BF");
inline constexpr Color Color::purple = fromHex("9839A8");
inline constexpr Color Color::pink = fromHex("FA5AEA");
inline constexpr Color Color::orange = fromHex("FF8A27");
inline constexpr Color Color::turquoise = fromHex("51DBB9");
inline constexpr Color Color::grey = fromHex("A8A8A8");
inline constexpr Color Color::black = {0, 0, 0};
inline constexpr Color Color::white = {1, 1, 1};
inline constexpr Color Color::transparent = {0, 0, 0, 0};

}  // namespace tovrick
