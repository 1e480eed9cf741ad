#pragma once

#include "physics/physics_state.h"

namespace tovrick {

/// A turn onto a crossing leg.
struct Turn {
    V2 position;  ///< On the leg turned onto.
    GridLocation gridLocation;
    bool turnInvert = false;  ///< The run changes between north and south.
    Direction dir = Direction::NE;
};

/// A pass over a finish. It counts only when nothing lies between the runner and the finish.
struct FinishCrossing {
    V2 position;  ///< Where the runner's path is above the finish.
    V2 finishLoc;
    GridLocation gridLocation;  ///< The plane on which to look down.
};

/// What the physics asks about the level during a step, and what it tells. A path is one straight
/// piece of the step's motion, before any collision cuts it short.
class StepCallbacks {
public:
    virtual ~StepCallbacks() = default;

    /// The runner crosses a grid line at the height `y`, near enough to the ground to turn.
    [[nodiscard]] virtual std::optional<Turn> turnCallback(int passedGridIndex, GridLocation gridLocation,
                                                           double y, Direction dir) = 0;
    [[nodiscard]] virtual std::optional<FinishCrossing> finishCallback(V2 from, V2 to,
                                                                       GridLocation gridLocation) = 0;
    [[nodiscard]] virtual bool deathCallback(V2 from, V2 to, GridLocation gridLocation) = 0;
    virtual void eventCallback(const CollisionEvent& event) = 0;
};

}  // namespace tovrick
