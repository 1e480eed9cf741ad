#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace tovrick {

/// A seeded generator (SplitMix64). Unlike the standard distributions, it draws the same numbers
/// with every library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// In [0, 1).
    double uniform();
    double randomBetween(double a, double b) { return a + uniform() * (b - a); }
    double gauss(double mean, double deviation);
    /// In [0, count).
    std::size_t index(std::size_t count) { return static_cast<std::size_t>(uniform() * double(count)); }

    /// The list must not be empty.
    template <class List>
    auto& randomItem(List& list) {
        return list[index(std::size(list))];
    }

private:
    std::uint64_t _state;
};

}  // namespace tovrick
