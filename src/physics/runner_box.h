#pragma once

#include "core/settings.h"
#include "core/vector.h"

/// The runner's collision shape, relative to the middle of its feet.
namespace tovrick::RunnerBox {

inline constexpr double halfWidth = Settings::physics::runnerSize::hw;
inline constexpr double height = 2 * Settings::physics::runnerSize::hh;

inline constexpr V2 ll{-halfWidth, 0};
inline constexpr V2 lr{halfWidth, 0};
inline constexpr V2 ul{-halfWidth, height};
inline constexpr V2 ur{halfWidth, height};

}  // namespace tovrick::RunnerBox
