#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace tovrick {

/// The ways to run, anticlockwise from above: +x, +y, -x, -y.
enum class Direction : unsigned char { NE, NW, SW, SE };

/// Running north raises x on any leg.
enum class Weather : unsigned char { North, South };

/// Left legs lie in planes of constant world x, right legs in planes of constant world y.
enum class Hand : unsigned char { Left, Right };

/// Names the upright plane of a leg.
struct GridLocation {
    Hand hand = Hand::Left;
    int gridIndex = 0;  ///< In steps of the grid size from the origin.

    /// As files write it: "left#3".
    [[nodiscard]] std::string key() const;
    /// None unless the text is exactly what `key` writes.
    [[nodiscard]] static std::optional<GridLocation> fromKey(std::string_view key);

    friend constexpr auto operator<=>(GridLocation, GridLocation) = default;
};

[[nodiscard]] std::string_view toText(Direction dir);
[[nodiscard]] std::string_view toText(Hand hand);
/// Throws for a text that names no direction.
[[nodiscard]] Direction directionFromText(std::string_view text);

}  // namespace tovrick
