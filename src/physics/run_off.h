#pragma once

#include <optional>

#include "physics/segment.h"

/// Where the feet leave a surface, and what follows it.
namespace tovrick::RunOff {

struct Departure {
    double dt = 0;  ///< From the old position.
    V2 position;
};

/// None while the feet are still on the surface at the new position.
[[nodiscard]] std::optional<Departure> runOffInfo(V2 oldPosition, V2 newPosition, V2 velocity,
                                                  const RunningOn& runningOn);

struct NextSurface {
    RunningOn runningOn;
    V2 dir;  ///< The unit direction of travel along it.
};

/// The surface that comes next on the same chain; none when that one faces down.
[[nodiscard]] std::optional<NextSurface> getNextRunningOn(const RunningOn& lastRunningOn, V2 velocity);

}  // namespace tovrick::RunOff
