#pragma once

#include <span>
#include <vector>

#include "core/color.h"
#include "core/vector.h"

namespace tovrick {

class Leg;

/// A clockwise outline. Colour number i belongs to the edge that ends at point i.
struct ColoredChain {
    std::vector<V2> points;
    std::vector<int> colorNumbers;
};

/// Turns one leg's polygons into collision chains.
class ChainBuilder {
public:
    static constexpr int UNKNOWN_COLOR_NUMBER = 10;

    explicit ChainBuilder(const Leg& leg);

    /// From an anticlockwise polygon. Points too close to tell apart are dropped, and the top is cut
    /// where it passes over an intersection, to take that one's colour there.
    [[nodiscard]] ColoredChain build(std::span<const V2> polygon, const Color& color) const;

private:
    struct Cube {
        V2 centre;
        int colorNumber;
    };

    void _addEdge(ColoredChain& chain, V2 from, V2 to, int colorNumber) const;

    std::vector<Cube> _cubes;  ///< By rising x, the order in which a top edge meets them.
};

}  // namespace tovrick
