/*
 * Turns leg planes and directions into the short texts that files hold, and back. Reading leans on
 * writing: a text counts only if it equals what the value writes.
 */
#include "core/grid.h"

#include <charconv>

#include "core/error.h"

namespace tovrick {

std::string GridLocation::key() const {
    return fmt::format("{}#{}", toText(hand), gridIndex);
}

std::optional<GridLocation> GridLocation::fromKey(std::string_view key) {
    GridLocation location{key.starts_with("left") ? Hand::Left : Hand::Right};
    // Without a '#', find gives npos, and adding one wraps to 0, so the whole key is taken.
    const std::string_view index = key.substr(key.find('#') + 1);
    std::from_chars(index.data(), index.data() + index.size(), location.gridIndex);
    // Text without digits leaves the index at 0, so "left#x" reads as left#0 and fails here, as do
    // "left#03" and "left#3a".
    if (location.key() != key) return std::nullopt;
    return location;
}

std::string_view toText(Direction dir) {
    // In the order of the Direction enum, whose value is the index.
    constexpr std::string_view names[] = {"ne", "nw", "sw", "se"};
    return names[int(dir)];
}

std::string_view toText(Hand hand) {
    return hand == Hand::Left ? "left" : "right";
}

Direction directionFromText(std::string_view text) {
    for (const Direction dir : {Direction::NE, Direction::NW, Direction::SW, Direction::SE}) {
        if (toText(dir) == text) return dir;
    }
    throw Error("Unknown dir: {}", text);
}

}  // namespace tovrick
