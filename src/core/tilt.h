#pragma once

namespace tovrick {

/// The way the player wants to turn at the next crossing. Replay files hold these values.
enum class Tilt : signed char { Left = -1, Middle = 0, Right = 1 };

}  // namespace tovrick
