#pragma once

#include <map>
#include <vector>

#include "level-tool/course.h"

namespace tovrick::tool {

/// Quick, generous answers about what lies ahead of a runner, which spare the solver needless tries.
class Terrain {
public:
    Terrain(const LevelIndex& level, const SegmentHolder& segments);

    /// Whether the runner could pass a place to turn within that time.
    [[nodiscard]] bool mayTurnWithin(const PhysicsState& state, double seconds) const;
    /// Whether it is in a flight that no key can end on the ground or at a finish.
    [[nodiscard]] bool isLost(const StateStack& run) const;

private:
    /// The stretch of x, and the lowest height, of something worth reaching.
    struct Target {
        double x1;
        double x2;
        double y;
    };

    struct Plane {
        std::vector<double> crossings;  ///< By rising x.
        std::vector<Target> targets;
    };

    void _addCrossings(const Leg& leg, const LevelIndex& level);

    std::map<GridLocation, Plane> _planes;
};

}  // namespace tovrick::tool
