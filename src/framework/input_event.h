#pragma once

#include <optional>

#include "core/vector.h"

namespace tovrick {

/// What a scene's handlers are given. Each kind of input fills the fields that it has.
struct InputEvent {
    enum class Type { Down = 1, Move, Up };

    Type eventType = Type::Move;
    /// In window pixels.
    V2 loc;
    /// The step from the previous place of this finger, or the pointer's last movement.
    V2 diff;
    /// The finger or button is down, after this event.
    bool down = false;
    /// It has strayed too far from where it went down to be a tap.
    bool hasMoved = false;
    /// The system took the touch away. It ends as an Up that must set nothing off.
    bool cancelled = false;

    /// Which finger; none for the mouse.
    std::optional<int> idx;
    int tapCount = 0;

    bool leftDown = false;
    bool rightDown = false;
    double scrollValue = 0;

    int keyCode = 0;

    bool stopped = false;

    [[nodiscard]] V2 prevLoc() const { return loc - diff; }
    /// Keeps the event from the scenes below, and the rest of its touch from the run controls.
    void stop() { stopped = true; }
};

}  // namespace tovrick
