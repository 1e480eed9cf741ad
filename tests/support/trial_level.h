#pragma once

#include "support/level_sketch.h"

namespace tovrick::test {

/// About half a minute of running: gaps, a dead end, a U-turn, a jump turn, and a leap that takes a slide.
inline LevelSketch trialLevel() {
    const auto left = [](int index) { return GridLocation{Hand::Left, index}; };
    const auto right = [](int index) { return GridLocation{Hand::Right, index}; };
    return LevelSketch()
        .ways(right(0), {{0, 0}, {10, 0}})
        .ways(right(0), {{13, 0}, {22, 0}, {40, 0}})
        .intersection(44, 0, 0)
        .ways(left(44), {{0, 0}, {8, 0}})
        .ways(left(44), {{12, 1}, {20, 1}})
        .intersection(44, 40, 1)
        .ways(right(40), {{22, 1}, {12, 1}})
        .intersection(24, 40, 1)
        .ways(left(24), {{20, 1}, {28, 1}, {40, 1}})
        .ways(right(70), {{10, 2.2}, {30, 2.2}, {42, -6}, {45, -6}})
        .ways(right(70), {{64, -6}, {120, -6}}, 2)
        .ways(right(70), {{126, -6}, {150, -6}, {190, -6}}, 2)
        .finish(right(70), {150, -6});
}

}  // namespace tovrick::test
