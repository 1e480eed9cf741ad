#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "core/grid.h"
#include "core/vector.h"

namespace tovrick::test {

/// Draws a level by its places, and writes the level file. Ways that end at the same place share a
/// node, and a node at an intersection is bound to it. The runner starts at the first place drawn.
class LevelSketch {
public:
    /// A way from each point to the next.
    LevelSketch& ways(GridLocation leg, std::initializer_list<V2> points, int color = 1);
    LevelSketch& intersection(int left, int right, double z, int color = 3);
    LevelSketch& finish(GridLocation leg, V2 place);

    [[nodiscard]] std::string text() const;

private:
    struct Stroke {
        V2 from;
        V2 to;
        int color;
    };
    struct Crossing {
        int left;
        int right;
        double z;
        int color;
    };

    std::map<GridLocation, std::vector<Stroke>> _legs;
    std::vector<Crossing> _crossings;
    std::string _start;
    std::vector<std::string> _finishes;
};

}  // namespace tovrick::test
