#pragma once

#include <iterator>

namespace tovrick {

/// The element that sorting by `before` would put first, or the end of an empty range.
/// Of elements that tie the last one wins, where `std::min_element` takes the first.
template <class Range, class Before>
[[nodiscard]] auto sortedFirst(Range& range, Before before) {
    auto winner = std::begin(range);
    for (auto rival = winner; rival != std::end(range); ++rival) {
        if (!before(*winner, *rival)) winner = rival;
    }
    return winner;
}

}  // namespace tovrick
