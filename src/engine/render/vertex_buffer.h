#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/types.h"

namespace vulo {

/// The members that vertex structs are made of.
using Float2 = std::array<float, 2>;
using Float3 = std::array<float, 3>;
using Rgba8 = std::array<std::uint8_t, 4>;

[[nodiscard]] constexpr Float2 toFloat2(V2 v) {
    return {float(v.x), float(v.y)};
}

[[nodiscard]] constexpr Float3 toFloat3(V3 v) {
    return {float(v.x), float(v.y), float(v.z)};
}

[[nodiscard]] inline Rgba8 toRgba8(const Color& color) {
    const auto byte = [](double channel) {
        return std::uint8_t(tovrick::math::round(tovrick::math::clamp(channel, 0, 1) * 255));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

enum class Attribute { Float1, Float2, Float3, Rgba8 };

[[nodiscard]] constexpr std::size_t byteSize(Attribute attribute) {
    if (attribute == Attribute::Float1) return sizeof(float);
    if (attribute == Attribute::Float2) return sizeof(Float2);
    return attribute == Attribute::Float3 ? sizeof(Float3) : sizeof(Rgba8);
}

/// Vertices in memory, three to a triangle. `Vertex` is a packed struct that lists its members' kinds:
///
///     static constexpr std::array FORMAT = {Attribute::Float3, Attribute::Rgba8};
template <class Vertex>
using VertexBuffer = std::vector<Vertex>;

}  // namespace vulo
